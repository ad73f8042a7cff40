// The goal of a mission as the choice, briefing and end screens draw it: its sentence and picture.
#pragma once

#include "game/GameState.h"
#include "platform/Graphics.h"

// Draws the goal sentence and, for goal types 1 and 2, its picture.
void DrawGoal(byte goalType, word target, word amount, word days, TCanvas& canvas, word textX, word textY,
              word pictureX, word pictureY, byte area);
