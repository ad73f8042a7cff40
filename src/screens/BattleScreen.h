// The battle screen: the board, the roster strip, the side panels and the mouse that deploys and moves units.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "combat/BattleView.h"
#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "platform/Graphics.h"

class BattleScreen;

// What the battle shows on the battle screen: tiles moving over the board, hit effects, redraws and messages.
class BattleScreenView : public BattleView {
 public:
  explicit BattleScreenView(BattleScreen& screen) : screen_(screen) {}

  void MoveFieldTile(TFieldPos from, int x, int y, int step) override;
  void MoveToApproach(TFieldPos from, int x, int y) override;
  void ReturnFromApproach(TFieldPos from, int x, int y) override;
  void MoveFromApproach(TFieldPos from, int x, int y, TFieldPos to) override;
  void AnimateSwap(TFieldPos a, TFieldPos b) override;

  void DrawFieldUnit(TFieldPos f) override;
  void DrawEmptyField(TFieldPos f) override;
  void DrawFieldFrame(TFieldPos f) override;
  void DrawFieldNameLines(word item, int x, int y, const std::string& name, const std::string& kindName) override;
  void DrawSidePanel(byte side) override;
  void DrawHQValue(byte side) override;
  void DrawClockBox(int x, int y) override;
  void SetTurnCaption(const std::string& caption) override;
  void ClearRosterPlace(int entry) override;

  void PlayUnitSound(word item) override;
  void HitEffect(TFieldPos defender, int set, int frameMs) override;
  void ConversionEffect(TFieldPos target, int frameMs) override;
  void HQHitEffect(byte hitSide, int set, int frameMs, int endMs) override;

  void Tell(const std::string& text) override;
  void ShowCodedDialog(int code) override;
  void ClearRepositioningLog() override;
  void LogRepositioning(const std::string& line) override;
  void CloseBattle() override;

 private:
  // Composes the tile of the unit on a field into the shared tile buffer.
  void ComposeFieldTile(TFieldPos f);
  // Puts the field's empty picture where a tile that leaves it must uncover it.
  void LoadEmptyPicture(TFieldPos f);
  // The six frames of an explosion set over a field's tile.
  void ExplodeOverField(TFieldPos f, int set, int frameMs);

  BattleScreen& screen_;
  // What an attacker on its approach point covers, kept for the rest of its action (a retreat in
  // between moves another tile).
  TBitmap approachBackground_;
};

// Shown modally after SetUpEncounter: the encounter dialog opens once per showing; a fight is deployed
// by dragging units from the roster strip and played on "FIGHT". Closing resets Encounter.
class BattleScreen : public TForm {
 public:
  BattleScreen();
  ~BattleScreen() override;

  TLabel TurnLabel, DeployHintLabel, RosterLabel, FinishHintLabel;
  TSpeedButton AttackButton, ScrollLeftButton, ScrollRightButton, FinishDeployButton, HelpButton;
  TButton EndBattleButton;
  TTimer StartTimer;
  TListBox RepositioningLog;  // hidden: the computer side's repositioning notes

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void FormMouseMove(TShiftState shift, int x, int y) override;
  void FormMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  void StartTimerTimer();
  void AttackButtonClick();
  void ScrollLeftButtonClick();
  void ScrollRightButtonClick();
  void FinishDeployButtonClick();
  void HelpButtonClick();
  void EndBattleButtonClick();

  // ---- drawing on the screen's canvas (also used by the battle's view) ----
  void DrawBattleGrid();
  void DrawFieldUnits();
  void DrawFieldUnit(TFieldPos f);
  void DrawEmptyField(TFieldPos f);
  void DrawFieldFrame(TFieldPos f);
  void DrawFieldNameLines(int x, int y, const std::string& name, const std::string& kindName);
  void DrawSidePanel(byte side);
  void DrawHQValue(byte side);
  void DrawTitles();
  void DrawLowerBand();
  void DrawRosterStrip();
  void ScrollRosterStrip(int direction);
  void ClearRosterPlace(int entry);
  // The hover panel: the field's tile without names at (x, y) and its statistics beside it.
  void ShowFieldUnitInfo(TFieldPos f, int x, int y);
  void DrawCombatUnitPanel(TFieldPos f, int x, int y);
  void ClearUnitPanel();
  // The empty-field picture of field number 1..18 (nullptr before the first paint of the battle).
  const TBitmap* FieldBackground(int number) const;
  // Closes the screen at the end of the current handler; the battle is over.
  void RequestClose();
  bool CloseRequested() const { return closeRequested_; }
  // Shows or hides the deployment controls together; "FIGHT" takes the opposite state.
  void ShowDeployControls(bool visible);

  // ---- a unit tile moving over the screen ----
  // Keep and put back the 74 x 104 area under a moving tile.
  void SaveTileBackground(int x, int y);
  void RestoreTileBackground(int x, int y);
  // One step of a move: the old place restored, the new one saved, the tile drawn there, 40 ms.
  void MoveTileStep(int oldX, int oldY, int newX, int newY);
  // Moves the tile in UnitPictureBuffer along the line (x0, y0)-(x1, y1), step pixels at a time;
  // TileBackgroundBuffer must hold what belongs at (x0, y0) once the tile has left.
  void AnimateUnitMove(int x0, int y0, int x1, int y1, int step);

  // Mouse state.
  bool Dragging = false;
  word DraggedSlot = 0;
  int DragX = 850, DragY = 100;
  TFieldPos DragFrom;
  int HoverField = 0;  // side * 100 + column * 10 + row of the field whose panel is shown
  bool EncounterDialogShown = false;
  bool BackgroundsCaptured = false;

 private:
  void CaptureFieldBackgrounds();
  void DrawBackgroundPicture(TCanvas& c);
  void DecodeBackground();
  void ToggleDragSquare(int x, int y);
  void DeploymentDrop(int x, int y);
  void FightingDrop(int x, int y);
  // The battle screen counts as the active window when it is on the screen with no modal form above it.
  bool ReadyForDialog() const;

  std::unique_ptr<TBitmap> rosterScrollBuffer_;
  std::unique_ptr<TBitmap> background_;  // the battle's background picture, decoded
  // What every full paint starts from: the background, the grid and the lower band's ground, for
  // the fields' colours in backdropColours_.
  std::unique_ptr<TBitmap> backdrop_;
  std::string backdropColours_;
  const TBitmap* Backdrop();
  // The lower band's pictures, read and decoded once per battle.
  std::map<std::string, TBitmap> bandPictures_;
  const TBitmap& BandPicture(const std::string& rel);
  void DrawBandPicture(TCanvas& c, int x, int y, const std::string& rel, bool whiteKey);
  void DrawLowerBandGround(TCanvas& c);
  void DrawLowerBandOver();
  std::unique_ptr<TBitmap> fieldBackgrounds_[19];  // 1..18
  std::unique_ptr<BattleView> view_;
  bool closeRequested_ = false;
  bool mapWasShown_ = false;  // the map comes back only if the battle hid it
};
