// Everything that blocks or reaches outside the process: message boxes, file dialogs, the desktop
// shell, mail and screen metrics, each behind an interface with a real and a scripted implementation.
#pragma once

#include <deque>
#include <string>
#include <vector>

// Results of message boxes and modal forms.
enum TModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
};

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgButtons { mbOK, mbOKCancel, mbYesNo, mbYesNoCancel };

struct TFileDialogRequest {
  std::string Title;
  std::string InitialDir;
  std::string FileName;  // proposed name
  std::string Filter;    // Qt filter text, e.g. "Saved games (*.sav)"; empty = all files
};

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // A message box; returns the button pressed (mrOk, mrYes, mrNo, mrCancel).
  // Closing the box without a button counts as the last button of the set (Cancel, No or OK).
  virtual int MessageDlg(const std::string& text, const std::string& caption, TMsgDlgType type,
                         TMsgDlgButtons buttons) = 0;
  // The chosen path, or empty when cancelled.
  virtual std::string OpenFileDialog(const TFileDialogRequest& req) = 0;
  virtual std::string SaveFileDialog(const TFileDialogRequest& req) = 0;
};

class IShell {
 public:
  virtual ~IShell() = default;
  // Opens a document with the desktop's handler; false when none could be started or it reported
  // failure (no browser, for one).
  virtual bool OpenDocument(const std::string& path) = 0;
  // Hands a mail with attachments to the mail client (which shows it to the user); false when no
  // client could be started or it reported failure.
  virtual bool SendMail(const std::string& to, const std::string& subject, const std::string& body,
                        const std::vector<std::string>& attachments) = 0;
  // Runs a script file with arguments, without waiting; true when it was started.
  virtual bool RunScript(const std::string& path, const std::vector<std::string>& args) = 0;
};

struct TScreenMetrics {
  int Width = 800;
  int Height = 600;
  int BitsPerPixel = 32;
  int PixelsPerInch = 96;
};

class IScreenInfo {
 public:
  virtual ~IScreenInfo() = default;
  virtual TScreenMetrics Metrics() = 0;
};

// The adapters in force: those a test installed, else the real ones the program installed at its
// start, else the unattended answers (nullptr restores the real ones).
IDialogs& Dialogs();
void SetDialogs(IDialogs* d);
IShell& Shell();
void SetShell(IShell* s);
IScreenInfo& ScreenInfo();
void SetScreenInfo(IScreenInfo* s);
// Names the real adapters (the program's start does, through its windowing layer).
void SetRealAdapters(IDialogs* dialogs, IShell* shell, IScreenInfo* screen);

// The program's name: its window's title and the caption of its plain message boxes.
const std::string& ProgramTitle();
void SetProgramTitle(const std::string& title);

// The answer of a message box that nobody can answer: its default button (OK, No or Cancel); the
// message is written to the error stream instead of waiting forever.
int DefaultAnswer(TMsgDlgButtons buttons);
int UnattendedMessage(const std::string& text, const std::string& caption, TMsgDlgButtons buttons);

// Short forms of the message boxes the screens use.
void ShowMessage(const std::string& text);  // plain box, OK
int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
int MessageBoxCaption(const std::string& text, const std::string& caption, TMsgDlgType type,
                      TMsgDlgButtons buttons);

// ---- scripted implementations for tests: answer from queues, record every request ----

struct TAskedMessage {
  std::string Text, Caption;
  TMsgDlgType Type;
  TMsgDlgButtons Buttons;
};

class ScriptedDialogs : public IDialogs {
 public:
  std::deque<int> Answers;            // message-box answers; when empty: OK / Yes-No sets answer their first button
  std::deque<std::string> FileAnswers; // file dialog answers; when empty: cancelled ("")
  std::vector<TAskedMessage> Messages;
  std::vector<TFileDialogRequest> OpenRequests, SaveRequests;

  int MessageDlg(const std::string& text, const std::string& caption, TMsgDlgType type,
                 TMsgDlgButtons buttons) override;
  std::string OpenFileDialog(const TFileDialogRequest& req) override;
  std::string SaveFileDialog(const TFileDialogRequest& req) override;
  // Texts of the messages asked so far.
  std::vector<std::string> Texts() const;
};

struct TShellCall {
  std::string What;  // "open", "mail", "run"
  std::string Path;  // document, script or recipient
  std::vector<std::string> Args;  // script arguments, or subject, body and attachments of a mail
};

class ScriptedShell : public IShell {
 public:
  bool Result = true;  // what every call reports
  std::vector<TShellCall> Calls;
  bool OpenDocument(const std::string& path) override;
  bool SendMail(const std::string& to, const std::string& subject, const std::string& body,
                const std::vector<std::string>& attachments) override;
  bool RunScript(const std::string& path, const std::vector<std::string>& args) override;
};

class FixedScreenInfo : public IScreenInfo {
 public:
  TScreenMetrics Value;
  TScreenMetrics Metrics() override { return Value; }
};

// Installs the scripted adapters for the lifetime of the object (for test fixtures).
struct ScopedScriptedAdapters {
  ScriptedDialogs dialogs;
  ScriptedShell shell;
  FixedScreenInfo screen;
  ScopedScriptedAdapters() {
    SetDialogs(&dialogs);
    SetShell(&shell);
    SetScreenInfo(&screen);
  }
  ~ScopedScriptedAdapters() {
    SetDialogs(nullptr);
    SetShell(nullptr);
    SetScreenInfo(nullptr);
  }
  ScopedScriptedAdapters(const ScopedScriptedAdapters&) = delete;
  ScopedScriptedAdapters& operator=(const ScopedScriptedAdapters&) = delete;
};
