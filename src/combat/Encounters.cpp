// Encounters: their set-up, the battle titles, the computer agencies' attack rolls and the outcomes.
#include "combat/Encounters.h"
#include "game/GameView.h"

#include <algorithm>
#include <cstdint>

#include "combat/ComputerForces.h"
#include "combat/ComputerSide.h"
#include "game/Catalogue.h"
#include "game/MissionLog.h"
#include "game/Countries.h"
#include "game/MissionEnd.h"
#include "game/OwnedUnits.h"
#include "game/Random.h"
#include "game/Rounding.h"
#include "game/StationRecords.h"
#include "game/Texts.h"
#include "platform/Clock.h"
#include "state/Money.h"
#include "state/Codes.h"

namespace {


// Sets up a battle from an encounter code, rolls whether the computer attacks, and applies what
// follows from the result. An attack roll turns a random number into a code, and SetUpEncounter
// fills camp.encounter from it: first the table row, then money, the computer's force and the two
// sides. After the battle FinishEncounter sends the result to defeat, victory or retreat handling,
// which reads the same camp.encounter, so the record must stay intact until then. Group encounters
// rewrite the code during set-up, and later steps test the rewritten one.
bool ValidCountry(int c) { return c >= 1 && c <= MaxCountries; }
bool ValidStation(int s) { return s >= 1 && s <= MaxStations; }
bool ValidItem(int id) { return id >= 1 && id <= MaxCatalogue; }
// A Leader of 0 marks a group as gone; GrantVictoryRewards clears it when the group is beaten.
bool ActiveGroup(const Campaign& camp, int g) { return g >= 1 && g <= MaxEnemyGroups && camp.enemyGroups[g].Leader != 0; }

std::string CountryName(const Campaign& camp, int c) {
  return ValidCountry(c) ? camp.countries[c].Name.Str() : std::string();
}

int Level(const Campaign& camp, int c, int i) { return ValidCountry(c) ? camp.countries[c].ForceLevels[i] : 0; }

// A catalogue strength as a byte field holds it: a negative modifier counts as 0.
byte SkillOf(const Campaign& camp, int item, int type) {
  if (!ValidItem(item) || type < 1 || type > 5) return 0;
  return static_cast<byte>(std::max<int>(0, camp.catalogue[item].Skills[type]));
}
// Slot 0 is accepted because it holds the player's character, who is the agency's HQ in many
// battles.
byte OwnedSkill(const Campaign& camp, int slot, int type) {
  if (slot < 0 || slot > MaxOwnedUnits || type < 1 || type > 5) return 0;
  return static_cast<byte>(std::max<int>(0, camp.ownedUnits[slot].Skills[type]));
}

// Relation changes are bounded to -100..100.
void ChangeRelation(Campaign& camp, int c, int delta) {
  if (!ValidCountry(c)) return;
  camp.countries[c].Relation = static_cast<sbyte>(std::clamp(camp.countries[c].Relation + delta, -100, 100));
}

// The code and its arguments are stored before the view is called, so they are already in place
// when the dialog is shown.
void ShowCodedDialog(Campaign& camp, GameView& v, int32_t code, int32_t arg1, int32_t arg2) {
  camp.game.DialogCode = code;
  camp.game.DialogArg1 = arg1;
  camp.game.DialogArg2 = arg2;
  v.ShowCoded(code);
}

// Bank money (also the fee of a political elimination): the country's wealth, spread by +-30 %.
int32_t BankMoney(const Campaign& camp, int c) {
  // Levels 3, 4 and 5 with status 2 give 21000 * 60 - 6000 = 1,254,000, so m is 12,540. A spread
  // of r = 10 adds 1,254, and the result is 100 * 13,794 = 1,379,400. Dividing by 100 first makes
  // the amount a multiple of 100 before saturation.
  const int64_t v = 21000LL * Level(camp, c, 1) * Level(camp, c, 2) * Level(camp, c, 3) -
                    3000LL * (ValidCountry(c) ? camp.countries[c].Status : 0);
  const int64_t m = v / 100;
  Randomize();
  const int r = Random(60) - 30;
  return Saturate32(100 * RoundHalfEven64(static_cast<double>(m) + r * static_cast<double>(m) / 100.0));
}

}  // namespace

// ---------------------------------------------------------------- set-up

byte BestCargoPlane(const Campaign& camp) {
  byte best = 0;
  int capacity = -1;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    const TAgencyUnit& u = camp.ownedUnits[s];
    if (u.Item == 0 || !IsCargoPlane(u.Category, u.Kind)) continue;
    if (u.CargoCapacity > capacity) {
      capacity = u.CargoCapacity;
      best = static_cast<byte>(s);
    }
  }
  return best;
}

