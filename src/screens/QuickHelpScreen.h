// The quick help: a page of annotated screen help for the screen whose "?" opened it.
#pragma once

#include <string>

#include "platform/Components.h"
#include "platform/Form.h"
#include "screens/Screens.h"

// The picture of a quick-help page under the data folder, "" for a value that is no page.
std::string QuickHelpPicture(HelpPage page);
// The form colour of a page; keep for a value that is no page.
TColor QuickHelpColour(HelpPage page, TColor keep);

// Opens the full help page with the desktop's browser; a plain message names the page when that fails.
void OpenHelpPage();

// Shown modally with the page of the screen that asked; a click closes it.
class QuickHelpScreen : public TForm {
 public:
  QuickHelpScreen();

  // Shows the page modally.
  void Open(HelpPage page);
  // The page the next showing loads; none until one is given.
  HelpPage Page{};

  TImage PageImage;
  TSpeedButton MoreHelpButton;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void MoreHelpButtonClick();
};
