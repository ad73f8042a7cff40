// The game's view on the screens: messages, the coded dialog, the flight, the battle screen, the day's report.
#pragma once

#include "game/GameView.h"

class ScreenView : public GameView {
 public:
  void Tell(const std::string& text) override;
  void Developer(const std::string& text) override;
  void ShowCoded(int code) override;
  bool AskBriefing(word code, byte country) override;
  void ShowFlight(int leg) override;
  void ShowClock() override;
  void FlightOver() override;
  void Arrived(byte country) override;
  void CountryShown(byte country) override;
  void LeaveStateChanged() override;
  void NewsLine(const std::string& line) override;
  void RunBattle() override;
  void WorldChanged() override;
  void ShowDayReport(int days) override;
  void StationButtonOn() override;
  void EndMission() override;
};
