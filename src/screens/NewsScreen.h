// The developer's news window: one line for every move of an enemy group since start-up.
#pragma once

#include <string>

#include "platform/Components.h"
#include "platform/Form.h"

// Shown modally by the map's developer button; its list only grows.
class NewsScreen : public TForm {
 public:
  NewsScreen();

  TListBox MovesList;  // the moves
  TListBox UnusedList;  // placed, never filled

  // Adds a line to the window's list (kept for the window if it does not exist yet).
  static void AddLine(const std::string& line);
};
