// The score mail screen and the mail request it hands to the desktop's mail client.
#include "screens/ScoreMailScreen.h"

#include <algorithm>

#include "screens/SharedPictures.h"
#include "game/GameState.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/Played.h"

// Collects a player's details, packs them with the score tables into a list of named values and
// hands that list to the desktop's mail client. The builder and the sender share nothing but the
// names in the list, so a name changed in one must change in the other. Attachments are numbered
// from 0 without gaps, because the sender stops at the first number it does not find. Lookup
// returns the first match, and its found flag tells a missing name from an empty value. The form
// adds the input fields and starts the sending.
std::string RequestValue(const TMailRequest& request, const std::string& name, bool* found) {
  for (const auto& [n, v] : request)
    if (n == name) {
      if (found) *found = true;
      return v;
    }
  if (found) *found = false;
  return std::string();
}

// Joins everything into one line without line breaks. A field left empty still leaves its label,
// so a mail without an address reads " EMAIL: c1:" at that place.
std::string ScoreMailBody(const std::string& nick, const std::string& mail, const std::string& c1,
                          const std::string& c2, const std::string& c3) {
  std::string body = " ALL Score Tables included:";
  body += "NICK NAME:" + nick;
  body += " EMAIL:" + mail;
  body += " c1:" + c1;
  body += " c2:" + c2;
  body += " c3:" + c3;
  return body;
}

// Puts in the three fixed entries, then one attachment for each scenario whose Id is not 0. The
// path comes from the scenario's ScoreTableNo, not from its position in the list, and whether the
// file exists is left to SendMailMapi.
TMailRequest BuildScoreMailRequest(const std::string& recipient, const std::string& nick, const std::string& mail,
                                   const std::string& c1, const std::string& c2, const std::string& c3) {
  TMailRequest r;
  r.emplace_back("to", recipient);
  r.emplace_back("subject", "Tessel Score Submission");
  r.emplace_back("body", ScoreMailBody(nick, mail, c1, c2, c3));
  // Counts the attachments apart from the scenarios: if only scenarios 1 and 3 are in use, they
  // become attachment0 and attachment1. Numbering by m would leave gaps that end the sender's loop
  // early.
  int k = 0;
  for (int m = 1; m <= MaxScenarios; ++m)
    if (Played().scenarios[m].Id != 0)
      r.emplace_back("attachment" + std::to_string(k++),
                     DataPath("\\BIN\\BAZ\\Sk" + std::to_string(Played().scenarios[m].ScoreTableNo) + ".obj"));
  return r;
}

