// The Qt adapters of the dialogs, the desktop shell and the screen metrics, over the program's window.
#include "platform/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStringList>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/QtGlue.h"

namespace {

// For paths, folder names and command arguments, whose bytes are UTF-8; message texts go through
// TextToQ instead, which reads each byte as one Latin-1 character.
QString ToQ(const std::string& s) { return qtglue::PathToQ(s); }
using qtglue::TextToQ;  // message texts are game texts

// Drops the carriage returns, so "a\r\nb" reaches the box as "a\nb" with a single line break.
QString WithoutCR(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '\r') r += c;
  return TextToQ(r);
}

// Without a screen (the offscreen platform of the tests) nobody could answer a dialog.
bool Headless() { return QGuiApplication::platformName() == QLatin1String("offscreen") || !qApp; }

class QtDialogs : public IDialogs {
 public:
  // Shows a modal box and maps the button pressed back to the mr code the game expects. type only
  // picks the icon; buttons fixes both the choices and the answer that Escape gives.
  int MessageDlg(const std::string& text, const std::string& caption, TMsgDlgType type,
                 TMsgDlgButtons buttons) override {
    // exec would wait forever with nobody to click, so the answer is worked out from the text,
    // caption and buttons instead.
    if (Headless()) return UnattendedMessage(text, caption, buttons);
    FlushScreen();
    QMessageBox box(Application().Host());
    box.setWindowTitle(TextToQ(caption.empty() ? ProgramTitle() : caption));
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
        // The escape button is also what closing the window counts as, so a box with only OK still
        // ends in mrOk, and the others end in their mildest refusal: No or Cancel.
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
      // standardButton gives NoButton when no button was clicked; the answer then depends only on
      // the set of buttons offered.
      default:
        return DefaultAnswer(buttons);
    }
  }
  std::string OpenFileDialog(const TFileDialogRequest& req) override { return RunFileDialog(req, false); }
  std::string SaveFileDialog(const TFileDialogRequest& req) override { return RunFileDialog(req, true); }

 private:
  // An empty result means that no file was chosen, be it a cancel, an empty selection or a run
  // without a screen. Otherwise it is the full path in UTF-8, as ToQ takes it back.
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
  // The limit applies to each of the two waits, so a call can block for up to about four seconds.
  constexpr int WaitMs = 2000;
  auto* helper = new QProcess;
  // The helper may outlive this call, so its three streams go to the null device rather than to
  // pipes nobody reads.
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
    // The QProcess object has to live as long as its process, since destroying it kills the
    // process. Ownership passes to the finished signal, which deletes it from the event loop.
    QObject::connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    return true;
  }
  // The exit code means something only after a normal exit, so a crashed helper counts as a
  // failure whatever its code.
  const bool ok = helper->exitStatus() == QProcess::NormalExit && helper->exitCode() == 0;
  delete helper;
  return ok;
}

class QtShell : public IShell {
 public:
  bool OpenDocument(const std::string& path) override { return RunDesktopHelper("xdg-open", QStringList{ToQ(path)}); }
  // Each value travels as an argument of its own with no shell between, so spaces and quotes in a
  // subject need no escaping. Two attachments give two "--attach" pairs, and the recipient comes
  // last or is left out when empty.
  bool SendMail(const std::string& to, const std::string& subject, const std::string& body,
                const std::vector<std::string>& attachments) override {
    QStringList args{"--utf8", "--subject", ToQ(subject), "--body", ToQ(body)};
    for (const std::string& a : attachments) args << "--attach" << ToQ(a);
    if (!to.empty()) args << ToQ(to);
    return RunDesktopHelper("xdg-email", args);
  }
  // Starts the script through sh, so the file needs no execute permission. True means that sh was
  // started; the script's own result is never seen.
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
    // Without a screen the caller gets the default values of TScreenMetrics.
    if (!s) return m;
    m.Width = s->size().width();
    m.Height = s->size().height();
    m.BitsPerPixel = s->depth();
    // Adding 0.5 before the cast rounds to the nearest whole number: 95.6 gives 96, not 95.
    m.PixelsPerInch = static_cast<int>(s->logicalDotsPerInch() + 0.5);
    return m;
  }
};

}  // namespace

void SetUpFileDialog(QFileDialog& d, const TFileDialogRequest& req, bool save) {
  d.setWindowTitle(ToQ(req.Title));
  d.setNameFilter(ToQ(req.Filter));
  d.setDirectory(ToQ(req.InitialDir));
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) d.setOption(QFileDialog::DontConfirmOverwrite);
  // Comes after setDirectory, so that a bare proposed name is taken within the requested folder.
  if (!req.FileName.empty()) d.selectFile(ToQ(req.FileName));
  // Its own size cuts the names and dates short: nearly the game's window, the name column taking
  // what the others leave.
  d.resize(TApplication::ScreenWidth - 40, TApplication::ScreenHeight - 80);
  // A dialog without a tree view among its children keeps its columns as they are.
  if (auto* view = d.findChild<QTreeView*>()) {
    QHeaderView* head = view->header();
    // Left on, this would stretch the last column as well and take room from the names.
    head->setStretchLastSection(false);
    head->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < head->count(); ++c) head->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
}

// The adapters are function statics, so the pointers handed over stay valid until the program
// exits, and a second call passes the same objects again.
void InstallQtAdapters() {
  static QtDialogs dialogs;
  static QtShell shell;
  static QtScreenInfo screen;
  SetRealAdapters(&dialogs, &shell, &screen);
}
