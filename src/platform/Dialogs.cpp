// Message boxes, file dialogs, the desktop shell and screen metrics: the Qt implementations and the scripted ones.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/QtGlue.h"

namespace {

QString ToQ(const std::string& s) { return qtglue::PathToQ(s); }
using qtglue::TextToQ;  // message texts are game texts

QString WithoutCR(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '\r') r += c;
  return TextToQ(r);
}

// Without a screen (the offscreen platform of the tests) nobody could answer a dialog: it is written
// to the error stream and answered with its default button instead of waiting forever.
bool Headless() { return QGuiApplication::platformName() == QLatin1String("offscreen") || !qApp; }

int DefaultAnswer(TMsgDlgButtons buttons) {
  return buttons == TMsgDlgButtons::mbOK ? mrOk : buttons == TMsgDlgButtons::mbYesNo ? mrNo : mrCancel;
}

class QtDialogs : public IDialogs {
 public:
  int MessageDlg(const std::string& text, const std::string& caption, TMsgDlgType type,
                 TMsgDlgButtons buttons) override {
    if (Headless()) {
      std::fprintf(stderr, "[message box] %s: %s\n", caption.c_str(), text.c_str());
      return DefaultAnswer(buttons);
    }
    FlushScreen();
    QMessageBox box(Application().Host());
    box.setWindowTitle(TextToQ(caption.empty() ? Application().Title() : caption));
    box.setText(WithoutCR(text));
    switch (type) {
      case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
      case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
      case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
      case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
      case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (buttons) {
      case TMsgDlgButtons::mbOK:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
      case TMsgDlgButtons::mbOKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
      case TMsgDlgButtons::mbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
      case TMsgDlgButtons::mbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    switch (box.standardButton(clicked)) {
      case QMessageBox::Ok: return mrOk;
      case QMessageBox::Yes: return mrYes;
      case QMessageBox::No: return mrNo;
      case QMessageBox::Cancel: return mrCancel;
      default:
        return DefaultAnswer(buttons);
    }
  }
  std::string OpenFileDialog(const TFileDialogRequest& req) override { return RunFileDialog(req, false); }
  std::string SaveFileDialog(const TFileDialogRequest& req) override { return RunFileDialog(req, true); }

 private:
  static std::string RunFileDialog(const TFileDialogRequest& req, bool save) {
    if (Headless()) return std::string();
    QFileDialog d(Application().Host());
    SetUpFileDialog(d, req, save);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::string();
    return d.selectedFiles().first().toStdString();
  }
};

// Starts a desktop helper and waits a short while for its verdict: xdg-open and xdg-email report a
// missing browser or mail client only through their exit status. A helper still running after the
// wait is taken to be showing what it was asked to, and is left to run.
bool RunDesktopHelper(const QString& program, const QStringList& args) {
  constexpr int WaitMs = 2000;
  auto* helper = new QProcess;
  helper->setStandardInputFile(QProcess::nullDevice());
  helper->setStandardOutputFile(QProcess::nullDevice());
  helper->setStandardErrorFile(QProcess::nullDevice());
  helper->start(program, args);
  if (!helper->waitForStarted(WaitMs)) {
    delete helper;
    return false;
  }
  FlushScreen();
  if (!helper->waitForFinished(WaitMs)) {
    QObject::connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    return true;
  }
  const bool ok = helper->exitStatus() == QProcess::NormalExit && helper->exitCode() == 0;
  delete helper;
  return ok;
}

class QtShell : public IShell {
 public:
  bool OpenDocument(const std::string& path) override { return RunDesktopHelper("xdg-open", QStringList{ToQ(path)}); }
  bool SendMail(const std::string& to, const std::string& subject, const std::string& body,
                const std::vector<std::string>& attachments) override {
    QStringList args{"--utf8", "--subject", ToQ(subject), "--body", ToQ(body)};
    for (const std::string& a : attachments) args << "--attach" << ToQ(a);
    if (!to.empty()) args << ToQ(to);
    return RunDesktopHelper("xdg-email", args);
  }
  bool RunScript(const std::string& path, const std::vector<std::string>& args) override {
    QStringList a{ToQ(path)};
    for (const std::string& s : args) a << ToQ(s);
    return QProcess::startDetached("/bin/sh", a);
  }
};

class QtScreenInfo : public IScreenInfo {
 public:
  TScreenMetrics Metrics() override {
    TScreenMetrics m;
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return m;
    m.Width = s->size().width();
    m.Height = s->size().height();
    m.BitsPerPixel = s->depth();
    m.PixelsPerInch = static_cast<int>(s->logicalDotsPerInch() + 0.5);
    return m;
  }
};

IDialogs* g_dialogs = nullptr;
IShell* g_shell = nullptr;
IScreenInfo* g_screen = nullptr;

}  // namespace

void SetUpFileDialog(QFileDialog& d, const TFileDialogRequest& req, bool save) {
  d.setWindowTitle(ToQ(req.Title));
  d.setNameFilter(ToQ(req.Filter));
  d.setDirectory(ToQ(req.InitialDir));
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) d.setOption(QFileDialog::DontConfirmOverwrite);
  if (!req.FileName.empty()) d.selectFile(ToQ(req.FileName));
  // Its own size cuts the names and dates short: nearly the game's window, the name column taking
  // what the others leave.
  d.resize(TApplication::ScreenWidth - 40, TApplication::ScreenHeight - 80);
  if (auto* view = d.findChild<QTreeView*>()) {
    QHeaderView* head = view->header();
    head->setStretchLastSection(false);
    head->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < head->count(); ++c) head->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
}

IDialogs& Dialogs() {
  static QtDialogs real;
  return g_dialogs ? *g_dialogs : real;
}
void SetDialogs(IDialogs* d) { g_dialogs = d; }

IShell& Shell() {
  static QtShell real;
  return g_shell ? *g_shell : real;
}
void SetShell(IShell* s) { g_shell = s; }

IScreenInfo& ScreenInfo() {
  static QtScreenInfo real;
  return g_screen ? *g_screen : real;
}
void SetScreenInfo(IScreenInfo* s) { g_screen = s; }

void ShowMessage(const std::string& text) {
  Dialogs().MessageDlg(text, Application().Title(), TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK);
}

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
  Messages.push_back(TAskedMessage{text, caption, type, buttons});
  if (!Answers.empty()) {
    int a = Answers.front();
    Answers.pop_front();
    return a;
  }
  return buttons == TMsgDlgButtons::mbOK || buttons == TMsgDlgButtons::mbOKCancel ? mrOk : mrYes;
}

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
  TShellCall c{"mail", to, {subject, body}};
  c.Args.insert(c.Args.end(), attachments.begin(), attachments.end());
  Calls.push_back(c);
  return Result;
}

bool ScriptedShell::RunScript(const std::string& path, const std::vector<std::string>& args) {
  Calls.push_back(TShellCall{"run", path, args});
  return Result;
}
