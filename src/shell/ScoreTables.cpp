// The score tables: reading, entering and resetting the ten best of a mission, and the score screen.
#include "shell/ScoreTables.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/Panels.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "shell/MainMenu.h"
#include "shell/ScoreMail.h"

// The rows on display, shared by the functions below: LoadScoreTable fills them, InsertScore
// replaces them and FormPaint draws them.
Arr<TScoreEntry, 1, ScoreRows> ScoreTable;
// The file number behind the rows in ScoreTable. ShowMissionTable sets both together, so that
// InsertScore rewrites the file the rows came from.
byte ScoreTableNo = 0;
ScoreTableScreen* scoreTableScreen = nullptr;

namespace {

void Put32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* p, uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
// The inverse of Put32: the bytes 04 03 02 01 give 0x01020304 on any machine.
uint32_t Get32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

template <std::size_t N>
void PutString(unsigned char* p, const ShortString<N>& s) {
  // The length goes in front and all N slots follow, used or not, which keeps the fields after a
  // string at fixed offsets.
  p[0] = s.Len;
  std::memcpy(p + 1, s.Chars, N);
}

// Writes the whole table to a temporary file beside it and renames that over the old file, so a
// failed write never destroys the table that was there.
void WriteTableFile(byte n, const Arr<TScoreEntry, 1, ScoreRows>& rows) {
  unsigned char data[ScoreRows * ScoreRecordSize] = {};
  for (int k = 1; k <= ScoreRows; ++k) WriteScoreRecord(rows[k], data + (k - 1) * ScoreRecordSize);
  const std::string path = ScoreTableFile(n);
  const std::string temp = path + ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  bool ok = false;
  {
    // The inner block closes the stream before the rename, as some systems refuse to rename a file
    // that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // The flush belongs to the test: a full disk may show only when the buffered bytes are pushed
    // out, and the old file must not be replaced after that.
    ok = out && out.write(reinterpret_cast<const char*>(data), sizeof data) && out.flush();
  }
  // Drops whatever the folder creation left in ec, so the test below sees the result of the rename
  // alone.
  ec.clear();
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    // Takes away a partly written or unrenamed temporary file; whether that succeeds does not
    // matter, as the exception is raised either way.
    std::filesystem::remove(temp, ec);
    throw EInOutError("Could not write the score table " + path);
  }
}

// The range is tested first, so an index outside 1..MaxScenarios answers false without reaching
// into Scenarios.
bool MissionInUse(int m) { return m >= 1 && m <= MaxScenarios && Scenarios[m].Id != 0; }

void Text(TCanvas& c, int x, int y, const std::string& s, TColor colour, TFontStyles style, int size) {
  SetPainterFont(c, "arial", size, colour, style);
  // A clear brush leaves the background between the letters unpainted, so the silver bars show
  // through behind the text.
  c.Brush.Style = bsClear;
  c.TextOut(x, y, s);
}

}  // namespace

std::string ScoreTableFile(byte n) { return DataPath("/BIN/BAZ/SK" + std::to_string(n) + ".OBJ"); }

void WriteScoreRecord(const TScoreEntry& e, unsigned char* out) {
  // Zeroes the gaps between the fields at 57, 61 to 63, 70 and 71, which would otherwise carry
  // whatever the buffer held.
  std::memset(out, 0, ScoreRecordSize);
  PutString(out, e.PlayerName);
  PutString(out + 26, e.AgencyName);
  Put32(out + 52, static_cast<uint32_t>(e.Score));
  out[56] = e.Marker;
  Put16(out + 58, e.Days);
  out[60] = e.Hours;
  Put32(out + 64, static_cast<uint32_t>(e.Spare1));
  Put16(out + 68, e.Spare2);
}

TScoreEntry ReadScoreRecord(const unsigned char* in) {
  TScoreEntry e;
  e.PlayerName.SetRaw(in[0], reinterpret_cast<const char*>(in + 1));
  e.AgencyName.SetRaw(in[26], reinterpret_cast<const char*>(in + 27));
  e.Score = static_cast<int32_t>(Get32(in + 52));
  e.Marker = in[56];
  e.Days = Get16(in + 58);
  e.Hours = in[60];
  e.Spare1 = static_cast<int32_t>(Get32(in + 64));
  e.Spare2 = Get16(in + 68);
  return e;
}

