// The end-of-day report screen: the objective, the stations' daily profit, the world news and the enemy moves seen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// The end of day has paid the stations' profit for the days passed already; the report shows it.
class DayReportScreen : public TForm {
 public:
  DayReportScreen();

  // The days the report covers.
  int Days = 0;

  TButton CloseButton;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void CloseButtonClick();
  // Shows the report for days passed, modally.
  void ShowReport(int days);
};

// The height of a station row: 15 pixels for up to 18 stations, 13 for 19..22, 11 for more.
int StationRowHeight(int stations);
// The text after the status badge of a news entry.
std::string DayNewsLine(const TDayNewsEntry& e);
// The observed moves as the report writes them: for each, the "From ..." line and what was seen.
std::vector<std::string> EnemyActivityLines();
