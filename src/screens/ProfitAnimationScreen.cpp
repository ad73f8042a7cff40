// The profit animation: the banknote rows by amount, the amount text, and its closing rules.
#include "screens/ProfitAnimationScreen.h"

#include "screens/SharedPictures.h"
#include "game/GameClock.h"
#include "game/Texts.h"
#include "screens/Panels.h"
#include "platform/Paths.h"

namespace {

// Turns a profit rise into two rows of banknote pictures and a caption on a small borderless form.
// ShowGain stores the rise and opens the form, painting derives the notes from that stored value,
// and a timer tick or a click closes it. A repaint works the rows out again and replays them note
// by note. A picture that fails to load drops only its own part.
constexpr int NoteWidth = 200;  // a row is centred as if each note were this wide

// Read and decoded here, so that a picture that cannot be read is reported once and left out.
bool TryLoadJpeg(TJPEGImage& pic, const std::string& path) {
  return DrawOrReportPicture([&] {
           pic.LoadFromFile(path);
           pic.Picture();
         }) &&
         !pic.Empty();
}

}  // namespace

// Cuts the amount to tens, takes the first band whose top is not below it and fills the first row
// with that band's largest note. 1,230 gives one DOL1000 and two DOL100, and the last 30 is not
// shown; 1,030 has no hundreds, so its second row falls back to three DOL10. Above 1,000,000 the
// first row stays at ten notes and only the second varies.
TProfitNotes ProfitNotesFor(int32_t amount) {
  TProfitNotes n;
  const int32_t a = amount / 10 * 10;
  if (a < 10) return n;
  if (a <= 1000000) {
    struct Band {
      int32_t Top;
      const char *FirstNote, *SecondNote, *ThirdNote;
      int32_t NoteValue;
    };
    static const Band Bands[] = {
        {100, "DOL10", "", "", 10},
        {1000, "DOL100", "DOL10", "", 100},
        {10000, "DOL1000", "DOL100", "DOL10", 1000},
        {100000, "DOL10000", "DOL1000", "DOL100", 10000},
        {1000000, "DOL100000", "DOL10000", "DOL1000", 100000},
    };
    // The search needs no end test: the last top is 1,000,000, the most that a can be here.
    const Band* b = &Bands[0];
    while (a > b->Top) ++b;
    n.First = b->FirstNote;
    n.FirstCount = a / b->NoteValue;
    // Keeps the lowest band out: its NoteValue / 100 is 0, and the fallback below would divide by
    // it.
    if (a > 100) {
      const int32_t rest = a - n.FirstCount * b->NoteValue;
      n.SecondCount = rest / (b->NoteValue / 10);
      n.Second = b->SecondNote;
      if (n.SecondCount == 0) {
        n.SecondCount = rest / (b->NoteValue / 100);
        n.Second = b->ThirdNote;
      }
      if (n.Second.empty()) n.SecondCount = 0;
    }
    return n;
  }
  n.First = "DOL100000";
  n.FirstCount = 10;
  // Ten notes at this pitch span 200 + 9 * 27 = 443 pixels and fit the form's 450; at 30 they
  // would span 470.
  n.Pitch = 27;
  if (a <= 1099999) {
    n.Second = "DOL10000";
    n.SecondCount = (a - 1000000) / 10000;
  } else if (a <= 1999999) {
    n.Second = "DOL100000";
    n.SecondCount = (a - 1000000) / 100000;
  } else {
    n.Second = "DOL100000";
    n.SecondCount = 10;
  }
  return n;
}

std::string ProfitText(int32_t amount) { return ("Profit: " + FormatMoney(amount)).substr(0, 22); }

ProfitAnimationScreen::ProfitAnimationScreen() {
  SetBorderStyle(bsNone);
  SetBounds(50, 115, 450, 155);
  SetCaption("F_DOLAR");
  Color = clBlack;
  CloseTimer.SetInterval(7000);
  CloseTimer.OnTimer = [this] { CloseTimerTimer(); };
  CloseTimer.SetEnabled(true);
}

void ProfitAnimationScreen::ShowGain(int32_t gain) {
  Gain = gain;
  if (gain > 0) Show();
}

void ProfitAnimationScreen::FormPaint() {
  TJPEGImage background;
  if (TryLoadJpeg(background, DataPath("\\SLI\\SCR\\LOV\\bigDOL.JPG"))) Canvas().Draw(0, 0, background);
  DrawProfitNotes();
}

void ProfitAnimationScreen::FormClick() { Close(); }

void ProfitAnimationScreen::CloseTimerTimer() {
  if (Visible()) Close();
}

void ProfitAnimationScreen::DrawProfitNotes() {
  TCanvas& c = Canvas();
  const int w = Width();
  const TProfitNotes n = ProfitNotesFor(Gain);
  auto row = [&](const std::string& name, int count, int y) {
    if (name.empty() || count <= 0) return;
    TJPEGImage note;
    if (!TryLoadJpeg(note, DataPath("\\SLI\\SCR\\LOV\\" + name + ".JPG"))) return;
    const int x0 = (w - (NoteWidth + n.Pitch * (count - 1))) / 2;
    for (int i = 1; i <= count; ++i) {
      c.Draw(x0 + (i - 1) * n.Pitch, y, note);
      Delay(30);
    }
  };
  row(n.First, n.FirstCount, 3);

  const std::string text = ProfitText(Gain);
  SetPainterFont(c, "ARIAL", 12, clBlack, fsBold);
  c.Brush.Style = bsClear;
  // The text follows the first row so that the notes do not cover it. Two black copies make the
  // shadow, and the lime one goes last to lie on top.
  const int x = (w - c.TextWidth(text)) / 2;
  c.TextOut(x + 2, 7, text);
  c.TextOut(x + 1, 6, text);
  c.Font.Color = clLime;
  c.TextOut(x, 5, text);

  if (Gain / 10 * 10 > 100) row(n.Second, n.SecondCount, 68);
}
