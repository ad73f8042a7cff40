// A view that shows nothing and writes down each call, for play without a window.
#include "game/RecordingView.h"

#include <iterator>

#include "state/Campaign.h"

// The question is recorded before an answer is looked for, so it appears in calls even when the
// queue is empty. Each call uses up one answer from the front. The country goes into the text
// field because the code field already holds the dialog code.
bool RecordingView::AskBriefing(word code, byte country) {
  Add(ViewCall::Briefing, std::to_string(country), code);
  if (briefingAnswers.empty()) return false;
  const bool yes = briefingAnswers.front();
  briefingAnswers.pop_front();
  return yes;
}

// The entry is added before onBattle runs, so it holds the encounter code from before the battle,
// and whatever the callback makes this view record comes after it.
void RecordingView::RunBattle() {
  Add(ViewCall::Battle, "", campaign_.encounter.Code);
  if (onBattle) onBattle();
}

void RecordingView::ShowDayReport(int days) {
  Add(ViewCall::DayReport, "", days);
  if (onDayReport) onDayReport();
}

std::vector<ViewCall> RecordingView::Of(ViewCall::Kind kind) const {
  std::vector<ViewCall> out;
  for (const ViewCall& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

namespace {

std::vector<std::string> TraceOf(const std::vector<ViewCall>& calls) {
  // Indexed by kind, so the order here must follow the enum; the assert below compares only the
  // count and relies on WorldChanged staying the last kind.
  static const char* const names[] = {"Tell",    "Developer",    "Coded",      "Briefing", "Flight",
                                      "Clock",   "FlightOver",   "Arrived",    "CountryShown", "LeaveState",
                                      "News",    "Battle",       "DayReport",  "StationButton", "EndMission",
                                      "WorldChanged"};
  static_assert(std::size(names) == ViewCall::WorldChanged + 1, "one name for each kind of call");
  std::vector<std::string> out;
  for (const ViewCall& c : calls) {
    std::string line = names[c.kind];
    switch (c.kind) {
      case ViewCall::Tell: case ViewCall::Developer: case ViewCall::News: line += " " + c.text; break;
      // A briefing's country sits in its text and stays out of the trace, so two briefings that
      // differ only by country give equal lines.
      case ViewCall::Coded: case ViewCall::Briefing: case ViewCall::Flight: case ViewCall::Arrived:
      case ViewCall::CountryShown: case ViewCall::Battle: case ViewCall::DayReport:
        line += " " + std::to_string(c.code);
        break;
      default: break;
    }
    out.push_back(line);
  }
  return out;
}

}  // namespace

std::vector<std::string> RecordingView::Trace() const { return TraceOf(calls); }

std::vector<std::string> RecordingView::TraceWithout(ViewCall::Kind kind) const {
  std::vector<ViewCall> rest;
  for (const ViewCall& c : calls)
    if (c.kind != kind) rest.push_back(c);
  return TraceOf(rest);
}