// Works out the sum at stake for the code. Codes without a case keep a = 0 and therefore end with
// the random minimum at the bottom.
int32_t ContractMoney(const Campaign& camp, byte code, byte c) {
  int64_t a = 0;
  switch (code) {
    case 21: {
      int64_t sum = 0;
      const int n = std::min<int>(camp.cargoItems[0].Id, MaxListEntries);
      for (int i = 1; i <= n; ++i) sum += static_cast<int64_t>(camp.cargoItems[i].Quantity) * camp.cargoItems[i].Price;
      // Asks a tenth of the cargo's value, or a tenth of the cash if that rounds to 0, or 500 per
      // game day if both do. Thirty units at 1000 each give 3000.
      a = RoundHalfEven64(static_cast<double>(sum) / 10.0);
      if (a == 0) a = RoundHalfEven64(camp.game.Cash / 10.0);
      if (a == 0) a = camp.game.Day * 500LL;
      break;
    }
    case 43:
      // In 64 bits: a mission may start with 200 000 000 in cash.
      a = RoundHalfEven64(static_cast<double>(12 - Level(camp, c, 1) - Level(camp, c, 2) + camp.game.Difficulty) *
                          camp.game.Cash / 12.0);
      a = std::min<int64_t>(a, camp.game.Cash);
      a = std::max<int64_t>(a, 500);
      break;
    case 202:
    case 206: {
      const byte type = ValidCountry(c) ? camp.countries[c].StationType : 0;
      // The hour picks a factor of 2, 3 or 4: at hour 7, 7 % 3 + 2 = 3 times the station price.
      a = static_cast<int64_t>(StationPrice(camp, c, type, 1)) * (camp.game.Hour % 3 + 2);
      if (code == 206) a += 700LL * camp.game.Hour;
      break;
    }
    default: break;
  }
  Randomize();
  // Any sum below 1000 is replaced by a random 2000, 4000, 6000, 8000 or 10,000, so a small result
  // can end up higher than one just above the limit.
  if (a < 1000) a = 2000LL * (Random(5) + 1);
  return Saturate32(a);
}

namespace {

// Fills the code's row of the encounter table.
void FillEncounterRow(Campaign& camp, byte code, byte dep, byte arr) {
  // Expects a freshly reset encounter with Code already set, because most rows leave Code,
  // EnemyGroup and the station fields as they find them.
  TEncounter& e = camp.encounter;
  auto row = [&](byte type, byte combatCode, byte country, byte enemyFirst) {
    e.CombatType = type;
    e.CombatCode = combatCode;
    e.Country = country;
    e.Setting = 1;
    e.EnemyFirst = enemyFirst;
  };
  auto stationRow = [&](byte type, byte combatCode) {
    // Station battles take place in the arrival country with the enemy moving first. They reuse
    // the combat codes of other encounters, so later code tells them apart by AtStation or Code.
    row(type, combatCode, arr, 1);
    e.Setting = 2;
    e.AtStation = 1;
    e.Station = ValidCountry(arr) ? camp.countries[arr].StationIndex : 0;
  };
  switch (code) {
    case 21: row(2, 21, dep, 0); break;
    case 31: row(3, 31, dep, 1); break;
    case 37: row(3, 37, arr, 0); break;
    case 42: row(4, 42, dep, 0); break;
    case 43: row(4, 43, dep, 1); break;
    case 45: row(4, 45, arr, 1); break;
    case 46: row(4, 46, arr, 1); break;
    case 47: row(4, 47, arr, 0); break;
    case 48: row(4, 48, arr, 0); break;
    case 52:
    case 53:
      // The battle is fought against the opponent of the arrival country; the arrival country
      // itself is kept in SecondCountry.
      row(5, code, ValidCountry(arr) ? camp.countries[arr].Opponent : 0, 1);
      e.SecondCountry = arr;
      break;
    case 54:
      row(5, 54, arr, 1);
      e.SecondCountry = arr;
      break;
    case 44:
    case 101: {
      // For these two codes arr is the number of an enemy group and not a country.
      const TEnemyGroup& g = camp.enemyGroups[arr];
      const byte gc = g.Code;
      const bool known = gc == 11 || gc == 21 || gc == 31 || gc == 41;
      row(known ? static_cast<byte>(gc / 10) : 0, known ? gc : 0, code == 44 ? g.Country : dep, g.Aggressive);
      e.EnemyGroup = arr;
      // Group code 31 gives combat type 3 and becomes encounter code 303 when the group is met, or
      // 103 when it attacks a station. An unknown group code gets combat type 0 and keeps 44 or
      // 101.
      if (known) e.Code = static_cast<word>((code == 44 ? 300 : 100) + gc / 10);
      if (code == 101) {
        e.Setting = 2;
        e.AtStation = 1;
        e.Station = ValidCountry(g.Country) ? camp.countries[g.Country].StationIndex : 0;
      }
      break;
    }
    case 202: stationRow(2, 21); break;
    case 203: stationRow(3, 31); break;
    case 204: stationRow(4, 41); break;
    case 205: stationRow(5, 51); break;
    case 206: stationRow(4, 43); break;
    default: break;
  }
}

}  // namespace