// A missing file is a normal case and leaves ten empty rows with false. A file that exists but
// cannot be opened, or ends before its tenth record, raises EInOutError instead.
bool LoadScoreTable(byte n) {
  for (TScoreEntry& e : ScoreTable) e = TScoreEntry{};
  const std::string path = ScoreTableFile(n);
  if (!FileExists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInOutError("File access denied: " + path);
  for (int k = 1; k <= ScoreRows; ++k) {
    unsigned char rec[ScoreRecordSize];
    if (!in.read(reinterpret_cast<char*>(rec), sizeof rec)) throw EInOutError("Read beyond end of file: " + path);
    ScoreTable[k] = ReadScoreRecord(rec);
  }
  return true;
}

// Works on the rows already in ScoreTable, so table n must have been loaded beforehand; the whole
// file is rewritten from them.
bool InsertScore(byte n) {
  // Stops at the first row with a smaller score. An equal score therefore stays above the new one,
  // and a full table whose tenth row is not beaten gives k = 11 and no entry.
  int k = 1;
  while (k <= ScoreRows && !(ScoreTable[k].Score < Game.Score)) ++k;
  if (k > ScoreRows) return false;
  // The change is made on a copy, so ScoreTable still matches the file if WriteTableFile throws.
  Arr<TScoreEntry, 1, ScoreRows> rows = ScoreTable;
  for (int r = ScoreRows; r > k; --r) rows[r] = rows[r - 1];
  TScoreEntry& e = rows[k];
  e.PlayerName = Game.PlayerName;
  e.AgencyName = Game.AgencyName;
  e.Score = Game.Score;
  e.Marker = ScoreMarker;
  // Days completed, not the current day's number: a game ending on day 1 is stored with 0 days and
  // its hours.
  e.Days = static_cast<word>(Game.Day - 1);
  e.Hours = Game.Hour;
  WriteTableFile(n, rows);
  ScoreTable = rows;
  return true;
}

void ResetScoreTable(byte n) { WriteTableFile(n, Arr<TScoreEntry, 1, ScoreRows>{}); }

void ResetAllScoreTables() {
  for (int m = 1; m <= MaxScenarios; ++m)
    if (MissionInUse(m)) ResetScoreTable(Scenarios[m].ScoreTableNo);
}

byte NthPresentScenario(int k) {
  if (k < 1) return 0;
  for (int m = 1; m <= MaxScenarios; ++m)
    if (MissionInUse(m) && --k == 0) return static_cast<byte>(m);
  return 0;
}

// ---------------------------------------------------------------- the score screen

ScoreTableScreen::ScoreTableScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(792, 502);
  SetWindowState(wsMaximized);
  Color = clBlack;
  Font.Name = "MS Sans Serif";

  // The same caption in black, one pixel right of the red one and two below it, makes the title's
  // shadow.
  TitleShadowLabel.Setup(this, 345, 9, 0, 0, "Score Table");
  TitleShadowLabel.SetTransparent(true);
  TitleShadowLabel.SetFont(FontPx("Arial", 21, clBlack, fsBold));
  TitleLabel.Setup(this, 344, 7, 0, 0, "Score Table");
  TitleLabel.SetTransparent(true);
  TitleLabel.SetFont(FontPx("Arial", 21, clRed, fsBold));
  MissionNameLabel.Setup(this, 281, 36, 248, 29, "");
  MissionNameLabel.SetAutoSize(false);
  MissionNameLabel.SetTransparent(true);
  MissionNameLabel.SetAlignment(taCenter);
  MissionNameLabel.SetFont(FontPx("Arial", 19, clYellow, fsBold | fsUnderline));

  TableComboBox.Setup(this, 16, 16, 193, 23);
  TableComboBox.SetStyle(csDropDownList);
  TableComboBox.SetFont(FontPx("Arial", 12, clBlack, fsBold));
  TableComboBox.SetColor(clBtnFace);  // the menu colour
  TableComboBox.OnChange = [this] { TableComboBoxChange(); };

  SubmitButton.Setup(this, 504, 1, 183, 18, "Submit Your Score to the Web");
  SubmitButton.SetFont(FontPx("Arial", 12, clBlack, fsBold));
  SubmitButton.OnClick = [this] { SubmitButtonClick(); };
  CloseButton.Setup(this, 689, 1, 81, 18, "Close");
  CloseButton.OnClick = [this] { CloseButtonClick(); };
  MinimizeButton.Setup(this, 772, 1, 25, 18, "_");
  MinimizeButton.OnClick = [this] { MinimizeButtonClick(); };
}

