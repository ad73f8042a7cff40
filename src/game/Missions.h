// The mission table: the 34 built-in missions and their enemy-group templates.
#pragma once

#include <string_view>

#include "game/GameState.h"

constexpr int PickListSize = 15;      // candidates FindOrPickItem draws from
constexpr int EnemyGroupTemplateCount = 30;

// The enemy-group templates the missions copy (1..14 defined, the rest empty), built once.
const Arr<TEnemyGroup, 1, EnemyGroupTemplateCount>& EnemyGroupTemplates();

// The 34 built-in missions; they pick catalogue items, so they are built last.
void InitScenarios(Campaign& c);
void CopyEnemyGroupTemplate(Campaign& c, byte scenario, byte slot, byte templ);
// The catalogue item of that exact name (first id wins); otherwise a random item of the category
// and kind by its pick rule. 0 when nothing can be picked at all.
word FindOrPickItem(const Campaign& c, std::string_view name, byte category, byte kind, byte country, byte minRank,
                    byte maxRank, byte capMin, byte capMax);
