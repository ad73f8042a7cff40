// The score mail screen and the mail request it hands to the desktop's mail client.
#include "shell/U_SUBMIT.h"

#include "game/U60_DATA.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

// Turns the form's five text fields into a mail request, a list of name and value pairs, and hands
// it with the score tables to the desktop's mail client. btSENDClick calls BuildScoreMailRequest
// and then SendMailMapi, which looks the parts up again by name through RequestValue, so both must
// use the same names. The recipient and the web page text come from the shared ScoreMailSettings.
// The constructor places the controls, and FormActivate refreshes what may have changed since
// then.
TScoreMailSettings ScoreMailSettings;
TFSUBMIT* FSUBMIT = nullptr;

// The first pair with the name wins. A missing name and an empty value both return an empty
// string; only found tells them apart, and it may be null when the caller does not care.
std::string RequestValue(const TMailRequest& request, const std::string& name, bool* found) {
  for (const auto& [n, v] : request)
    if (n == name) {
      if (found) *found = true;
      return v;
    }
  if (found) *found = false;
  return std::string();
}

// Labels stay even when their fields are empty: nick "Ana" with nothing else gives " ALL Score
// Tables included:NICK NAME:Ana EMAIL: c1: c2: c3:".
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

TMailRequest BuildScoreMailRequest(const std::string& nick, const std::string& mail, const std::string& c1,
                                   const std::string& c2, const std::string& c3) {
  TMailRequest r;
  r.emplace_back("to", ScoreMailSettings.Recipient);
  r.emplace_back("subject", "Tessel Score Submission");
  r.emplace_back("body", ScoreMailBody(nick, mail, c1, c2, c3));
  // k counts attachments, not scenarios, so the names have no gaps. If only scenarios 1 and 3 are
  // in use, with tables 4 and 7, the request gets attachment0 for Sk4.obj and attachment1 for
  // Sk7.obj. SendMailMapi stops at the first missing number, so a gap would lose every table after
  // it.
  int k = 0;
  for (int m = 1; m <= MaxScenarios; ++m)
    if (Scenarios[m].Id != 0)
      r.emplace_back("attachment" + std::to_string(k++),
                     DataPath("\\BIN\\BAZ\\Sk" + std::to_string(Scenarios[m].ScoreTableNo) + ".obj"));
  return r;
}