// Returns the code it was given, even where the stored encounter code has been rewritten, and 0
// when no battle was prepared. The order matters: the table row supplies the country for the money
// and the type and code for the force and sides.
uint8_t SetUpEncounter(Campaign& camp, uint8_t code, uint8_t dep, uint8_t arr) {
  // A group beaten earlier the same day is no longer there to be met.
  if ((code == 44 || code == 101) && !ActiveGroup(camp, arr)) return 0;
  if (dep == 0) PlayView().Developer("Encounter set-up: no departure country");
  if (arr == 0) PlayView().Developer("Encounter set-up: no arrival country");
  // Starting from a blank record keeps an earlier EnemyGroup or AtStation from steering the new
  // encounter into the wrong branch of SetUpCombatSides.
  camp.encounter = TEncounter{};
  camp.encounter.Code = code;
  FillEncounterRow(camp, code, dep, arr);
  switch (code) {
    case 21: case 43: case 202: case 206:
      camp.encounter.ContractMoney = ContractMoney(camp, code, camp.encounter.Country);
      break;
    case 42: case 48: camp.encounter.ContractMoney = BankMoney(camp, camp.game.CurrentCountry); break;
    default: break;
  }
  // For code 100 the encounter record is reset and stored, but no force or sides are prepared.
  if (code == 100) return 0;
  // Passes the stored code because a group row may have changed it, for instance from 44 to 302.
  ChooseComputerForce(camp, camp.encounter.Code);
  SetUpCombatSides(camp);
  if (camp.encounter.Country == 0) PlayView().Developer("Encounter set-up: no country to meet in");
  return code;
}

namespace {

void SetSide(TCombatSide& s, const std::string& name, const std::string& title, byte pictureKind, word pictureId,
             byte hq) {
  s.Name = name;
  s.Title = title;
  s.PictureKind = pictureKind;
  s.PictureId = pictureId;
  s.HQ = hq;
}

void StationSide(const Campaign& camp, TCombatSide& s, int station, int type) {
  // An invalid station leaves the side exactly as it was.
  if (!ValidStation(station)) return;
  const TStation& st = camp.stations[station];
  const std::string name = st.Type >= 1 && st.Type <= 5 ? camp.stationTypes[st.Type].Name.Str() : std::string();
  SetSide(s, name, "", 2, st.Type, type >= 1 && type <= 5 ? st.Defence[type] : 0);
}

void CharacterSide(const Campaign& camp, TCombatSide& s, int type) {
  SetSide(s, camp.game.PlayerName.Str(), "", 1, camp.ownedUnits[0].Item, OwnedSkill(camp, 0, type));
}

}  // namespace

