// The countries, their groups and area codes, relations and the daily price drift.
#pragma once

#include <string>

#include "game/GameState.h"

// ---- world build at start-up (countries) ----
void InitCountries(Campaign& c);  // the 117 countries and their count
void ResetCountryStatus(Campaign& c);
void RandomizeCountryDrift(Campaign& c);
void InitCountryGroups(Campaign& c);

// ---- countries: area codes, names, relations, drift ----
constexpr int BuiltInCountries = 117;
constexpr int AreaGroupFirst = 151, AreaGroupLast = 200;
constexpr int AreaContinentFirst = 201, AreaContinentLast = 206;
constexpr int AreaAnywhere = 250;
constexpr int RelationEnemyLimit = -34;  // at most this: a state enemy
constexpr int RelationAllyLimit = 34;    // at least this: an ally

// True when country c is a member of the country group with area code `area` (record area - 150).
bool InCountryGroup(const Campaign& c, int country, int area);
// 1 State Enemy, 3 Neutral, 5 Ally (bands 2 and 4 are not used).
int RelationBand(int relation);
inline bool IsEnemyRelation(int relation) { return relation <= RelationEnemyLimit; }
inline bool IsAllyRelation(int relation) { return relation >= RelationAllyLimit; }

std::string CentralBankName(const Campaign& c, byte country);  // at most 50 characters
std::string ContinentName(byte continent);  // at most 15 characters; empty for any other number
std::string AreaName(byte code);            // at most 30 characters

void RandomizeRelations(Campaign& c);  // every country, around the mission's relation bias
void SetRelationsForSpec(Campaign& c, byte spec, int value);  // a country, group or continent near value

// A random country of an area code: a group member, a continent's country, a neighbour, or any; 0 = none.
byte PickRandomCountry(const Campaign& c, byte area, word salt);
