// A navigator for tests that records what a screen asks of the others, in order, with scripted answers,
// and puts itself in place of the program's set for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "app/ScreenSet.h"
#include "screens/Screens.h"

// Takes over as navigator when it is built and hands the role back when it is destroyed, so code
// under test that asks for a screen lands here. An override adds one line to calls, with a number
// behind the name when the request has an argument; those that return a value answer from the
// three flags.
struct RecordingScreens : Screens {
  std::vector<std::string> calls;
  // Set before the call under test; the defaults refuse. bought answers for both stations and
  // units.
  bool travel = false, tutorialUp = false, bought = false;

  RecordingScreens() { SetNavigator(this); }
  // Hands over to TheScreens() and not to an earlier recorder, so recorders must not be nested.
  ~RecordingScreens() override { SetNavigator(&TheScreens()); }
  // A copy would give the navigator back on its own destruction while the first recorder was still
  // in use.
  RecordingScreens(const RecordingScreens&) = delete;
  RecordingScreens& operator=(const RecordingScreens&) = delete;

  void Log(const std::string& call) { calls.push_back(call); }
  static std::string Numbered(const char* call, int n) { return std::string(call) + " " + std::to_string(n); }

  void ShowBriefing() override { Log("briefing"); }
  void ShowMissionEnd(MissionEndPage page) override { Log(Numbered("mission end", static_cast<int>(page))); }
  void ShowMap() override { Log("map"); }
  void HideMap() override { Log("hide map"); }
  void PrepareMarket() override { Log("prepare market"); }
  void ShowMarket() override { Log("market"); }
  void PrepareEscort() override { Log("prepare escort"); }
  void ShowEscort() override { Log("escort"); }
  void PrepareStation() override { Log("prepare station"); }
  void ShowStation() override { Log("station"); }
  bool BuyStationOnScreen() override {
    Log("buy station");
    return bought;
  }
  void ShowStationsOverview() override { Log("overview"); }
  bool AskTravel(byte country) override {
    Log(Numbered("travel", country));
    return travel;
  }
  bool AskUnitPurchase(const TItem& offer) override {
    Log(Numbered("buy unit", offer.Id));
    return bought;
  }
  void ShowPriceReport() override { Log("price report"); }
  void CloseProfit() override { Log("close profit"); }
  void ShowQuickHelp(HelpPage page) override { Log(Numbered("help", static_cast<int>(page))); }
  bool TutorialShowing() override {
    Log("tutorial up?");
    return tutorialUp;
  }
  void ShowTutorial(int page) override { Log(Numbered("tutorial", page)); }
  void ShowHeadquarters(HeadquartersPage page) override { Log(Numbered("headquarters", static_cast<int>(page))); }
  void ShowDeveloperService() override { Log("service"); }
};
