// Encounters: their set-up, the battle titles, the computer agencies' attack rolls and the outcomes.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "game/GameView.h"

// ---- set-up ----

// Fills the campaign's encounter for the requested code (dep and arr: countries, or for 44 and 101 a country and
// an enemy group number) and returns the code; 0 for code 100 and for an inactive enemy group.
uint8_t SetUpEncounter(Campaign& camp, uint8_t code, uint8_t dep, uint8_t arr);
// The money at stake for codes 21, 43, 202 and 206 in country c (others: the fallback amount).
int32_t ContractMoney(const Campaign& camp, byte code, byte country);
// Fills the encounter's Sides from the rest of it.
void SetUpCombatSides(Campaign& camp);
// The owned-unit slot of the cargo plane with the greatest capacity (the first of equals); 0 for none.
byte BestCargoPlane(const Campaign& camp);
// The battle's title and subtitle, at most 50 characters each.
void GetCombatTitles(const Campaign& camp, std::string& title, std::string& subtitle);

// ---- the computer agencies' attack rolls ----

// The code a roll of f (1..100) gives: when 50 in flight to arr, 234 on arrival in arr; 0 for none.
byte TravelAttackFor(const Campaign& camp, byte when, byte arr, int f);
// The code a roll of f gives for the agency's station in country k; 0 for none.
byte StationAttackFor(const Campaign& camp, byte k, int f);
// when 50 at departure, 234 on arrival: 0 or the code of an encounter already set up.
uint8_t RollTravelAttack(Campaign& camp, uint8_t when, uint8_t dep, uint8_t arr);
// 0 or 202..206 for the agency's station in country k, already set up.
uint8_t RollStationAttack(Campaign& camp, uint8_t k);

// ---- outcomes ----

// Mode 3: a battle ended with result 200, 210 or 220. Mode 1: the encounter was paid or cancelled
// (outcome 0). Mode 4: the player avoided it (outcome by code).
void FinishEncounter(Campaign& camp, GameView& v, byte mode, byte result);
// 0, 100 (turned back) or 101 (must leave the country) for an avoided encounter, by its code.
byte AvoidedEncounterOutcome(const Campaign& camp);
// The player's HQ reached 0.
void HandleDefeat(Campaign& camp, GameView& v);
// The opponent's HQ reached 0.
void GrantVictoryRewards(Campaign& camp, GameView& v);
// The attack was repelled.
void ShowEnemyRetreated(Campaign& camp, GameView& v);
// Writes the player's remaining HQ back into the character, the HQ cargo plane or the station.
void StoreHQStrength(Campaign& camp);