// Side 1 is the agency and side 2 the computer. An enemy group takes precedence over everything
// else, then a battle at a station, then the remaining encounters by combat type and code. It
// reads the finished table row, so it must run after FillEncounterRow.
void SetUpCombatSides(Campaign& camp) {
  TEncounter& e = camp.encounter;
  TCombatSide& agency = e.Sides[1];
  TCombatSide& pc = e.Sides[2];
  const int type = e.CombatType, c = e.Country;
  const int f2 = Level(camp, c, 2), f3 = Level(camp, c, 3);
  const int g = e.EnemyGroup;
  if (g >= 1 && g <= MaxEnemyGroups) {
    const word leader = camp.enemyGroups[g].Leader;
    // The group's leader supplies the name, picture and HQ strength, so no unit is drawn from the
    // catalogue.
    SetSide(pc, ValidItem(leader) ? camp.catalogue[leader].Name.Str() : std::string(), "", 1, leader,
            SkillOf(camp, leader, type));
    if (e.AtStation) StationSide(camp, agency, ValidCountry(c) ? camp.countries[c].StationIndex : 0, type);
    else CharacterSide(camp, agency, type);
    return;
  }
  // These values remain when no case below matches the encounter.
  pc.Name = "PC";
  pc.HQ = 10;
  // A unit of the country pictures the computer side; its strength in the battle is the HQ.
  auto pick = [&](const std::string& name, const std::string& title, byte category, byte kind) {
    const word id = PickCountryUnit(camp, category, kind, static_cast<byte>(c));
    SetSide(pc, name, title, 1, id, SkillOf(camp, id, type));
  };
  if (e.AtStation) {
    StationSide(camp, agency, ValidCountry(c) ? camp.countries[c].StationIndex : 0, type);
    pc.PictureKind = 1;
    switch (e.Code) {
      case 202: pick("Lawyer", "", 4, 3); break;
      case 203: pick("HQ " + CountryName(camp, c), "", 2, 5); break;
      case 204: pick("Police", "Chief", 5, 3); break;
      case 205: pick("Wing", "Command", 3, 5); break;
      case 206: pick("Criminal", "Boss", 5, 2); break;
      default: break;
    }
    return;
  }
  CharacterSide(camp, agency, type);
  const int cc = e.CombatCode;
  // Replaces the drawn unit's strength with an HQ value from the country's levels, so it has to
  // run after pick. Levels 3 and 4 give (3 + 4) / 2 = 3.
  auto pickWithHQ = [&](const std::string& name, const std::string& title, byte category, byte kind, int hq) {
    pick(name, title, category, kind);
    pc.HQ = static_cast<byte>(std::clamp(hq, 0, 255));
  };
  if (type == 2 && cc == 21) pickWithHQ("Chief", "Lawyer ", 4, 3, (f2 + f3) / 2);
  else if (type == 3 && cc == 31) pick("HQ " + CountryName(camp, c), "", 2, 5);
  else if (type == 3 && cc == 37) pickWithHQ("HQ Base", "Commander", 2, 5, (f2 + f3) / 2);
  else if (type == 4 && (cc == 45 || cc == 46)) pick("Police", "Chief", 5, 3);
  else if (type == 4 && cc == 42) SetSide(pc, "Bank of", CountryName(camp, c), 2, 20, static_cast<byte>(f2 / 2 + f3));
  else if (type == 4 && cc == 43) pick("Gang", "Boss", 5, 2);
  else if (type == 4 && cc == 47) pickWithHQ("Ministry", "Security", 5, 3, (f2 + f3) / 2);
  else if (type == 4 && cc == 48) pick("Politician", "", 4, 4);
  else if (type == 5) pick("Wing", "Command", 3, 5);
  if (type == 5) {
    // The best cargo plane is the agency's HQ in the air; without one the character stands in.
    const byte p = BestCargoPlane(camp);
    const word item = camp.ownedUnits[p].Item;
    SetSide(agency, ValidItem(item) ? camp.catalogue[item].Name.Str() : std::string(), "", 1, item,
            OwnedSkill(camp, p, 5));
    // StoreHQStrength uses this slot after the battle to write the remaining strength back to the
    // same plane.
    agency.PlaneSlot = p;
  }
}

// Group battles are titled by combat code and name the leader; all others go through the list of
// tests below. With no match both strings stay empty.
void GetCombatTitles(const Campaign& camp, std::string& title, std::string& subtitle) {
  title.clear();
  subtitle.clear();
  const int g = camp.encounter.EnemyGroup;
  if (g >= 1 && g <= MaxEnemyGroups) {
    switch (camp.encounter.CombatCode) {
      case 11: title = "Women Combat"; break;
      case 21: title = "Legal Combat"; break;
      case 31: title = "Army Combat"; break;
      case 41: title = "Urban Combat"; break;
      default: break;
    }
    const int leader = camp.enemyGroups[g].Leader;
    subtitle = std::string(camp.enemyGroups[g].Aggressive ? "Attacker:" : "Defender:") +
               (ValidItem(leader) ? camp.catalogue[leader].Name.Str() : std::string());
  } else {
    const int type = camp.encounter.CombatType, cc = camp.encounter.CombatCode, code = camp.encounter.Code;
    const std::string country = CountryName(camp, camp.encounter.Country);
    auto set = [&](const char* t, const std::string& s) {
      title = t;
      subtitle = s;
    };
    // Each later match overrides an earlier one.
    if (type == 2 && cc == 21) set("Legal Combat", "Attacker: Lawyers of " + country);
    if (type == 3 && cc == 31) set("Army Combat", "Attacker: Army of " + country);
    if (type == 4 && cc == 42) set("Urban Combat", "Defender: " + CentralBankName(camp, camp.encounter.Country));
    if (type == 4 && cc == 43) set("Urban Combat", "Attacker: Criminals of " + country);
    if (type == 4 && cc == 45) set("Urban Combat", "Attacker: AntiDrug Team of " + country);
    if (type == 4 && cc == 46) set("Urban Combat", "Attacker: Police of " + country);
    if (cc >= 51 && cc <= 54) set("Air Combat", "Attacker: Air Force of " + country);
    if (type == 2 && cc == 27) set("Legal Combat - Negotiations", "Defender: " + country + " Legal Officials");
    if (type == 3 && cc == 37) set("Army Combat - Military Coup", "Defender: Army HQ of " + country);
    if (type == 4 && cc == 47) set("Urban Combat - Espionage", "Defender: " + country + " Ministry");
    if (type == 4 && cc == 48) set("Urban Combat - Political Elimination", "Defender: " + country + " Politician");
    if (code == 201) set("Sex Combat", "Attacker: Girls of " + country);
    // The 20x tests must come last: a station attack with code 202 also has combat type 2 and code
    // 21, so it matches the first test as well.
    if (code == 202) set("Legal Combat", "Attacker: Lawyers of " + country);
    if (code == 203) set("Army Combat", "Attacker: Army of " + country);
    if (code == 204) set("Urban Combat", "Attacker: Police of " + country);
    if (code == 205) set("Air Combat", "Attacker: Air Force of " + country);
    if (code == 206) set("Urban Combat", "Attacker: Criminals of " + country);
  }
  // Both strings are cut to 50 characters, which a long country or leader name could exceed.
  if (title.size() > 50) title.resize(50);
  if (subtitle.size() > 50) subtitle.resize(50);
}

