// The developer's news window: one line for every move of an enemy group since start-up.
#pragma once

#include <string>

#include "platform/Components.h"
#include "platform/Form.h"

// Adds a line to the news window's list (kept for the window if it does not exist yet).
void AddNewsWindowLine(const std::string& line);

// Shown modally by the map's developer button; its list only grows.
class NewsWindow : public TForm {
 public:
  NewsWindow();

  TListBox MovesList;  // the moves
  TListBox UnusedList;  // placed, never filled
};

extern NewsWindow* newsWindow;
