// The quick help: a page of annotated screen help for the screen whose "?" opened it.
#pragma once

#include <string>

#include "platform/Components.h"
#include "platform/Form.h"

// The picture of a quick-help page under the data folder, "" for a Tag that has none.
std::string QuickHelpPicture(int tag);
// The form colour of a page; keep for a Tag that has none.
TColor QuickHelpColour(int tag, TColor keep);

// Opens the full help page with the desktop's browser; a plain message names the page when that fails.
void OpenHelpPage();

// Shown modally with Tag 1 (map), 2 (combat), 3 (market), 4 (end of mission) or 5 (station); a
// click closes it.
class QuickHelpScreen : public TForm {
 public:
  QuickHelpScreen();

  TImage PageImage;
  TSpeedButton MoreHelpButton;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void MoreHelpButtonClick();
};
