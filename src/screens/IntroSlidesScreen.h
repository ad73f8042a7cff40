// The intro slides: four pictures with a one-line caption each, cycled by clicks.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// The caption table; slides 1..4 show the first four lines.
extern const char* const IntroCaptions[10];

// Created with the other screens; nothing in the game shows it.
class IntroSlidesScreen : public TForm {
 public:
  IntroSlidesScreen();

  TLabel CaptionLabel;
  TButton NextSlideButton;
  // The slide shown, 1..4.
  byte Slide = 1;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void FormClose() override;
  void NextSlideButtonClick();

  void DrawIntroSlide();
};
