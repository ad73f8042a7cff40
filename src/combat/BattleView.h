// What a battle shows: the one interface through which the battle rules move tiles, play effects,
// redraw, ask and sound; the battle screen implements it, tests record it or ignore it.
#pragma once

#include <string>

#include "game/GameState.h"
#include "game/GameView.h"

// A field of the board: side 1 the player's half, 2 the opponent's; column 0 front .. 2 back; row 1..3.
// Side 0 stands for no field (off the board).
struct TFieldPos {
  byte Side = 0;
  byte Column = 0;
  byte Row = 0;
  bool operator==(const TFieldPos&) const = default;
};

// Every call does nothing by default, so a view overrides only what it shows. Each effect carries
// the waits it takes; a view that shows nothing takes none.
class BattleView {
 public:
  virtual ~BattleView() = default;

  // ---- tiles and moves (each move composes the moving unit's tile from its field's data first) ----
  // The unit of `from` leaves its field (the field's empty picture goes back there) and travels in
  // steps of `step` pixels to (x, y), to a field's position or, at x 800, off the board.
  virtual void MoveFieldTile(TFieldPos /*from*/, int /*x*/, int /*y*/, int /*step*/) {}
  // The attacker of `from` travels in 25-pixel steps to the approach point (x, y) (beside the unit it
  // attacks, or onto an HQ panel); the picture it covers there is kept for the rest of the action.
  virtual void MoveToApproach(TFieldPos /*from*/, int /*x*/, int /*y*/) {}
  // The attacker is taken off the approach point (the kept picture goes back) and drawn on its field.
  virtual void ReturnFromApproach(TFieldPos /*from*/, int /*x*/, int /*y*/) {}
  // The attacker travels in 25-pixel steps from the approach point (the kept picture goes back) to the
  // field `to`; its data moves afterwards.
  virtual void MoveFromApproach(TFieldPos /*from*/, int /*x*/, int /*y*/, TFieldPos /*to*/) {}
  // The four-stage exchange of two units' tiles (25-pixel steps), before their data is exchanged.
  virtual void AnimateSwap(TFieldPos /*a*/, TFieldPos /*b*/) {}

  // ---- redraws ----
  virtual void DrawFieldUnit(TFieldPos /*f*/) {}   // the field's unit tile on the field (nothing when empty)
  virtual void DrawEmptyField(TFieldPos /*f*/) {}  // the field's empty picture
  virtual void DrawFieldFrame(TFieldPos /*f*/) {}  // the frame in the field's colour
  // A placed unit's name and kind name under its field's picture area at (x, y).
  virtual void DrawFieldNameLines(word /*item*/, int /*x*/, int /*y*/, const std::string& /*name*/, const std::string& /*kindName*/) {}
  virtual void DrawSidePanel(byte /*side*/) {}
  virtual void DrawHQValue(byte /*side*/) {}
  virtual void DrawClockBox(int /*x*/, int /*y*/) {}
  virtual void SetTurnCaption(const std::string& /*caption*/) {}  // the turn label over the board
  virtual void ClearRosterPlace(int /*entry*/) {}                  // a deployed unit's roster place, painted grey

  // ---- effects ----
  virtual void PlayUnitSound(word /*item*/) {}
  // Six frames of explosion set `set` over the defender's tile at its field, frameMs after each.
  virtual void HitEffect(TFieldPos /*defender*/, int /*set*/, int /*frameMs*/) {}
  // Six frames of set 2 over the target's tile, frameMs each, then the plain tile.
  virtual void ConversionEffect(TFieldPos /*target*/, int /*frameMs*/) {}
  // Six frames on the hit side's HQ panel, frameMs each, then the side panel again and endMs.
  virtual void HQHitEffect(byte /*hitSide*/, int /*set*/, int /*frameMs*/, int /*endMs*/) {}

  // ---- questions, messages, log ----
  virtual void Tell(const std::string& /*text*/) {}  // a plain message box, OK
  virtual void ShowCodedDialog(int /*code*/) {}             // the coded dialog for Game.DialogCode (set already)
  virtual void ClearRepositioningLog() {}
  virtual void LogRepositioning(const std::string& /*line*/) {}
  virtual void CloseBattle() {}  // the battle screen closes

  // What the battle's outcome shows beyond the board (its dialogs, rewards and messages): by
  // default the view the screens play with.
  virtual GameView& Outer() { return PlayView(); }
};

// The view in force: a view that shows nothing unless the battle screen or a test installed one.
BattleView& CurrentBattleView();
// Installs a view (nullptr restores the one that shows nothing). The caller keeps ownership.
void SetBattleView(BattleView* view);
