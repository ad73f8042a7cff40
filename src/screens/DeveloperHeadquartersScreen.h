// The developers' headquarters screen: world statistics and the trade tenders.
#pragma once

#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "screens/Screens.h"

// One statistics box: a grid of cells that holds the owned-unit slots sorted into it.
struct TStatBox {
  std::string Name;
  int X = 0, Y = 0;
  int Columns = 6, Rows = 4;
  std::vector<word> Slots;  // in slot order; only the first Columns x Rows have a cell
};
constexpr int StatBoxCount = 11;
constexpr int StatCellWidth = 32, StatCellHeight = 42;

// The box (1..11) that takes a unit of category x 10 + kind.
int StatBoxForKey(int key);
// The first free tender slot gets a random dear item, a country at war and 120..180 percent.
void NewTender();
void ClearTenders();
// One line per tender in slot order.
std::vector<std::string> TenderLines();

class DeveloperHeadquartersScreen : public TForm {
 public:
  DeveloperHeadquartersScreen();

  // Shows the page modally.
  void Open(HeadquartersPage page);
  // The page the next showing sets up; none until one is given.
  HeadquartersPage Page{};

  TButton NewTenderButton, ClearTendersButton;
  TListBox TenderList;

  void FormActivate() override;
  void FormPaint() override;
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void NewTenderButtonClick();
  void ClearTendersButtonClick();
  void ListTenders();
  void DrawWorldStats();

  // The statistics boxes: emptied at their places, then every owned unit put into the box of its
  // category and kind.
  Arr<TStatBox, 1, StatBoxCount> StatBoxes;
  void InitStatBoxes();
  void SortUnitsIntoBoxes();
};
