// The score mail: all score tables attached to one mail handed to the desktop's mail client.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Components.h"
#include "platform/Form.h"

// Installation settings of the score mail: where the tables go, and the web pages the screen names.
// An empty recipient lets the player fill one in the mail client's window.
struct TScoreMailSettings {
  std::string Recipient;
  std::string WebPages;
};

// A mail request: name=value pairs, each name once ("to", "subject", "body", "attachment0", ...).
using TMailRequest = std::vector<std::pair<std::string, std::string>>;

// The value of name in the request; empty when it is not there (found reports which).
std::string RequestValue(const TMailRequest& request, const std::string& name, bool* found = nullptr);
// The one-line body of the mail from the player's fields.
std::string ScoreMailBody(const std::string& nick, const std::string& mail, const std::string& c1,
                          const std::string& c2, const std::string& c3);
// The full request: recipient, subject, body and every mission's table file, numbered from 0.
TMailRequest BuildScoreMailRequest(const std::string& recipient, const std::string& nick, const std::string& mail,
                                   const std::string& c1, const std::string& c2, const std::string& c3);
// Hands the request to the mail client, which shows it for the player to send or discard.
// Returns 0 when the client was started; otherwise shows "Error while trying to send email" and
// returns 1. Attachment files that do not exist are left out, so the rest still goes.
int SendMailMapi(const TMailRequest& request);

// Shown modally from the score screen; nothing passes in or out. "BACK" keeps the typed fields.
class ScoreMailScreen : public TForm {
 public:
  ScoreMailScreen();

  TLabel NickNameLabel, NickNameShadowLabel, NickNameNoteLabel, NickNameNoteShadowLabel, MailLabel, MailShadowLabel, MailNoteLabel, MailNoteShadowLabel, SubmitLabel, SubmitShadowLabel;
  TLabel TableChoiceLabel, TableChoiceShadowLabel, CommentLabel, CommentShadowLabel, CommentNoteLabel, CommentNoteShadowLabel, CheckNoteLabel, CheckNoteShadowLabel, PublishNoteLabel, PublishNoteShadowLabel;
  TLabel TitleLabel, TitleShadowLabel, ToTheLabel, WebPagesTitleLabel, WebPagesTitleShadowLabel, WebPagesLabel, WebPagesShadowLabel, MailClientHintLabel;
  TEdit NickNameEdit, MailEdit, Comment1Edit, Comment2Edit, Comment3Edit;
  TCheckBox AllTablesCheckBox, OneTableCheckBox;
  TComboBox TableComboBox;
  TButton SendButton, ClearButton, BackButton;
  TScoreMailSettings MailSettings;

  void FormActivate() override;
  void FormPaint() override;
  void SendButtonClick();
  void ClearButtonClick();
  void BackButtonClick() { Close(); }
};
