// The quick help: its pages by Tag, the close on a click and the way to the full help page.
#include "shell/U97_Qhelp.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"

TF_QHELP* F_QHELP = nullptr;

std::string QuickHelpPicture(int tag) {
  switch (tag) {
    case 1: return "\\HELP\\QHELPmap.gif";
    case 2: return "\\HELP\\QHELPcom.gif";
    case 3: return "\\HELP\\QHELPbuy.gif";
    case 4: return "\\HELP\\QHELPstats.gif";
    case 5: return "\\HELP\\QHELPbase.gif";
    default: return "";
  }
}

TColor QuickHelpColour(int tag, TColor keep) {
  switch (tag) {
    case 1:
    case 3: return clNavy;
    case 2:
    case 4:
    case 5: return clYellow;
    default: return keep;
  }
}

TF_QHELP::TF_QHELP() {
  SetBorderStyle(bsNone);
  SetClientSize(705, 531);
  SetPosition(poScreenCenter);
  SetCaption("F_QHELP");
  Color = clNavy;
  Image1.Setup(this, 3, 3, 700, 525);
  Image1.OnClick = [this] { Close(); };
  sbtMoreHelp.Setup(this, 584, 2, 121, 25, "MORE HELP");
  sbtMoreHelp.SetFont(FontPx("Arial", 15, clRed, fsBold));
  sbtMoreHelp.OnClick = [this] { sbtMoreHelpClick(); };
  sbtMoreHelp.BringToFront();
}

void TF_QHELP::FormActivate() {
  Image1.SetBounds(3, 3, 700, 525);
  const std::string page = QuickHelpPicture(Tag);
  if (!page.empty()) Image1.LoadFromFile(DataPath(page));
}

void TF_QHELP::FormPaint() {
  const TColor colour = QuickHelpColour(Tag, Color);
  if (colour != Color) {
    // The repaint has already erased with the old colour: the frame takes the new one now.
    Color = colour;
    TCanvas& c = Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = Color;
    c.FillRect(Rect(0, 0, Width(), Height()));
  }
}

void TF_QHELP::FormClick() { Close(); }

void TF_QHELP::sbtMoreHelpClick() { Shell().OpenDocument(DataPath("\\help\\help.htm")); }
