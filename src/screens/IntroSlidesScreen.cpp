// The intro slides: the font scale on activation, the slide drawing and the cycle.
#include "screens/IntroSlidesScreen.h"

#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/Screens.h"

// Shows four captioned pictures in a cycle, advanced by a click on the form or by its button.
// Activation sets the shared font scale from the screen's pixel density and returns to slide 1,
// and closing the form leads to the map. Painting and advancing both go through DrawIntroSlide,
// which depends only on Slide for its picture and caption.
const char* const IntroCaptions[10] = {
    "Thinking about new carier?",      "You want a lot of money?", "Want to travel around the world",
    "To see interesting places",       "and new arhitecture",      "to see unique landscapes",
    "Want to meet interesting people", "and learn their customs",  "want to drive crazy",
    "Wish to speak with interesting girls"};

IntroSlidesScreen::IntroSlidesScreen() {
  SetBorderStyle(bsSingle);
  SetClientSize(790, 500);
  SetPosition(poScreenCenter);
  SetCaption("F_UVOD");
  Color = clBlack;
  CaptionLabel.Setup(this, 360, 448, 100, 20, "");
  CaptionLabel.SetFont(FontPx("Arial", 13, clRed, fsBold));
  CaptionLabel.SetAlignment(taCenter);
  CaptionLabel.SetTransparent(true);
  NextSlideButton.Setup(this, 352, 504, 81, 25, "Button1");
  NextSlideButton.OnClick = [this] { NextSlideButtonClick(); };
}

void IntroSlidesScreen::FormActivate() {
  Settings.FontScale = FontScaleFor(ScreenInfo().Metrics().PixelsPerInch);
  Slide = 1;
}

void IntroSlidesScreen::FormPaint() { DrawIntroSlide(); }

void IntroSlidesScreen::FormClick() { NextSlideButtonClick(); }

void IntroSlidesScreen::NextSlideButtonClick() {
  // Slide runs from 1 to 4, and 4 goes back to 1.
  Slide = static_cast<byte>(Slide >= 4 ? 1 : Slide + 1);
  DrawIntroSlide();
}

void IntroSlidesScreen::FormClose() {
  Navigator().ShowMap();
}

void IntroSlidesScreen::DrawIntroSlide() {
  TCanvas& c = Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clBlack;
  // The whole area is blacked first, or a smaller picture would leave the edges of the previous
  // one showing.
  c.FillRect(Rect(1, 1, Width(), Height()));
  SetPainterFont(c, "ARIAL", 8, clRed);
  c.Brush.Style = bsClear;
  c.TextOut(2, 2, "CLIENT HEIGHT:" + std::to_string(ClientHeight()));
  // Without its picture a slide still shows its caption.
  DrawOrReportPicture([&] {
    TJPEGImage pic;
    pic.LoadFromFile(DataPath("\\SLI\\SCR\\UVO\\UV" + std::to_string(Slide) + ".JPG"));
    // Centres the picture in an 800 by 595 area: one of 640 by 480 lands at (80, 57).
    c.Draw((800 - pic.Width()) / 2, (595 - pic.Height()) / 2, pic);
  });
  // Slides count from 1 and captions from 0; a slide outside 1 to 4 falls back to the first
  // caption.
  CaptionLabel.SetCaption(IntroCaptions[Slide >= 1 && Slide <= 4 ? Slide - 1 : 0]);
}