// Returns 0 when the shell accepts the mail and 1 when it does not, after showing the error box
// itself. If none of the tables exists, the mail still goes out, without files.
int SendMailMapi(const TMailRequest& request) {
  std::vector<std::string> files;
  // Has no upper limit of its own; the first absent number ends it. The found flag decides this,
  // not the path, so an entry with an empty value would not cut the list short.
  for (int k = 0;; ++k) {
    bool found = false;
    const std::string path = RequestValue(request, "attachment" + std::to_string(k), &found);
    if (!found) break;
    // The mail client refuses the whole mail over one missing file; the tables that exist still go.
    if (FileExists(path)) files.push_back(path);
  }
  if (!Shell().SendMail(RequestValue(request, "to"), RequestValue(request, "subject"), RequestValue(request, "body"),
                        files)) {
    MessageBoxCaption("Error while trying to send email", "Error", TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------- the screen

namespace {

// A caption pair in bold Arial of px pixels, a pixel smaller at a time while it would run off the
// screen's right edge.
void FitPair(TLabel& top, TLabel& shadow, int px, TColor shadowColour) {
  // The fonts are set before measuring because the labels' widths follow from them. Both labels
  // are measured, as the shadow reaches further right than the caption. At 9 pixels the loop gives
  // up shrinking even if the text is still too wide, which also guarantees that it ends.
  for (;; --px) {
    shadow.SetFont(FontPx("Arial", px, shadowColour, fsBold));
    top.SetFont(FontPx("Arial", px, clYellow, fsBold));
    const int right = std::max(top.Left() + top.Width(), shadow.Left() + shadow.Width());
    if (px <= 9 || right <= TApplication::ScreenWidth - 4) break;
  }
}

// A yellow caption over its shadow: the shadow is placed first so that the caption lies above it.
void LabelPair(TForm* f, TLabel& top, int x, int y, TLabel& shadow, int sx, int sy, const std::string& caption,
               int px, TColor shadowColour = clBlue) {
  shadow.Setup(f, sx, sy, 0, 0, caption);
  shadow.SetTransparent(true);
  top.Setup(f, x, y, 0, 0, caption);
  top.SetTransparent(true);
  // Comes last, since the fit is measured from the positions and captions set above.
  FitPair(top, shadow, px, shadowColour);
}

}  // namespace

// Lays the form out at fixed pixel positions, although the window is maximized. Captions go
// through LabelPair, which may shrink their font, so the sizes given here are upper limits.
ScoreMailScreen::ScoreMailScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(790, 532);
  SetWindowState(wsMaximized);
  Color = clBtnFace;
  Font = FontPx("Arial", 13, clBlack, fsBold);

  LabelPair(this, NickNameLabel, 8, 24, NickNameShadowLabel, 9, 26, "Enter your nick-name", 13);
  NickNameEdit.Setup(this, 8, 40, 225, 24);
  LabelPair(this, NickNameNoteLabel, 237, 44, NickNameNoteShadowLabel, 238, 46, "This name will appear on Kormak web score page", 12);
  LabelPair(this, MailLabel, 9, 80, MailShadowLabel, 10, 82, "Enter your contact e-mail (optional)", 13);
  MailEdit.Setup(this, 8, 97, 225, 24);
  LabelPair(this, MailNoteLabel, 238, 102, MailNoteShadowLabel, 239, 104, "If you want to contact with other players", 12);
  LabelPair(this, SubmitLabel, 9, 126, SubmitShadowLabel, 10, 128, "Submit:", 13);

  // Display only: every mail carries all the tables.
  AllTablesCheckBox.Setup(this, 8, 144, 225, 33, "ALL MISSION SCORE TABLES");
  AllTablesCheckBox.SetColor(clSilver);
  AllTablesCheckBox.SetChecked(true);
  AllTablesCheckBox.SetEnabled(false);
  OneTableCheckBox.Setup(this, 8, 177, 225, 41, "ONE MISSION SCORE TABLE");
  OneTableCheckBox.SetChecked(false);
  OneTableCheckBox.SetEnabled(false);
  LabelPair(this, TableChoiceLabel, 240, 154, TableChoiceShadowLabel, 241, 156, "Choose the score table you want to send", 12);
  // The list is filled at each activation but stays disabled, and its selection plays no part in
  // building the mail.
  TableComboBox.Setup(this, 240, 186, 193, 23);
  TableComboBox.SetStyle(csDropDownList);
  TableComboBox.SetEnabled(false);

  LabelPair(this, CommentLabel, 11, 266, CommentShadowLabel, 12, 268, "Add comment:", 13);
  LabelPair(this, CommentNoteLabel, 240, 264, CommentNoteShadowLabel, 241, 266, "Comment regarding the score or the game", 12);
  Comment1Edit.Setup(this, 8, 284, 226, 24);
  Comment2Edit.Setup(this, 8, 309, 226, 24);
  Comment3Edit.Setup(this, 8, 333, 226, 24);

  SendButton.Setup(this, 8, 400, 225, 41, "SEND (VIA E-MAIL)");
  SendButton.OnClick = [this] { SendButtonClick(); };
  LabelPair(this, CheckNoteLabel, 8, 444, CheckNoteShadowLabel, 9, 446, "Kormak team will check your score and", 13);
  LabelPair(this, PublishNoteLabel, 0, 458, PublishNoteShadowLabel, 1, 460, "publish your results on Kormak web pages", 13);

  LabelPair(this, TitleLabel, 569, 5, TitleShadowLabel, 571, 8, "SCORE SUBMISSION", 19, clNavy);
  ToTheLabel.Setup(this, 646, 25, 0, 0, "to the");
  ToTheLabel.SetTransparent(true);
  ToTheLabel.SetFont(FontPx("Arial", 13, clYellow, fsBold));
  LabelPair(this, WebPagesTitleLabel, 550, 39, WebPagesTitleShadowLabel, 552, 41, "Kormak Official Web Pages", 19, clNavy);
  LabelPair(this, WebPagesLabel, 599, 59, WebPagesShadowLabel, 600, 60, MailSettings.WebPages, 11);

  MailClientHintLabel.Setup(this, 8, 564, 785, 14,
                " Problems with sending mail? Check if your e-mail program client has turned on option "
                "(Tools/Options/) Make OE my default single mapi client ");
  // With automatic sizing off, the label keeps its 785 x 14 box, so the yellow strip does not
  // depend on the length of the text.
  MailClientHintLabel.SetAutoSize(false);
  MailClientHintLabel.SetColor(clYellow);
  MailClientHintLabel.SetFont(FontPx("Arial", 11, clNavy, fsBold));

  ClearButton.Setup(this, 608, 515, 73, 41, "CLEAR");
  ClearButton.OnClick = [this] { ClearButtonClick(); };
  BackButton.Setup(this, 696, 515, 73, 41, "BACK");
  BackButton.OnClick = [this] { BackButtonClick(); };
}

// Rebuilds the table list at each activation; without the Clear the titles would pile up. It
// applies the same Id test as BuildScoreMailRequest, so the titles listed are those of the
// scenarios whose tables are to be attached. What the player has typed is left alone.
void ScoreMailScreen::FormActivate() {
  TableComboBox.Clear();
  TableComboBox.Add("Select score table");
  for (int m = 1; m <= MaxScenarios; ++m)
    if (Played().scenarios[m].Id != 0) TableComboBox.Add(Played().scenarios[m].Title.Str());
  TableComboBox.SetItemIndex(0);
  // The web pages may have been set after the screen was made.
  WebPagesLabel.SetCaption(MailSettings.WebPages);
  // The shadow must get the same text as the label above it, or the two would no longer match.
  // Only the captions change here; the font size stays as the constructor fitted it.
  WebPagesShadowLabel.SetCaption(MailSettings.WebPages);
  NickNameEdit.SetFocus();
}

void ScoreMailScreen::FormPaint() {
  DrawDataPicture(Canvas(), 0, 0, "\\SLI\\SCR\\cupa.JPG");
}

// Reads the fields at the moment of the click and passes them on unchecked, empty ones included.
// The result can be dropped because SendMailMapi has already reported a failure, and the form
// stays open with its text for another try.
void ScoreMailScreen::SendButtonClick() {
  SendMailMapi(BuildScoreMailRequest(MailSettings.Recipient, NickNameEdit.Text(), MailEdit.Text(), Comment1Edit.Text(), Comment2Edit.Text(), Comment3Edit.Text()));
}

// Empties the five text fields only; the check boxes and the table list keep their state.
void ScoreMailScreen::ClearButtonClick() {
  NickNameEdit.SetText("");
  MailEdit.SetText("");
  Comment1Edit.SetText("");
  Comment2Edit.SetText("");
  Comment3Edit.SetText("");
}
