// The game's named codes: what the numbers in the saved fields and the catalogue mean.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

// Each code's underlying type is the width of the field it is stored in; the fields themselves stay
// plain numbers, so a saved game keeps its bytes.
enum class ItemCategory : uint8_t { None = 0, SmallArms = 1, Army = 2, AirForce = 3, Mercenary = 4, HardMercenary = 5,
                                    // Every enumerator carries its number because fields and
                                    // catalogue records hold the bare number. New categories go at
                                    // a free number, never in between.
                                    MassDestruction = 6, Document = 7 };
// A kind means something only together with its category: 2 is CargoPlane here, Escort in
// MercenaryKind and Criminal in HardMercenaryKind. Code that tests a kind must test the category
// as well, as IsCargoPlane does.
enum class AirKind : uint8_t { TransportHelicopter = 1, CargoPlane = 2, Reconnaissance = 3, AttackHelicopter = 4,
                               Fighter = 5, Attacker = 6, Bomber = 7 };
enum class MercenaryKind : uint8_t { Secretary = 1, Escort = 2, Lawyer = 3, Politician = 4 };
enum class HardMercenaryKind : uint8_t { Bodyguard = 1, Criminal = 2, Police = 3, SpecialPolice = 4, Soldier = 5,
                                         SpecialSoldier = 6, Agent = 7, CriminalVehicle = 8, PoliceVehicle = 9 };
// Who holds a unique catalogue item.
enum class Holder : uint8_t { Nobody = 0, Agency = 10, AgencyFromComputer = 11, Computer = 100 };
// The one signed code here that is a byte wide: Lost is -1 and the field in TGameState is an
// sbyte. Open is 0, so a fresh TGameState starts undecided.
enum class MissionResult : int8_t { Open = 0, Won = 1, Lost = -1 };
// MustLeave ends the day's attacks on the player early: RunAttacksOnPlayer clears Welcome and
// returns without trying the remaining groups.
enum class EncounterOutcome : uint8_t { None = 0, TurnedBack = 100, MustLeave = 101 };
// Values above 127 need an unsigned byte; in an sbyte 200 would read as -56 and match no result.
enum class BattleResult : uint8_t { None = 0, Avoided = 20, Lost = 200, Won = 210, EnemyRetreated = 220 };
enum class FinishMode : uint8_t { PaidOrCancelled = 1, Fought = 3, Avoided = 4 };
enum class RollMoment : uint8_t { InFlight = 50, OnArrival = 234 };
// Apart from Out, the last digit tells where the interception came (2 halfway, 3 late) and the
// tens digit what follows it (2 intercepted, 3 flying on, 4 turning back). So 33 is flying on
// after a late interception.
enum class FlightLeg : int { Out = 14, InterceptedHalfway = 22, InterceptedLate = 23, OnAfterHalfway = 32,
                             OnAfterLate = 33, BackFromHalfway = 42, BackFromLate = 43 };
// What a successful action did, for the mission-end test.
enum class MissionAct : uint8_t { None = 0, BankRobbed = 1, CoupDone = 2 };
// The number 5 has no goal, so a stored 5 equals none of these codes and a loop over 1 to 7 must
// allow for it.
enum class GoalType : uint8_t { Profit = 1, Eliminate = 2, Stations = 3, RobBank = 4, Deadline = 6, Coup = 7 };
enum class DialogCode : int32_t { UnitSale = 10, PlaneCargoInUse = 15, LastCargoPlane = 16, Repair = 20, About = 100,
                                  EnemyRetreated = 105, GroupMovesOn = 110, TurnLimit = 115, Defeat = 201,
                                  StationLost = 202 };
