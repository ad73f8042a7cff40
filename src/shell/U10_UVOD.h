// The intro slides: four pictures with a one-line caption each, cycled by clicks.
#pragma once

#include <string>

#include "game/U60_DATA.h"
#include "platform/Components.h"
#include "platform/Form.h"

// The caption table; slides 1..4 show the first four lines.
extern const char* const IntroCaptions[10];

// Created with the other screens; nothing in the game shows it.
class TF_UVOD : public TForm {
 public:
  TF_UVOD();

  TLabel lbTEXT;
  TButton Button1;
  // The slide shown, 1..4.
  byte Slide = 1;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void FormClose() override;
  void Button1Click();

  void DrawIntroSlide();
};

extern TF_UVOD* F_UVOD;
