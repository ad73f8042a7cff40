// The stations overview: every station the agency holds, with its profit, defences and units.
#pragma once

#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// Row pitch of the list: 26 pixels up to 18 stations, 22 beyond.
int StationListRowHeight(int stations);
// The daily profit padded so that the amounts line up on the right; "" above 999000.
std::string StationProfitText(int32_t daily);
// The station records listed, in record order (at most 22).
std::vector<int> ListedStationRecords();

class StationsOverviewScreen : public TForm {
 public:
  StationsOverviewScreen();
  TButton CloseButton, MinimizeButton;
  void FormPaint() override;
  void DrawStationList();
};
