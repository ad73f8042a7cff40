// The computer side's force: how many units it fields, its attack templates, and the mission log of its losses.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// One attack template: how many units of each of its class's six slot kinds it fields.
struct TAttackTemplate {
  byte Class = 0;
  byte Total = 0;
  byte Counts[6] = {};
};

constexpr int AttackTemplateCount = 130;
extern const TAttackTemplate AttackTemplates[AttackTemplateCount];

// A slot kind of a template class: catalogue category and kind (0, 0 for an unused slot).
struct TSlotKind {
  byte Category = 0;
  byte Kind = 0;
};

// The template class of a held encounter code (20, 30, 37, 40, 42, 45, 50), 0 for none.
byte TemplateClass(word code);
// Slot s (1..6) of a template class.
TSlotKind ClassSlotKind(byte templateClass, int slot);

// How many units (1..9) the computer fields for the code, by the levels of the encounter's country.
byte ComputerUnitCount(const Campaign& camp, byte code);
// Fills the encounter's ForceRows: the enemy group's own rows, or a template of the code's class.
void ChooseComputerForce(Campaign& camp, word code);
