// The battle screen.
#include "combat/BattleScreen.h"

BattleScreen* battleScreen = nullptr;

BattleScreen::BattleScreen() { SetClientSize(800, 600); }

void BattleScreen::FormClick() { Close(); }
void BattleScreen::FormKeyDown(int&, TShiftState) { Close(); }
