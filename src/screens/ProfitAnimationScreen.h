// The profit animation: banknotes and the amount after a sale raised the agency's profit.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// The banknotes shown for a rise: the first row (Count notes of First) and the second row.
struct TProfitNotes {
  std::string First;  // picture name under "\SLI\SCR\LOV\" without ".JPG"; "" = no notes
  int FirstCount = 0;
  std::string Second;
  int SecondCount = 0;
  int Pitch = 30;  // pixels from one note to the next
};
// The notes for a rise of amount dollars (cut down to whole tens). Rises below 10 dollars show no
// notes; rises above 200,000,000 show as many as the largest band.
TProfitNotes ProfitNotesFor(int32_t amount);
// "Profit: " and the amount, at most 22 characters.
std::string ProfitText(int32_t amount);

// Shown modelessly for a rise; it closes at its timer's next tick or on a click.
class ProfitAnimationScreen : public TForm {
 public:
  ProfitAnimationScreen();

  // Takes the rise and shows it when there is one; a rise of nothing is kept but not shown.
  void ShowGain(int32_t gain);
  // The rise shown, or kept from the last sale.
  int32_t Gain = 0;

  // Runs every 7000 ms from start-up and is never restarted, so a showing lasts 0 to 7 seconds.
  TTimer CloseTimer;

  void FormPaint() override;
  void FormClick() override;
  void CloseTimerTimer();

  void DrawProfitNotes();
};