enum class CombatPhase : uint16_t { SetUp = 1000, Deploy = 1010, Fight = 1020 };
// The First and Last pairs are the ends of ranges: 102 has no name of its own but lies between
// GroupFirst and GroupLast, so such codes are tested with >= and <=. The codes from 301 on do not
// fit a byte, hence the 16-bit type.
enum class EncounterCode : uint16_t { Tax = 21, NotWelcomeOnDeparture = 31, Coup = 37, BankRobbery = 42, Ransom = 43,
                                      GroupOnArrival = 44, WeaponsFound = 45, NotWelcomeOnArrival = 46,
                                      Espionage = 47, Elimination = 48, Interception1 = 52, Interception2 = 53,
                                      Interception3 = 54, GroupFirst = 101, GroupLast = 104, StationFirst = 202,
                                      StationLast = 206, GroupAttackFirst = 301, GroupAttackLast = 304 };
// A sale of this many pieces sells the whole cargo entry.
inline constexpr uint8_t AllPieces = 250;

// Why a single action was refused; None when it was done. Never stored.
enum class Refusal : uint8_t { None, SoldOut, NotEnoughMoney, NoCargoSpace, CargoListFull, NothingToSell, NotInterested,
                               // Refusal has no IsStoredCode entry, so Stored and the comparisons
                               // with plain numbers do not accept it; it compares only with its
                               // own enumerators.
                               TooManyPlanes, NoUnitSlot, TooManyStations, NotAllowedAtStation };

// What a single action answers: done, or refused with the message the player is shown (empty for
// a refusal the game passes over in silence).
struct ActionAnswer {
  // A default answer therefore means done. A refusing action must set this field; filling in the
  // message alone still reads as success.
  Refusal refusal = Refusal::None;
  std::string message;
  // Looks at the code and not at the message, since a silent refusal has an empty message too.
  bool Done() const { return refusal == Refusal::None; }
};

// Enums are left out by default: one without a true entry below cannot be compared with a field by
// accident. A new stored code needs its entry here, ahead of the first use of StoredCode with it,
// because a specialization may not follow its template's first use.
template <typename E>
inline constexpr bool IsStoredCode = false;
template <> inline constexpr bool IsStoredCode<ItemCategory> = true;
template <> inline constexpr bool IsStoredCode<AirKind> = true;
template <> inline constexpr bool IsStoredCode<MercenaryKind> = true;
template <> inline constexpr bool IsStoredCode<HardMercenaryKind> = true;
template <> inline constexpr bool IsStoredCode<Holder> = true;
template <> inline constexpr bool IsStoredCode<MissionResult> = true;
template <> inline constexpr bool IsStoredCode<EncounterOutcome> = true;
template <> inline constexpr bool IsStoredCode<BattleResult> = true;
template <> inline constexpr bool IsStoredCode<FinishMode> = true;
template <> inline constexpr bool IsStoredCode<RollMoment> = true;
template <> inline constexpr bool IsStoredCode<FlightLeg> = true;
template <> inline constexpr bool IsStoredCode<MissionAct> = true;
template <> inline constexpr bool IsStoredCode<GoalType> = true;
template <> inline constexpr bool IsStoredCode<DialogCode> = true;
template <> inline constexpr bool IsStoredCode<CombatPhase> = true;
template <> inline constexpr bool IsStoredCode<EncounterCode> = true;

// The enum test comes first and settles the matter for plain integers.
template <typename E>
concept StoredCode = std::is_enum_v<E> && IsStoredCode<E>;

// The number a code is stored as.
template <StoredCode E>
constexpr std::underlying_type_t<E> Stored(E code) {
  // Keeps the sign and width of the code: Stored(MissionResult::Lost) is an int8_t of -1.
  return static_cast<std::underlying_type_t<E>>(code);
}

