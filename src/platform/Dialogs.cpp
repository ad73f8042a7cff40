// Message boxes, file dialogs, the desktop shell and screen metrics: the adapters in force, the
// answers given when nobody can answer, and the scripted implementations.
#include "platform/Dialogs.h"

#include <cstdio>

namespace {

// What answers when no real adapters are installed: messages go to the error stream and take their
// default button, file dialogs are cancelled, nothing can be started, the screen is the game's own.
class UnattendedDialogs : public IDialogs {
 public:
  int MessageDlg(const std::string& text, const std::string& caption, TMsgDlgType, TMsgDlgButtons buttons) override {
    return UnattendedMessage(text, caption, buttons);
  }
  std::string OpenFileDialog(const TFileDialogRequest&) override { return std::string(); }
  std::string SaveFileDialog(const TFileDialogRequest&) override { return std::string(); }
};

class UnattendedShell : public IShell {
 public:
  bool OpenDocument(const std::string&) override { return false; }
  bool SendMail(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&) override {
    return false;
  }
  bool RunScript(const std::string&, const std::vector<std::string>&) override { return false; }
};

class UnattendedScreenInfo : public IScreenInfo {
 public:
  // Value-initialised, so the metrics are the defaults in TScreenMetrics: 800 x 600, 32 bits per
  // pixel, 96 pixels per inch.
  TScreenMetrics Metrics() override { return TScreenMetrics{}; }
};

std::string g_title = "Kormak";
// Two sets of borrowed pointers, the real adapters and those that override them. Nothing here
// deletes an adapter, so whoever installs one must keep it alive until it is replaced or cleared.
IDialogs* g_realDialogs = nullptr;
IShell* g_realShell = nullptr;
IScreenInfo* g_realScreen = nullptr;
IDialogs* g_dialogs = nullptr;
IShell* g_shell = nullptr;
IScreenInfo* g_screen = nullptr;

}  // namespace

// Leaves the overriding pointers alone, so a scripted adapter already installed stays in force. A
// null argument makes that one service fall back to its unattended answers.
void SetRealAdapters(IDialogs* dialogs, IShell* shell, IScreenInfo* screen) {
  g_realDialogs = dialogs;
  g_realShell = shell;
  g_realScreen = screen;
}

// The choice is made anew on each call, so a reference kept across SetDialogs or SetRealAdapters
// may still name the former adapter. The fallback is a function-local static, built on first use
// and valid for later callers.
IDialogs& Dialogs() {
  static UnattendedDialogs unattended;
  return g_dialogs ? *g_dialogs : g_realDialogs ? *g_realDialogs : unattended;
}
// The previous pointer is not remembered: after two installs, one SetDialogs(nullptr) goes
// straight back to the real adapter, not to the first install.
void SetDialogs(IDialogs* d) { g_dialogs = d; }

IShell& Shell() {
  static UnattendedShell unattended;
  return g_shell ? *g_shell : g_realShell ? *g_realShell : unattended;
}
void SetShell(IShell* s) { g_shell = s; }

IScreenInfo& ScreenInfo() {
  static UnattendedScreenInfo unattended;
  return g_screen ? *g_screen : g_realScreen ? *g_realScreen : unattended;
}

const std::string& ProgramTitle() { return g_title; }
void SetProgramTitle(const std::string& title) { g_title = title; }

// Picks the answer that commits to least: mbYesNo gives mrNo (7), while mbOKCancel and
// mbYesNoCancel both give mrCancel (2).
int DefaultAnswer(TMsgDlgButtons buttons) {
  return buttons == TMsgDlgButtons::mbOK ? mrOk : buttons == TMsgDlgButtons::mbYesNo ? mrNo : mrCancel;
}

int UnattendedMessage(const std::string& text, const std::string& caption, TMsgDlgButtons buttons) {
  std::fprintf(stderr, "[message box] %s: %s\n", caption.c_str(), text.c_str());
  return DefaultAnswer(buttons);
}
void SetScreenInfo(IScreenInfo* s) { g_screen = s; }

void ShowMessage(const std::string& text) {
  Dialogs().MessageDlg(text, ProgramTitle(), TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK);
}

// Passes an empty caption rather than ProgramTitle(), unlike ShowMessage.
int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return Dialogs().MessageDlg(text, "", type, buttons);
}

int MessageBoxCaption(const std::string& text, const std::string& caption, TMsgDlgType type,
                      TMsgDlgButtons buttons) {
  return Dialogs().MessageDlg(text, caption, type, buttons);
}

// ---------------------------------------------------------------- scripted

int ScriptedDialogs::MessageDlg(const std::string& text, const std::string& caption, TMsgDlgType type,
                                TMsgDlgButtons buttons) {
  // Recorded before an answer is chosen, so Messages also holds the boxes that found the queue
  // empty.
  Messages.push_back(TAskedMessage{text, caption, type, buttons});
  if (!Answers.empty()) {
    // A queued answer is returned as it stands, without a check that the box has such a button.
    int a = Answers.front();
    Answers.pop_front();
    return a;
  }
  // With no answer queued the script agrees, where DefaultAnswer declines: mbYesNo gives mrYes
  // here but mrNo there.
  return buttons == TMsgDlgButtons::mbOK || buttons == TMsgDlgButtons::mbOKCancel ? mrOk : mrYes;
}

// Open and save dialogs draw on the same FileAnswers queue, so answers must be queued in the order
// the dialogs appear, whichever kind each is.
std::string ScriptedDialogs::OpenFileDialog(const TFileDialogRequest& req) {
  OpenRequests.push_back(req);
  if (FileAnswers.empty()) return std::string();
  std::string a = FileAnswers.front();
  FileAnswers.pop_front();
  return a;
}

std::string ScriptedDialogs::SaveFileDialog(const TFileDialogRequest& req) {
  SaveRequests.push_back(req);
  if (FileAnswers.empty()) return std::string();
  std::string a = FileAnswers.front();
  FileAnswers.pop_front();
  return a;
}

std::vector<std::string> ScriptedDialogs::Texts() const {
  std::vector<std::string> r;
  for (const auto& m : Messages) r.push_back(m.Text);
  return r;
}

bool ScriptedShell::OpenDocument(const std::string& path) {
  Calls.push_back(TShellCall{"open", path, {}});
  return Result;
}

bool ScriptedShell::SendMail(const std::string& to, const std::string& subject, const std::string& body,
                             const std::vector<std::string>& attachments) {
  // Subject and body always take the first two places, even when empty, so attachments start at
  // Args[2]: two files make four entries.
  TShellCall c{"mail", to, {subject, body}};
  c.Args.insert(c.Args.end(), attachments.begin(), attachments.end());
  Calls.push_back(c);
  return Result;
}

bool ScriptedShell::RunScript(const std::string& path, const std::vector<std::string>& args) {
  Calls.push_back(TShellCall{"run", path, args});
  return Result;
}
