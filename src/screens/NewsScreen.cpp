// The developer's news window and the list the enemy groups' moves feed.
#include "screens/NewsScreen.h"

#include <vector>

#include "screens/Screens.h"

namespace {

// Lines that came before the window was created.
std::vector<std::string>& EarlyLines() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void NewsScreen::AddLine(const std::string& line) {
  if (!Navigator().AddNewsLine(line)) EarlyLines().push_back(line);
}

NewsScreen::NewsScreen() {
  SetBorderStyle(bsSizeable);
  SetClientSize(798, 534);
  SetWindowState(wsMaximized);
  SetCaption("F_NEWS");
  MovesList.Setup(this, 480, 0, 281, 529);
  UnusedList.Setup(this, 16, 16, 313, 465);
  for (const std::string& l : EarlyLines()) MovesList.Add(l);
  EarlyLines().clear();
}