// A stored field compares with its code directly: `it.Category == ItemCategory::Document`.
template <std::integral T, StoredCode E>
constexpr bool operator==(T field, E code) {
  // Both sides are widened before comparing, so nothing is cut off or changes sign: a word of 300
  // is not mistaken for byte code 44, and an unsigned 255 is not equal to Lost (-1). C++20 derives
  // != and the reversed order, code first, from this one operator.
  return static_cast<int64_t>(field) == static_cast<int64_t>(Stored(code));
}
// Supplies <, <=, > and >= in either order, which the range codes need: 103 >= GroupFirst and 103
// <= GroupLast both hold. It does not supply ==, so the operator above has to stay.
template <std::integral T, StoredCode E>
constexpr std::strong_ordering operator<=>(T field, E code) {
  return static_cast<int64_t>(field) <=> static_cast<int64_t>(Stored(code));
}

// Cargo planes carry the agency's load and set its speed; they are never bought as cargo.
constexpr bool IsCargoPlane(uint8_t category, uint8_t kind) {
  // Both tests are needed: category 3 with kind 2 is a cargo plane, while category 5 with kind 2
  // is a Criminal.
  return category == ItemCategory::AirForce && kind == AirKind::CargoPlane;
}

// The stored numbers never change: saved games, the catalogue and the dialog texts depend on them.
static_assert(Stored(ItemCategory::None) == 0 && Stored(ItemCategory::SmallArms) == 1 &&
              Stored(ItemCategory::Army) == 2 && Stored(ItemCategory::AirForce) == 3 &&
              Stored(ItemCategory::Mercenary) == 4 &&
              Stored(ItemCategory::HardMercenary) == 5 && Stored(ItemCategory::MassDestruction) == 6 &&
              Stored(ItemCategory::Document) == 7);
// These checks stop the build when a listed number changes. A newly added enumerator goes
// unchecked until it is listed as well.
static_assert(Stored(AirKind::TransportHelicopter) == 1 && Stored(AirKind::CargoPlane) == 2 &&
              Stored(AirKind::Reconnaissance) == 3 && Stored(AirKind::AttackHelicopter) == 4 &&
              Stored(AirKind::Fighter) == 5 && Stored(AirKind::Attacker) == 6 && Stored(AirKind::Bomber) == 7);
static_assert(Stored(MercenaryKind::Secretary) == 1 && Stored(MercenaryKind::Escort) == 2 &&
              Stored(MercenaryKind::Lawyer) == 3 && Stored(MercenaryKind::Politician) == 4);
static_assert(Stored(HardMercenaryKind::Bodyguard) == 1 && Stored(HardMercenaryKind::Criminal) == 2 &&
              Stored(HardMercenaryKind::Police) == 3 && Stored(HardMercenaryKind::SpecialPolice) == 4 &&
              Stored(HardMercenaryKind::Soldier) == 5 && Stored(HardMercenaryKind::SpecialSoldier) == 6 &&
              Stored(HardMercenaryKind::Agent) == 7 && Stored(HardMercenaryKind::CriminalVehicle) == 8 &&
              Stored(HardMercenaryKind::PoliceVehicle) == 9);
// Agency and AgencyFromComputer are separate numbers, so a comparison with Holder::Agency alone
// does not match a field holding 11.
static_assert(Stored(Holder::Nobody) == 0 && Stored(Holder::Agency) == 10 && Stored(Holder::AgencyFromComputer) == 11 &&
              Stored(Holder::Computer) == 100);
static_assert(Stored(MissionResult::Open) == 0 && Stored(MissionResult::Won) == 1 && Stored(MissionResult::Lost) == -1);
static_assert(Stored(EncounterOutcome::None) == 0 && Stored(EncounterOutcome::TurnedBack) == 100 &&
              Stored(EncounterOutcome::MustLeave) == 101);
static_assert(Stored(BattleResult::None) == 0 && Stored(BattleResult::Avoided) == 20 &&
              Stored(BattleResult::Lost) == 200 &&
              Stored(BattleResult::Won) == 210 && Stored(BattleResult::EnemyRetreated) == 220);
static_assert(Stored(FinishMode::PaidOrCancelled) == 1 && Stored(FinishMode::Fought) == 3 &&
              Stored(FinishMode::Avoided) == 4);