// ---------------------------------------------------------------- attack rolls

namespace {

// 0 hostile, 1 neutral, 2 friendly.
int Band(const Campaign& camp, int c) {
  // An invalid country is treated as having relation 0.
  const int r = ValidCountry(c) ? camp.countries[c].Relation : 0;
  return IsEnemyRelation(r) ? 0 : IsAllyRelation(r) ? 2 : 1;
}

bool CarriesWeaponsOfMassDestruction(const Campaign& camp) {
  // Entry 0 of the cargo list holds the number of entries in its Id; the items themselves start at
  // 1.
  const int n = std::min<int>(camp.cargoItems[0].Id, MaxListEntries);
  for (int i = 1; i <= n; ++i)
    if (camp.cargoItems[i].Category == ItemCategory::MassDestruction) return true;
  return false;
}

}  // namespace

// Turns a roll f into an encounter code, or 0 for no attack. The tests share one roll and run in
// order, so a code's real chance is its threshold minus the highest one before it, and a high
// early threshold can hide a later one. Each difficulty step adds 10 to every threshold.
byte TravelAttackFor(const Campaign& camp, byte when, byte arr, int f) {
  if (!ValidCountry(arr)) return 0;
  const TCountry& k = camp.countries[arr];
  const int b = Band(camp, arr);
  const int d = 10 * camp.game.Difficulty;
  if (when == 50) {
    // The tables are indexed by relation band: hostile, neutral, friendly. A hostile country with
    // status 5 at difficulty 2 has war threshold 35 and air force threshold 60, so f = 30 gives 53
    // and f = 40 gives 54.
    static const int sanctions[3] = {10, 20, 30}, coldWar[3] = {0, 0, 0}, war[3] = {15, 25, 35}, airForce[3] = {40, 15, 0};
    if (k.Status == 2 && f < sanctions[b] + d) return 52;
    if ((k.Status == 3 && f < coldWar[b] + d) || (k.Status == 5 && f < war[b] + d)) return 53;
    if (f < airForce[b] + d) return 54;
    return 0;
  }
  if (when == 234) {
    static const int customs[3] = {0, 15, 24}, army[3] = {50, 0, 0}, police[3] = {35, 10, 5}, criminals[3] = {0, 18, 25},
                     wmd[3] = {3, 17, 30};
    const int levelBand = k.Level <= 2 ? 0 : k.Level <= 4 ? 1 : 2;
    static const int wmdLevel[3] = {10, 22, 30}, customsLevel[3] = {3, 5, 8};
    if (CarriesWeaponsOfMassDestruction(camp) && f < wmd[b] + wmdLevel[levelBand] + d) return 45;
    // A neutral country of level 3 and status 4 at difficulty 1 has thresholds 10, 20, 30 and 38
    // for army, police, customs and criminals. Without such cargo, f = 15 gives 46, f = 25 gives
    // 21, f = 35 gives 43 and f = 50 gives no attack.
    if (f < army[b] + d) return 31;
    if (f < police[b] + d) return 46;
    if (f < customs[b] + customsLevel[levelBand] + d) return 21;
    if (f < criminals[b] + (k.Status == 4 ? 10 : 0) + d) return 43;
    return 0;
  }
  return 0;
}

