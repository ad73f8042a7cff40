// The game's view on the screens: messages, the coded dialog, the flight, the battle screen, the day's report.
#include "app/ScreenView.h"

#include "app/ScreenSet.h"
#include "game/GameClock.h"
#include "platform/Dialogs.h"
#include "screens/BattleScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/FlightScreen.h"
#include "screens/MapScreen.h"
#include "screens/NewsScreen.h"
#include "screens/Panels.h"

void ScreenView::Tell(const std::string& text) { ShowMessage(text); }

void ScreenView::Developer(const std::string& text) { ShowMessage(text); }

void ScreenView::ShowCoded(int) { TheScreens().ShowCodedMessage(); }

bool ScreenView::AskBriefing(word code, byte country) {
  EncounterDialog* briefing = TheScreens().Encounter();
  // Only "Yes" starts the action; any other way of closing the briefing starts nothing.
  return briefing && briefing->AskBriefing(code, country);
}

void ScreenView::ShowFlight(int leg) {
  if (MapScreen* map = TheScreens().MadeMap()) map->MapClickable = 0;
  TheScreens().Flight()->Fly(leg);
}

void ScreenView::ShowClock() {
  if (MapScreen* map = TheScreens().MadeMap()) DrawClockBox(0, 1, 0, map->Canvas());
}

// Clicks made on the map during the flight are dropped.
void ScreenView::FlightOver() {
  if (MapScreen* map = TheScreens().MadeMap()) map->MapClickable = 0;
  Application().ProcessMessages();
  if (MapScreen* map = TheScreens().MadeMap()) map->MapClickable = 1;
}

void ScreenView::Arrived(byte) {
  if (MapScreen* map = TheScreens().MadeMap()) DrawAgencyPanel(map->Canvas(), 600, 415);
}

void ScreenView::CountryShown(byte country) {
  MapScreen* map = TheScreens().MadeMap();
  if (!map) return;
  map->UpdateStationGlyph();
  map->DrawMap(0);
  DrawCountryPanel(country, 618, 128, map->Canvas(), 1, 0);
}

void ScreenView::LeaveStateChanged() { TheScreens().UpdateLeaveState(); }

void ScreenView::NewsLine(const std::string& line) { NewsScreen::AddLine(line); }

void ScreenView::RunBattle() {
  if (BattleScreen* battle = TheScreens().Battle()) battle->ShowModal();
}

void ScreenView::WorldChanged() { TheScreens().RepaintMap(); }

void ScreenView::ShowDayReport(int days) { TheScreens().ShowDayReport(days); }

void ScreenView::StationButtonOn() { TheScreens().MapStationButtonOn(); }

// A decided mission ends the map; without a map the end-of-mission screen shows by itself.
void ScreenView::EndMission() {
  if (MapScreen* map = TheScreens().MadeMap()) {
    map->EndMission();
    return;
  }
  if (TheScreens().MissionEnd()) TheScreens().ShowMissionEndModeless(MissionEndPage::MissionOver);
}