static_assert(Stored(RollMoment::InFlight) == 50 && Stored(RollMoment::OnArrival) == 234);
static_assert(Stored(FlightLeg::Out) == 14 && Stored(FlightLeg::InterceptedHalfway) == 22 &&
              Stored(FlightLeg::InterceptedLate) == 23 && Stored(FlightLeg::OnAfterHalfway) == 32 &&
              Stored(FlightLeg::OnAfterLate) == 33 && Stored(FlightLeg::BackFromHalfway) == 42 &&
              Stored(FlightLeg::BackFromLate) == 43);
static_assert(Stored(MissionAct::None) == 0 && Stored(MissionAct::BankRobbed) == 1 &&
              Stored(MissionAct::CoupDone) == 2);
// Pins the gap at 5 too: closing it by moving Deadline or Coup down fails here.
static_assert(Stored(GoalType::Profit) == 1 && Stored(GoalType::Eliminate) == 2 && Stored(GoalType::Stations) == 3 &&
              Stored(GoalType::RobBank) == 4 && Stored(GoalType::Deadline) == 6 && Stored(GoalType::Coup) == 7);
static_assert(Stored(DialogCode::UnitSale) == 10 && Stored(DialogCode::PlaneCargoInUse) == 15 &&
              Stored(DialogCode::LastCargoPlane) == 16 && Stored(DialogCode::Repair) == 20 &&
              Stored(DialogCode::About) == 100 && Stored(DialogCode::EnemyRetreated) == 105 &&
              Stored(DialogCode::GroupMovesOn) == 110 && Stored(DialogCode::TurnLimit) == 115 &&
              Stored(DialogCode::Defeat) == 201 && Stored(DialogCode::StationLost) == 202);
static_assert(Stored(CombatPhase::SetUp) == 1000 && Stored(CombatPhase::Deploy) == 1010 &&
              Stored(CombatPhase::Fight) == 1020);
// The range ends matter as much as the single codes: moving GroupLast from 104 would change which
// unnamed codes count as inside the range.
static_assert(Stored(EncounterCode::Tax) == 21 && Stored(EncounterCode::NotWelcomeOnDeparture) == 31 &&
              Stored(EncounterCode::Coup) == 37 && Stored(EncounterCode::BankRobbery) == 42 &&
              Stored(EncounterCode::Ransom) == 43 && Stored(EncounterCode::GroupOnArrival) == 44 &&
              Stored(EncounterCode::WeaponsFound) == 45 && Stored(EncounterCode::NotWelcomeOnArrival) == 46 &&
              Stored(EncounterCode::Espionage) == 47 && Stored(EncounterCode::Elimination) == 48 &&
              Stored(EncounterCode::Interception1) == 52 && Stored(EncounterCode::Interception2) == 53 &&
              Stored(EncounterCode::Interception3) == 54 && Stored(EncounterCode::GroupFirst) == 101 &&
              Stored(EncounterCode::GroupLast) == 104 && Stored(EncounterCode::StationFirst) == 202 &&
              Stored(EncounterCode::StationLast) == 206 && Stored(EncounterCode::GroupAttackFirst) == 301 &&
              Stored(EncounterCode::GroupAttackLast) == 304);
// The widths of the fields they live in.
static_assert(sizeof(ItemCategory) == 1 && sizeof(AirKind) == 1 && sizeof(Holder) == 1 && sizeof(MissionResult) == 1 &&
              sizeof(EncounterOutcome) == 1 && sizeof(BattleResult) == 1 && sizeof(GoalType) == 1 &&
              sizeof(DialogCode) == 4 && sizeof(CombatPhase) == 2 && sizeof(EncounterCode) == 2);
// The size check cannot tell int8_t from uint8_t, as both take one byte, so the sign is checked on
// its own.
static_assert(std::is_signed_v<std::underlying_type_t<MissionResult>>);
