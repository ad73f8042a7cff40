// What the rules show while play runs: messages, the coded dialog, the flight, battles, the day's report.
#pragma once

#include <string>

#include "game/GameState.h"

// Every call shows nothing and answers the first choice by default, so a view overrides only what
// it shows. The screens implement it for the player; tests record it.
class GameView {
 public:
  virtual ~GameView() = default;

  virtual void Tell(const std::string& /*text*/) {}       // a plain message, OK
  virtual void Developer(const std::string& /*text*/) {}  // a diagnostic; callers keep their own guard
  // The coded dialog for Game.DialogCode; the caller has recorded the code and its arguments.
  virtual void ShowCoded(int /*code*/) {}
  // The briefing of a country action: true when the player answers "Yes".
  virtual bool AskBriefing(word /*code*/, byte /*country*/) { return false; }
  virtual void ShowFlight(int /*leg*/) {}  // the flight with its path code, modally
  virtual void ShowClock() {}              // the clock moved
  virtual void FlightOver() {}             // input made during the flight is dropped
  virtual void Arrived(byte /*country*/) {}       // the current country changed
  virtual void CountryShown(byte /*country*/) {}  // the new country's market is built
  virtual void LeaveStateChanged() {}             // Game.Welcome changed
  virtual void NewsLine(const std::string& /*line*/) {}  // an enemy group's move, for the news list
  virtual void RunBattle() {}  // the battle of Encounter, modally
  virtual void WorldChanged() {}  // a battle changed the world under the map: show it whole
  virtual void ShowDayReport(int /*days*/) {}
  virtual void StationButtonOn() {}  // a station came with a coup
  virtual void EndMission() {}       // a decided mission ends the map
};

// The view the screens start play with: a view standing in for the screens' view when one is set,
// else the screens' view once the program has made the screens, else a view that shows nothing.
GameView& PlayView();
// The program's view on the screens, installed once when it creates them.
void SetScreensView(GameView* view);
// Sets (nullptr clears) the view that stands in for the screens' view; returns the one it replaces.
GameView* SetPlayView(GameView* view);