// Returns 0 when the mail was handed over and 1 when that failed, after telling the user. If no
// table file exists, the mail still goes out with its text alone.
int SendMailMapi(const TMailRequest& request) {
  std::vector<std::string> files;
  for (int k = 0;; ++k) {
    bool found = false;
    const std::string path = RequestValue(request, "attachment" + std::to_string(k), &found);
    // The end is a missing name, not an empty path, which is why found is asked for.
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

// A yellow caption over its shadow: the shadow is placed first so that the caption lies above it.
void LabelPair(TForm* f, TLabel& top, int x, int y, TLabel& shadow, int sx, int sy, const std::string& caption,
               int px, TColor shadowColour = clBlue) {
  // Both labels hold their own copy of the caption, so a later change has to set the two alike, as
  // FormActivate does for Label25 and Label27.
  shadow.Setup(f, sx, sy, 0, 0, caption);
  shadow.SetTransparent(true);
  shadow.SetFont(FontPx("Arial", px, shadowColour, fsBold));
  top.Setup(f, x, y, 0, 0, caption);
  top.SetTransparent(true);
  top.SetFont(FontPx("Arial", px, clYellow, fsBold));
}

}  // namespace

TFSUBMIT::TFSUBMIT() {
  SetBorderStyle(bsNone);
  SetClientSize(790, 532);
  SetWindowState(wsMaximized);
  Color = clBtnFace;
  Font = FontPx("Arial", 13, clBlack, fsBold);

  LabelPair(this, Label1, 8, 24, Label15, 9, 26, "Enter your nick-name", 13);
  edNAME.Setup(this, 8, 40, 225, 24);
  LabelPair(this, Label8, 237, 44, Label21, 238, 46, "This name will appear on Kormak web score page", 12);
  LabelPair(this, Label2, 9, 80, Label16, 10, 82, "Enter your contact e-mail (optional)", 13);
  edMAIL.Setup(this, 8, 97, 225, 24);
  LabelPair(this, Label9, 238, 102, Label22, 239, 104, "If you want to contact with other players", 12);
  LabelPair(this, Label3, 9, 126, Label17, 10, 128, "Submit:", 13);

  // Display only: every mail carries all the tables.
  CB1.Setup(this, 8, 144, 225, 33, "ALL MISSION SCORE TABLES");
  CB1.SetColor(clSilver);
  CB1.SetChecked(true);
  CB1.SetEnabled(false);
  CB2.Setup(this, 8, 177, 225, 41, "ONE MISSION SCORE TABLE");
  CB2.SetChecked(false);
  CB2.SetEnabled(false);
  LabelPair(this, Label10, 240, 154, Label23, 241, 156, "Choose the score table you want to send", 12);
  CBLISTA.Setup(this, 240, 186, 193, 23);
  // This style allows a choice from the list but no typed text. The entries are added in
  // FormActivate, since scenarios may differ from one showing to the next.
  CBLISTA.SetStyle(csDropDownList);
  CBLISTA.SetEnabled(false);

  LabelPair(this, Label4, 11, 266, Label18, 12, 268, "Add comment:", 13);
  LabelPair(this, Label11, 240, 264, Label24, 241, 266, "Comment regarding the score or the game", 12);
  ED1.Setup(this, 8, 284, 226, 24);
  ED2.Setup(this, 8, 309, 226, 24);
  ED3.Setup(this, 8, 333, 226, 24);

  btSEND.Setup(this, 8, 400, 225, 41, "SEND (VIA E-MAIL)");
  btSEND.OnClick = [this] { btSENDClick(); };
  LabelPair(this, Label12, 8, 444, Label19, 9, 446, "Kormak team will check your score and", 13);
  LabelPair(this, Label13, 0, 458, Label20, 1, 460, "publish your results on Kormak web pages", 13);

  LabelPair(this, Label5, 569, 5, Label28, 571, 8, "SCORE SUBMISSION", 19, clNavy);
  Label7.Setup(this, 646, 25, 0, 0, "to the");
  Label7.SetTransparent(true);
  Label7.SetFont(FontPx("Arial", 13, clYellow, fsBold));
  LabelPair(this, Label6, 550, 39, Label26, 552, 41, "Kormak Official Web Pages", 19, clNavy);
  LabelPair(this, Label25, 599, 59, Label27, 600, 60, ScoreMailSettings.WebPages, 11);

  Label14.Setup(this, 8, 564, 785, 14,
                " Problems with sending mail? Check if your e-mail program client has turned on option "
                "(Tools/Options/) Make OE my default single mapi client ");
  // Stops the label from fitting itself to its text when the font is set below, so the yellow bar
  // keeps its width.
  Label14.SetAutoSize(false);
  Label14.SetColor(clYellow);
  Label14.SetFont(FontPx("Arial", 11, clNavy, fsBold));

  btCANCEL.Setup(this, 608, 515, 73, 41, "CLEAR");
  btCANCEL.OnClick = [this] { btCANCELClick(); };
  btBACK.Setup(this, 696, 515, 73, 41, "BACK");
  btBACK.OnClick = [this] { btBACKClick(); };
}

void TFSUBMIT::FormActivate() {
  // Activation can happen many times; without the clearing each one would add the titles again.
  CBLISTA.Clear();
  CBLISTA.Add("Select score table");
  // Unused scenarios are skipped, so a list index is not a scenario number: with scenarios 1 and 3
  // in use, index 0 is the prompt, 1 is scenario 1 and 2 is scenario 3.
  for (int m = 1; m <= MaxScenarios; ++m)
    if (Scenarios[m].Id != 0) CBLISTA.Add(Scenarios[m].Title.Str());
  CBLISTA.SetItemIndex(0);
  // The web pages may have been set after the screen was made.
  Label25.SetCaption(ScoreMailSettings.WebPages);
  Label27.SetCaption(ScoreMailSettings.WebPages);
  edNAME.SetFocus();
}

// The picture is read from disk on every repaint and drawn at its own size from the top left
// corner.
void TFSUBMIT::FormPaint() {
  TJPEGImage back;
  back.LoadFromFile(DataPath("\\SLI\\SCR\\cupa.JPG"));
  Canvas().Draw(0, 0, back);
}

void TFSUBMIT::btSENDClick() {
  // The result can be dropped because SendMailMapi has already reported a failure. The form stays
  // open with its text either way, so the player can send again.
  SendMailMapi(BuildScoreMailRequest(edNAME.Text(), edMAIL.Text(), ED1.Text(), ED2.Text(), ED3.Text()));
}

// Empties the five text fields that feed the mail and leaves the form open.
void TFSUBMIT::btCANCELClick() {
  edNAME.SetText("");
  edMAIL.SetText("");
  ED1.SetText("");
  ED2.SetText("");
  ED3.SetText("");
}