// Uses one roll against several thresholds in turn, as TravelAttackFor does. Tax and criminals are
// tested for every station type; after them types 1..3 can meet only police, and types 4 and 5
// only the army or air force.
byte StationAttackFor(const Campaign& camp, byte k, int f) {
  if (!ValidCountry(k)) return 0;
  const TCountry& c = camp.countries[k];
  const int b = Band(camp, k);
  const int d = 10 * camp.game.Difficulty;
  static const int taxRelation[3] = {0, 10, 15}, criminalsRelation[3] = {0, 0, 10}, policeRelation[3] = {20, 0, 0},
                   armyRelation[3] = {20, 0, 0};
  const int s = c.Status;
  const int tax = taxRelation[b] + d;
  const int criminals = criminalsRelation[b] + (s == 1 ? 8 : s == 4 ? 16 : 0) +
                        (c.Level <= 2 ? 12 : c.Level == 3 ? 8 : c.Level == 4 ? 4 : 0) + d;
  const int police = policeRelation[b] + (s == 4 ? 8 : s == 5 ? 13 : 0) + d;
  const int army = armyRelation[b] + (s == 4 ? 8 : s == 5 ? 16 : 0) + d;
  if (f < tax) return 202;
  if (f < criminals) return 206;
  if (c.StationType >= 1 && c.StationType <= 3) return f < police ? 204 : 0;
  // A hostile country of level 5 and status 5 at difficulty 1 has an army threshold of 20 + 16 +
  // 10 = 46. If its second force level is 5, f = 30 divides by 3 and gives 205, while f = 31 gives
  // 203.
  if (c.StationType >= 4 && c.StationType <= 5 && f < army) return c.ForceLevels[2] == 5 && f % 3 == 0 ? 205 : 203;
  return 0;
}

uint8_t RollTravelAttack(Campaign& camp, uint8_t when, uint8_t dep, uint8_t arr) {
  if (dep == 0) PlayView().Developer("Attack roll: no departure country");
  if (arr == 0) PlayView().Developer("Attack roll: no arrival country");
  // Adding the arrival country and game time to the clock varies the seed between rolls made in
  // the same tick.
  RandomSeed(Clock().TickCount() + 5u * arr + 3u * camp.game.Day + 15u * camp.game.Hour + 12u * camp.game.Minute);
  const int f = RandomRange(1, 101);
  const byte code = TravelAttackFor(camp, when, arr, f);
  if (code == 0) return 0;
  if (dep == 0) PlayView().Developer("Attack rolled: no departure country");
  if (arr == 0) PlayView().Developer("Attack rolled: no arrival country");
  // The codes rolled here are neither group codes nor 100, so SetUpEncounter cannot refuse them
  // and its result needs no check. Without an attack camp.encounter is left untouched.
  SetUpEncounter(camp, code, dep, arr);
  return code;
}

uint8_t RollStationAttack(Campaign& camp, uint8_t k) {
  RandomSeed(Clock().TickCount() + 21u * k + 3u * camp.game.Day + 15u * camp.game.Hour + 12u * camp.game.Minute);
  const int f = RandomRange(1, 101);
  const byte code = StationAttackFor(camp, k, f);
  // The station's country is passed as both departure and arrival, because the station rows read
  // the arrival country.
  if (code != 0) SetUpEncounter(camp, code, k, k);
  return code;
}

// ---------------------------------------------------------------- outcomes

byte AvoidedEncounterOutcome(const Campaign& camp) {
  const int code = camp.encounter.Code;
  if (code == 31 || code == 45 || code == 46) return 101;
  if (code >= 301 && code <= 304) {
    const int g = camp.encounter.EnemyGroup;
    return g >= 1 && g <= MaxEnemyGroups && camp.enemyGroups[g].Aggressive ? 101 : 0;
  }
  if (code >= 52 && code <= 54) return 100;
  if (code >= 101 && code <= 104) return 100;
  return 0;
}

// The result counts only when the battle was fought. An avoided encounter derives its outcome from
// camp.encounter, so that record must still describe the encounter being avoided.
void FinishEncounter(Campaign& camp, GameView& v, byte mode, byte result) {
  if (mode == FinishMode::Fought) {
    if (result == BattleResult::Lost) HandleDefeat(camp, v);
    else if (result == BattleResult::Won) GrantVictoryRewards(camp, v);
    else if (result == BattleResult::EnemyRetreated) ShowEnemyRetreated(camp, v);
  } else if (mode == FinishMode::PaidOrCancelled) {
    camp.game.EncounterOutcome = Stored(EncounterOutcome::None);
  } else if (mode == FinishMode::Avoided) {
    camp.game.EncounterOutcome = AvoidedEncounterOutcome(camp);
  }
}

