// The developer's news window and the list the enemy groups' moves feed.
#include "shell/U53_NEWS.h"

#include <vector>

TF_NEWS* F_NEWS = nullptr;

namespace {

// Lines that came before the window was created.
std::vector<std::string>& EarlyLines() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void AddNewsWindowLine(const std::string& line) {
  if (F_NEWS)
    F_NEWS->LB1.Add(line);
  else
    EarlyLines().push_back(line);
}

TF_NEWS::TF_NEWS() {
  SetBorderStyle(bsSizeable);
  SetClientSize(798, 534);
  SetWindowState(wsMaximized);
  SetCaption("F_NEWS");
  LB1.Setup(this, 480, 0, 281, 529);
  lb2.Setup(this, 16, 16, 313, 465);
  for (const std::string& l : EarlyLines()) LB1.Add(l);
  EarlyLines().clear();
}