// The prompt takes index 0, so the k-th mission in use stands at index k. NthPresentScenario walks
// the records in the same order with the same test, and the two must stay in step.
void ScoreTableScreen::FillScoreTableList() {
  TableComboBox.Clear();
  TableComboBox.Add("Select score table");
  for (int m = 1; m <= MaxScenarios; ++m)
    if (MissionInUse(m)) TableComboBox.Add(Scenarios[m].Title.Str());
}

// Does not check m, which has to be a valid index into Scenarios. Loading also discards the rows
// shown before.
void ScoreTableScreen::ShowMissionTable(byte m) {
  ScoreTableNo = Scenarios[m].ScoreTableNo;
  MissionNameLabel.SetCaption(Scenarios[m].Title.Str());
  LoadScoreTable(ScoreTableNo);
}

void ScoreTableScreen::FormActivate() {
  FillScoreTableList();
  // A Tag of 101 opens the screen for browsing; with another value the finished game's score is
  // entered, provided its mission is in use.
  const bool insert = Tag != 101 && MissionInUse(Game.ScenarioIndex);
  if (!insert) {
    // Browsing (or a mission without a table): the first mission's table, nothing entered.
    TableComboBox.SetItemIndex(0);
    ShowMissionTable(1);
    return;
  }
  TableComboBox.SetItemIndex(1);
  ShowMissionTable(Game.ScenarioIndex);
  // Must follow ShowMissionTable, which loads the rows to compare with and sets the number of the
  // file to rewrite. The result is not needed: a score too low simply leaves the table as loaded.
  InsertScore(ScoreTableNo);
  Invalidate();
}

void ScoreTableScreen::TableComboBoxChange() {
  // The prompt at index 0 gives 0 here, so picking it changes nothing.
  const byte m = NthPresentScenario(TableComboBox.ItemIndex());
  if (m == 0) return;
  Game.ScenarioIndex = m;
  // Puts the prompt back; the mission on display is named by MissionNameLabel instead.
  TableComboBox.SetItemIndex(0);
  ShowMissionTable(m);
  Invalidate();
}

void ScoreTableScreen::SubmitButtonClick() { scoreMailScreen->ShowModal(); }

void ScoreTableScreen::MinimizeButtonClick() { Application().Minimize(); }

void ScoreTableScreen::FormClose() {
  ResetWorldForMenu();
  // Gone from the screen before pending input is delivered, so nothing reaches it on the way out.
  Hide();
  // The menu is hidden while the waiting messages are handled and shown again afterwards, so it
  // does not receive them either.
  mainMenu->Hide();
  Application().ProcessMessages();
  mainMenu->Show();
}

// Painted back to front: the picture, then the bars, then the text, as each would cover what was
// drawn before it.
void ScoreTableScreen::FormPaint() {
  TCanvas& c = Canvas();
  TJPEGImage back;
  back.LoadFromFile(DataPath("\\SLI\\SCR\\full\\NEBOhel.JPG"));
  c.Draw(0, 0, back);

  c.Pen.Color = clSilver;
  c.Pen.Style = psSolid;
  c.Brush.Color = clSilver;
  c.Brush.Style = bsSolid;
  // Eleven bars 34 pixels apart: r = 0 at y 66 carries the column heads, r = 1 to 10 at y 100 to
  // 406 carry the rows.
  for (int r = 0; r <= ScoreRows; ++r) c.Rectangle(2, 66 + 34 * r, 798, 83 + 34 * r);

  Text(c, 22, 66, "NAME", clRed, fsBold, 9);
  Text(c, 160, 66, AgencyWord, clRed, fsBold, 9);
  Text(c, 340, 66, "TIME", clRed, fsBold, 9);
  Text(c, 665, 66, "SCORE", clRed, fsBold, 9);

  for (int k = 1; k <= ScoreRows; ++k) {
    // Two pixels below the top of the row's bar: k = 1 gives 102 for the bar at 100. The 34 here
    // and in the bars must change together.
    const int y = 68 + 34 * k;
    Text(c, 3, y, std::to_string(k), clRed, fsBold, 10);
    const TScoreEntry& e = ScoreTable[k];
    // An empty row keeps its number and gets no other text.
    if (e.Score <= 0) continue;
    Text(c, 22, y, e.PlayerName.Str(), clNavy, fsBold, 10);
    Text(c, 160, y, e.AgencyName.Str(), clNavy, fsBold, 10);
    Text(c, 340, y, std::to_string(e.Days) + " Days  " + std::to_string(e.Hours) + " Hours", clNavy, 0, 10);
    Text(c, 665, y, std::to_string(e.Score), clRed, fsBold, 10);
  }
}
