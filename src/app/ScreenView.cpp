// The game's view on the screens: messages, the coded dialog, the flight, the battle screen, the day's report.
#include "app/ScreenView.h"

#include "screens/BattleScreen.h"
#include "game/GameClock.h"
#include "screens/Panels.h"
#include "platform/Dialogs.h"
#include "screens/MissionEndScreen.h"
#include "screens/NewsScreen.h"
#include "screens/DayReportScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/FlightScreen.h"
#include "screens/MapScreen.h"
#include "screens/MessageDialog.h"

void ScreenView::Tell(const std::string& text) { ShowMessage(text); }

void ScreenView::Developer(const std::string& text) { ShowMessage(text); }

void ScreenView::ShowCoded(int) {
  if (messageDialog) messageDialog->ShowModal();
}

bool ScreenView::AskBriefing(word code, byte country) {
  if (!encounterDialog) return false;
  encounterDialog->Tag = code * 1000 + country;
  encounterDialog->ShowModal();
  // Only "Yes" starts the action; any other way of closing the briefing starts nothing.
  return encounterDialog->Tag == 2;
}

void ScreenView::ShowFlight(int leg) {
  if (mapScreen) mapScreen->MapClickable = 0;
  flightScreen->Tag = leg;
  flightScreen->ShowModal();
}

void ScreenView::ShowClock() {
  if (mapScreen) DrawClockBox(0, 1, 0, mapScreen->Canvas());
}

// Clicks made on the map during the flight are dropped.
void ScreenView::FlightOver() {
  if (mapScreen) mapScreen->MapClickable = 0;
  Application().ProcessMessages();
  if (mapScreen) mapScreen->MapClickable = 1;
}

void ScreenView::Arrived(byte) {
  if (mapScreen) DrawAgencyPanel(mapScreen->Canvas(), 600, 415);
}

void ScreenView::CountryShown(byte country) {
  if (!mapScreen) return;
  mapScreen->UpdateStationGlyph();
  mapScreen->DrawMap(0);
  DrawCountryPanel(country, 618, 128, mapScreen->Canvas(), 1, 0);
}

void ScreenView::LeaveStateChanged() { UpdateLeaveState(); }

void ScreenView::NewsLine(const std::string& line) { NewsScreen::AddLine(line); }

void ScreenView::RunBattle() {
  if (battleScreen) battleScreen->ShowModal();
}

void ScreenView::WorldChanged() {
  if (mapScreen) mapScreen->RepaintWhole();
}

void ScreenView::ShowDayReport(int days) { ShowDailyReport(days); }

void ScreenView::StationButtonOn() {
  if (mapScreen) mapScreen->StationButton.SetEnabled(true);
}

// A decided mission ends the map; without a map the end-of-mission screen shows by itself.
void ScreenView::EndMission() {
  if (mapScreen) {
    mapScreen->EndMission();
    return;
  }
  if (missionEndScreen) {
    missionEndScreen->Tag = 0;
    missionEndScreen->Show();
  }
}
