// A view that shows nothing and writes down each call, for play without a window.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/GameView.h"

struct Campaign;

struct ViewCall {
  enum Kind { Tell, Developer, Coded, Briefing, Flight, Clock, FlightOver, Arrived, CountryShown, LeaveState, News,
              Battle, DayReport, StationButton, EndMission, WorldChanged };
  Kind kind;
  std::string text;
  int code = 0;  // the dialog code, flight leg, country, days or (for a battle) the encounter's code
  bool operator==(const ViewCall&) const = default;
};

// Records on the campaign the rules play: a battle is written down with that campaign's encounter.
class RecordingView : public GameView {
 public:
  explicit RecordingView(const Campaign& campaign) : campaign_(campaign) {}

  std::vector<ViewCall> calls;
  // Answers to the briefings, in order; once used up the first choice ("No").
  std::deque<bool> briefingAnswers;
  // Plays the battle a RunBattle stands for; unset, the battle changes nothing.
  std::function<void()> onBattle;
  // Runs at each day report, while it would be on the screen.
  std::function<void()> onDayReport;

  void Tell(const std::string& text) override { Add(ViewCall::Tell, text); }
  void Developer(const std::string& text) override { Add(ViewCall::Developer, text); }
  void ShowCoded(int code) override { Add(ViewCall::Coded, "", code); }
  bool AskBriefing(word code, byte country) override;
  void ShowFlight(int leg) override { Add(ViewCall::Flight, "", leg); }
  void ShowClock() override { Add(ViewCall::Clock); }
  void FlightOver() override { Add(ViewCall::FlightOver); }
  void Arrived(byte country) override { Add(ViewCall::Arrived, "", country); }
  void CountryShown(byte country) override { Add(ViewCall::CountryShown, "", country); }
  void LeaveStateChanged() override { Add(ViewCall::LeaveState); }
  void NewsLine(const std::string& line) override { Add(ViewCall::News, line); }
  void RunBattle() override;
  void ShowDayReport(int days) override;
  void StationButtonOn() override { Add(ViewCall::StationButton); }
  void EndMission() override { Add(ViewCall::EndMission); }
  void WorldChanged() override { Add(ViewCall::WorldChanged); }

  // The calls of one kind, in order.
  std::vector<ViewCall> Of(ViewCall::Kind kind) const;
  // Each call as one short line ("Flight 14", "Tell You`ve robbed..."), for comparing sequences.
  std::vector<std::string> Trace() const;
  // The same, leaving out the calls of one kind (the news lines of a day, say).
  std::vector<std::string> TraceWithout(ViewCall::Kind kind) const;

 private:
  const Campaign& campaign_;
  void Add(ViewCall::Kind kind, const std::string& text = "", int code = 0) { calls.push_back({kind, text, code}); }
};
