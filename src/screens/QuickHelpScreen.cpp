// The quick help: its pages, the close on a click and the way to the full help page.
#include "screens/QuickHelpScreen.h"

#include "screens/SharedPictures.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

std::string QuickHelpPicture(HelpPage page) {
  switch (page) {
    case HelpPage::Map: return "\\HELP\\QHELPmap.gif";
    case HelpPage::Battle: return "\\HELP\\QHELPcom.gif";
    case HelpPage::Market: return "\\HELP\\QHELPbuy.gif";
    case HelpPage::MissionEnd: return "\\HELP\\QHELPstats.gif";
    case HelpPage::Station: return "\\HELP\\QHELPbase.gif";
    default: return "";
  }
}

TColor QuickHelpColour(HelpPage page, TColor keep) {
  switch (page) {
    case HelpPage::Map:
    case HelpPage::Market: return clNavy;
    case HelpPage::Battle:
    case HelpPage::MissionEnd:
    case HelpPage::Station: return clYellow;
    default: return keep;
  }
}

QuickHelpScreen::QuickHelpScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(705, 531);
  SetPosition(poScreenCenter);
  SetCaption("F_QHELP");
  Color = clNavy;
  PageImage.Setup(this, 3, 3, 700, 525);
  PageImage.OnClick = [this] { Close(); };
  MoreHelpButton.Setup(this, 584, 2, 121, 25, "MORE HELP");
  MoreHelpButton.SetFont(FontPx("Arial", 15, clRed, fsBold));
  MoreHelpButton.OnClick = [this] { MoreHelpButtonClick(); };
  MoreHelpButton.BringToFront();
  SetDialogKeys({}, {}, true);
}

void QuickHelpScreen::Open(HelpPage page) {
  Page = page;
  ShowModal();
}

void QuickHelpScreen::FormActivate() {
  PageImage.SetBounds(3, 3, 700, 525);
  const std::string page = QuickHelpPicture(Page);
  // A page that cannot be read is reported once and leaves the frame empty, not the page before.
  if (!page.empty() && !DrawOrReportPicture([&] { PageImage.LoadFromFile(DataPath(page)); })) PageImage.Clear();
}

void QuickHelpScreen::FormPaint() {
  const TColor colour = QuickHelpColour(Page, Color);
  if (colour != Color) {
    // The repaint has already erased with the old colour: the frame takes the new one now.
    Color = colour;
    TCanvas& c = Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = Color;
    c.FillRect(Rect(0, 0, Width(), Height()));
  }
}

void QuickHelpScreen::FormClick() { Close(); }

void QuickHelpScreen::MoreHelpButtonClick() { OpenHelpPage(); }

void OpenHelpPage() {
  const std::string page = DataPath("\\help\\help.htm");
  if (!Shell().OpenDocument(page)) ShowMessage("The help page " + page + " could not be opened.");
}
