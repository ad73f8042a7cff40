// A bank robbery on the battle screen: the encounter with no defenders on the board, the units that
// fight in the streets, and the screen opened as a turn of the game finds it.
#pragma once

#include "TestCampaign.h"
#include "app/ScreenSet.h"
#include "game/GameState.h"
#include "platform/Form.h"
#include "screens/BattleScreen.h"

// The nth catalogue unit (from 0) that fights in an urban battle; 0 when there are fewer.
inline word UrbanUnit(int nth) {
  for (int id = 1; id <= MaxCatalogue; ++id)
    if (Catalogue[id].Category == 5 && Catalogue[id].Skills[4] > 0 && nth-- == 0) return static_cast<word>(id);
  return 0;
}

// The agency robs the bank of the country it is in; the tests place on the board what they need.
inline void SetUpBankRobbery() {
  Encounter = TEncounter{};
  Encounter.Code = 42;
  Encounter.CombatType = 4;
  Encounter.CombatCode = 42;
  Encounter.Country = Game.CurrentCountry;
  Encounter.Sides[1].Name = "Agency";
  Encounter.Sides[1].HQ = 9;
  Encounter.Sides[2].Name = "Bank";
  Encounter.Sides[2].HQ = 12;
}

// Shows the battle screen modelessly, with its encounter dialog already done.
inline void OpenBattleScreen() {
  TheScreens().Battle()->Show();
  TheScreens().Battle()->StartTimer.SetEnabled(false);
  TheScreens().Battle()->EncounterDialogShown = true;
  Application().ProcessMessages();
}