// Losing away from a station loses an open mission, except in tutorial mode. Losing at a station
// costs that station and leaves the mission result alone.
void HandleDefeat(Campaign& camp, GameView& v) {
  if (!camp.encounter.AtStation) {
    // A mission decided during the battle (a target destroyed, say) stays decided.
    if (camp.game.TutorialMode == 0 && camp.game.MissionResult == MissionResult::Open)
      camp.game.MissionResult = Stored(MissionResult::Lost);
    ShowCodedDialog(camp, v, Stored(DialogCode::Defeat), camp.game.DialogArg1, camp.game.DialogArg2);
    return;
  }
  const int s = camp.encounter.Station;
  const int c = ValidStation(s) ? camp.stations[s].Country : 0;
  // The country and station type are read for the dialog before CloseStation runs, so the message
  // describes the station as it was.
  ShowCodedDialog(camp, v, Stored(DialogCode::StationLost), c, ValidCountry(c) ? camp.countries[c].StationType : 0);
  if (ValidStation(s)) CloseStation(camp, static_cast<byte>(s));
}

void ShowEnemyRetreated(Campaign& camp, GameView& v) {
  ShowCodedDialog(camp, v, Stored(DialogCode::EnemyRetreated), 0, 0);
}

namespace {

void StealDocument(Campaign& camp, GameView& v, int c) {
  const int level = ValidCountry(c) ? camp.countries[c].Level : 0;
  // Each row holds the two document kinds for a country level: level 1 yields kind 2 or 3, and
  // level 3 names kind 1 twice. Row 0 stands for a level outside 1..5, for which nothing is drawn.
  static const byte kinds[6][2] = {{0, 0}, {2, 3}, {3, 1}, {1, 1}, {2, 5}, {5, 6}};
  const int l = level >= 1 && level <= 5 ? level : 0;
  const word d = l ? PickCategoryItem(camp, Stored(ItemCategory::Document), kinds[l][0], kinds[l][1]) : 0;
  if (d == 0) {
    // Every document of the country's kinds is held already: nothing to take.
    v.Tell("No documents were found.");
    return;
  }
  const TItem& doc = camp.catalogue[d];
  const int n = std::min<int>(camp.cargoItems[0].Id, MaxListEntries);
  // The document needs both free cargo space and a free list entry; failing either, the sale
  // branch runs and the catalogue's holder stays unchanged.
  if (CargoFits(camp, d, doc.Weight) && n < MaxListEntries) {
    TItem& e = camp.cargoItems[n + 1];
    e = doc;
    e.Price = doc.Price;
    e.OfferPrice = doc.Price;
    e.Quantity = 1;
    camp.cargoItems[0].Id = static_cast<word>(n + 1);
    // Marking the catalogue item as held makes PickCategoryItem skip it, so the same document is
    // not stolen twice while it is held.
    camp.catalogue[d].Holder = Stored(Holder::Agency);
    camp.game.FreeCargo = Saturate32(static_cast<int64_t>(camp.game.FreeCargo) - doc.Weight);
    v.Tell("Stealing success. " + doc.Name.Str() + " is in your possesion now");
  } else {
    // No room in the cargo (or in the cargo list): the document is sold on the spot.
    v.Tell("Stealing success. You have stollen " + doc.Name.Str() + " and sold it for " + FormatMoney(doc.Price));
    AddCash(camp.game, doc.Price);
    v.Tell("Not enough free cargo space");
  }
}

void TakeOverGovernment(Campaign& camp, GameView& v, int c) {
  ChangeRelation(camp, c, 70);
  const int type = ValidCountry(c) ? camp.countries[c].StationType : 0;
  // An existing station of type 5 already counts as the Base, so EstablishStation is called only
  // for types 0 to 4.
  bool base = type == 5;
  if (type == 0) base = EstablishStation(camp, static_cast<byte>(c), 5, 1) != 0;
  else if (type >= 1 && type <= 4) base = EstablishStation(camp, static_cast<byte>(c), 5, 0) != 0;
  if (base) {
    v.Tell("Now you have Base and 3 Heavy units in " + CountryName(camp, c));
    v.StationButtonOn();
  } else {
    // Every station record is in use: no Base, and the units travel with the agency instead.
    v.Tell("No Base could be set up in " + CountryName(camp, c) + ". The 3 Heavy units join your escort.");
  }
  // The units are stationed in the country if the Base exists; location 0 lets them travel with
  // the agency.
  const byte location = base ? static_cast<byte>(c) : 0;
  static const byte units[3][2] = {{2, 5}, {3, 4}, {5, 5}};
  for (const auto& u : units) {
    // The units are drawn for country 1, not for the country taken over, and a kind without any
    // catalogue unit is skipped.
    const word id = PickCountryUnit(camp, u[0], u[1], 1);
    if (id != 0) AddOwnedUnit(camp, id, 0, location);
  }
}

}  // namespace

