// The developer's news window: one line for every move of an enemy group since start-up.
#pragma once

#include <string>

#include "platform/Components.h"
#include "platform/Form.h"

// Adds a line to the news window's list (kept for the window if it does not exist yet).
void AddNewsWindowLine(const std::string& line);

// Shown modally by the map's developer button; its list only grows.
class TF_NEWS : public TForm {
 public:
  TF_NEWS();

  TListBox LB1;  // the moves
  TListBox lb2;  // placed, never filled
};

extern TF_NEWS* F_NEWS;