// Pays out by combat type and code, using the current country rather than the encounter's. In the
// contract branches CheckMissionEnd comes last, after cash, relation and outcome have been
// updated. Beaten groups are handled separately at the end and set the mission result directly.
void GrantVictoryRewards(Campaign& camp, GameView& v) {
  const int type = camp.encounter.CombatType, cc = camp.encounter.CombatCode;
  const int c = camp.game.CurrentCountry;
  if (type == 4 && cc == EncounterCode::BankRobbery) {
    AddMissionLogEntry(camp, 4, static_cast<word>(c), 0);
    AddCash(camp.game, camp.encounter.ContractMoney);
    camp.game.EncounterOutcome = Stored(EncounterOutcome::MustLeave);
    v.Tell("You`ve robbed the bank for " + FormatMoney(camp.encounter.ContractMoney));
    ChangeRelation(camp, c, -70);
    CheckMissionEnd(camp, 0, Stored(MissionAct::BankRobbed));
  }
  if (type == 4 && cc == EncounterCode::Espionage) {
    StealDocument(camp, v, c);
    camp.game.EncounterOutcome = Stored(EncounterOutcome::MustLeave);
    ChangeRelation(camp, c, -70);
    CheckMissionEnd(camp, 0, 0);
  }
  if (type == 4 && cc == EncounterCode::Elimination) {
    v.Tell(std::string("Politician has been removed.") + LineBreak + "Profit from Contract for this job is:" +
                FormatMoney(camp.encounter.ContractMoney) + LineBreak + "You must leave the country now.");
    AddCash(camp.game, camp.encounter.ContractMoney);
    camp.game.EncounterOutcome = Stored(EncounterOutcome::MustLeave);
    ChangeRelation(camp, c, -70);
    CheckMissionEnd(camp, 0, 0);
  }
  if (type == 3 && cc == EncounterCode::Coup) {
    TakeOverGovernment(camp, v, c);
    CheckMissionEnd(camp, 0, Stored(MissionAct::CoupDone));
  }
  const int code = camp.encounter.Code;
  if ((code >= EncounterCode::GroupFirst && code <= EncounterCode::GroupLast) ||
      (code >= EncounterCode::GroupAttackFirst && code <= EncounterCode::GroupAttackLast)) {
    const int g = camp.encounter.EnemyGroup;
    if (g >= 1 && g <= MaxEnemyGroups) {
      TEnemyGroup& group = camp.enemyGroups[g];
      // A mission already decided in the battle stays as it was.
      if (camp.game.GoalType == GoalType::Eliminate && group.Leader == camp.game.GoalTarget &&
          camp.game.MissionResult == MissionResult::Open)
        camp.game.MissionResult = Stored(MissionResult::Won);
      group.Code = 0;
      // With Leader at 0, ActiveGroup fails and SetUpEncounter no longer starts an encounter with
      // this group.
      group.Leader = 0;
      group.Country = 0;
    }
  }
}

// Carries the agency's remaining HQ strength over to its source, so damage from one battle lasts
// into the next. The source is the station's defence, the character in slot 0, or the plane
// recorded in PlaneSlot, matching the choice made in SetUpCombatSides.
void StoreHQStrength(Campaign& camp) {
  const int t = camp.encounter.CombatType;
  if (t < 1 || t > 5) return;
  // Unit skills are signed bytes, so an HQ of 200 is stored as 127 instead of turning negative. A
  // station's defence takes the HQ value uncapped.
  const sbyte v = static_cast<sbyte>(std::min<int>(camp.encounter.Sides[1].HQ, 127));
  if (camp.encounter.AtStation) {
    const int c = camp.encounter.Country;
    const int s = ValidCountry(c) ? camp.countries[c].StationIndex : 0;
    if (ValidStation(s)) camp.stations[s].Defence[t] = camp.encounter.Sides[1].HQ;
    return;
  }
  switch (camp.encounter.Code) {
    case 21: case 31: case 37: case 42: case 43: case 47: case 48: case 302: case 303: case 304:
      camp.ownedUnits[0].Skills[t] = v;
      break;
    case 52: case 53: case 54:
      camp.ownedUnits[camp.encounter.Sides[1].PlaneSlot].Skills[5] = v;
      break;
    default: break;
  }
}
