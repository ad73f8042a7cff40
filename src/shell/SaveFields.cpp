// The saved game's field table: for each section's record, where each field of the campaign sits,
// how it is stored and what range a file may hold for it. The writer and the reader walk the same rows.
#include "shell/SaveFields.h"

namespace {

// Recovers the record type from a pointer to member, so a row can name just the field. The primary
// template has no body, so an argument that is not a pointer to member fails to compile.
template <class>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
  using Rec = R;
};

// A plain field, and an element of an array field.
template <auto M>
SaveFieldRef Member(typename MemberOf<decltype(M)>::Rec& r, int) {
  // The field's own type picks the alternative of SaveFieldRef. The row's kind must agree with it:
  // Put and Take call std::get by kind, which throws on a mismatch. The unused int keeps the
  // signature that SaveField::at needs.
  return &(r.*M);
}
// The index is used as it stands, without a shift, so a row with index 2 reaches element [2].
template <auto M>
SaveFieldRef Element(typename MemberOf<decltype(M)>::Rec& r, int i) {
  return &(r.*M)[i];
}

using K = SaveKind;
using R = SaveRange;

}  // namespace

// Slots are explicit, so the order of the rows does not fix the file's layout, but changing a slot
// or kind makes existing files read differently. Number 2 has no row and stays 0 from
// ClearSaveRecord. Text and flag rows carry slot 0 only as a filler, since their kind alone
// chooses the place. A CurrentCountry of 0 passes the range here and is refused by ReadInto.
const std::vector<SaveField<TGameState>>& RunningGameFields() {
  using G = TGameState;
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<SaveField<G>> rows{
      {0, K::Word, Member<&G::CombatPhase>},
      {1, K::Byte, Member<&G::CurrentCountry>, 0, R::Countries},
      {3, K::Byte, Member<&G::MapView>},
      {4, K::Int, Member<&G::Cash>},
      {5, K::Int, Member<&G::MaxCargo>},
      {6, K::Int, Member<&G::FreeCargo>},
      {7, K::Word, Member<&G::Speed>},
      {8, K::Word, Element<&G::Reserved1>, 1},
      {9, K::Word, Element<&G::Reserved1>, 2},
      {10, K::Word, Element<&G::Reserved1>, 3},
      {11, K::Byte, Member<&G::CountryCount>},
      {12, K::Word, Member<&G::Day>},
      {13, K::Byte, Member<&G::Hour>},
      {14, K::Byte, Member<&G::Minute>},
      {15, K::Int, Member<&G::StartingCapital>},
      {16, K::Byte, Member<&G::DaysPassed>},
      {17, K::Byte, Member<&G::BriefingVariant>},  // 0 in files that do not keep it, as after a reset
      {0, K::Text1, Member<&G::PlayerName>},
      {0, K::Text2, Member<&G::AgencyName>},
      {0, K::Flag2, Member<&G::Welcome>},
  };
  return rows;
}

// The two texts have no row because ScenarioName is split across them by the callers. GoalTarget
// gets only the widest limit here; ReadInto narrows it by goal type once the whole record is
// taken.
const std::vector<SaveField<TGameState>>& MissionFields() {
  using G = TGameState;
  static const std::vector<SaveField<G>> rows{
      {0, K::Byte, Member<&G::MapMode>},
      {1, K::Byte, Member<&G::FlightDays>},
      {2, K::Byte, Member<&G::FlightHours>},
      {3, K::Byte, Member<&G::FlightMinutes>},
      {4, K::Byte, Member<&G::Reserved2>},
      {5, K::Int, Member<&G::DialogCode>},
      {6, K::Int, Member<&G::DialogArg1>},
      {7, K::Int, Member<&G::DialogArg2>},
      {8, K::Int, Member<&G::Reserved3>},
      {9, K::Byte, Member<&G::Reserved4>},
      {10, K::Byte, Member<&G::Difficulty>},
      {11, K::Byte, Member<&G::GoalType>, 0, R::Fixed, 7},
      {12, K::SByte, Member<&G::MissionResult>},
      {13, K::Word, Member<&G::GoalTarget>, 0, R::Catalogue},
      {14, K::Word, Member<&G::GoalAmount>},
      {15, K::Word, Member<&G::DeadlineDay>},
      {16, K::Byte, Member<&G::EncounterOutcome>},
      {17, K::SByte, Member<&G::RelationBias>},
      {18, K::Byte, Member<&G::ScenarioIndex>, 0, R::Scenarios},
      {0, K::Flag1, Member<&G::DebugMessages>},
  };
  return rows;
}

// Relation is written sign-extended, so -30 is stored as -30; the reader keeps the low byte and
// would also take 226 as -30.
const std::vector<SaveField<TCountry>>& CountryFields() {
  using C = TCountry;
  static const std::vector<SaveField<C>> rows{
      {0, K::Byte, Member<&C::Status>, 0, R::Fixed, 5},
      {1, K::Word, Member<&C::StatusDay>},
      {2, K::Byte, Member<&C::StationIndex>, 0, R::Stations},
      {3, K::Byte, Member<&C::StationType>, 0, R::Fixed, 5},
      {4, K::SByte, Member<&C::Relation>},
      {5, K::SByte, Member<&C::PriceDrift>},
      {6, K::Byte, Member<&C::Opponent>, 0, R::Countries},
      {0, K::Flag1, Member<&C::StatusAllowed>},
  };
  return rows;
}

// Skills are stored as their unsigned byte: -5 goes out as 251 and comes back as -5.
const std::vector<SaveField<TAgencyUnit>>& UnitFields() {
  using U = TAgencyUnit;
  static const std::vector<SaveField<U>> rows{
      {0, K::Word, Member<&U::Reserved1>},
      {1, K::Item, Member<&U::Item>},
      {2, K::RawSByte, Element<&U::Skills>, 1},
      {3, K::RawSByte, Element<&U::Skills>, 2},
      {4, K::RawSByte, Element<&U::Skills>, 3},
      {5, K::RawSByte, Element<&U::Skills>, 4},
      {6, K::RawSByte, Element<&U::Skills>, 5},
      {7, K::Byte, Member<&U::Reserved2>},
      {8, K::Byte, Member<&U::Category>, 0, R::Fixed, 10},
      {9, K::Byte, Member<&U::Kind>, 0, R::Fixed, 10},
      {10, K::Byte, Member<&U::Location>, 0, R::Countries},
      {11, K::Word, Member<&U::Experience>},
      {12, K::Byte, Member<&U::Rank>},
      {13, K::Byte, Member<&U::CargoCapacity>},
      {14, K::Int, Member<&U::Value>},
  };
  return rows;
}

// Slots start at 1 because the id sits at the entry's base. With base 4 * k, the third entry (k =
// 2) has its id in 8 and these fields in 9 to 11. The reader copies the catalogue item before
// taking these rows; the other way round, the catalogue's prices would overwrite the saved ones.
const std::vector<SaveField<TItem>>& CargoEntryFields() {
  static const std::vector<SaveField<TItem>> rows{
      {1, K::Int, Member<&TItem::Price>},
      {2, K::Int, Member<&TItem::OfferPrice>},
      {3, K::Byte, Member<&TItem::Quantity>},
  };
  return rows;
}

const std::vector<SaveField<TStation>>& StationFields() {
  using S = TStation;
  static const std::vector<SaveField<S>> rows = [] {
    std::vector<SaveField<S>> r{
        {0, K::Byte, Member<&S::Country>, 0, R::Countries},
        {1, K::Byte, Member<&S::Type>, 0, R::Fixed, 5},
        {2, K::Byte, Member<&S::Reserved>},
    };
    for (int t = 1; t <= 5; ++t) {
      // The two arrays fill separate runs: BaseDefence takes numbers 3 to 7 and Defence 8 to 12.
      r.push_back({2 + t, K::Byte, Element<&S::BaseDefence>, t});
      r.push_back({7 + t, K::Byte, Element<&S::Defence>, t});
    }
    return r;
  }();
  return rows;
}

const std::vector<SaveField<TEnemyGroup>>& EnemyGroupFields() {
  using E = TEnemyGroup;
  static const std::vector<SaveField<E>> rows = [] {
    std::vector<SaveField<E>> r{
        {0, K::Byte, Member<&E::Code>},
        {1, K::Item, Member<&E::Leader>},
        {2, K::Byte, Member<&E::Country>},
        {0, K::Flag1, Member<&E::Aggressive>},
    };
    // Each of the three rows takes five numbers.
    for (int row = 1; row <= 3; ++row) {
      // Element cannot reach a field inside an array's element, so these rows use lambdas. They
      // must capture nothing to convert to the plain function pointer in SaveField; the row number
      // arrives through index instead. Row 1 takes numbers 3 to 7, row 2 takes 8 to 12 and row 3
      // takes 13 to 17.
      r.push_back({5 * row - 2, K::Byte, [](E& g, int i) -> SaveFieldRef { return &g.Rows[i].Count; }, row});
      r.push_back({5 * row - 1, K::Byte, [](E& g, int i) -> SaveFieldRef { return &g.Rows[i].Category; }, row,
                   R::Fixed, 10});
      r.push_back({5 * row, K::Byte, [](E& g, int i) -> SaveFieldRef { return &g.Rows[i].Kind; }, row, R::Fixed, 10});
      r.push_back({5 * row + 1, K::Byte, [](E& g, int i) -> SaveFieldRef { return &g.Rows[i].Reserved; }, row});
      r.push_back({5 * row + 2, K::Item, [](E& g, int i) -> SaveFieldRef { return &g.Rows[i].Item; }, row});
    }
    // 18 is the record's last number, so an enemy group has no room for another numeric field.
    r.push_back({18, K::Byte, Member<&E::HomeArea>});
    return r;
  }();
  return rows;
}

// The record does not hold its catalogue id. Writer and reader both skip unused ids and pair
// records with entries by order alone.
const std::vector<SaveField<TItem>>& CatalogueFields() {
  static const std::vector<SaveField<TItem>> rows{
      {0, K::Byte, Element<&TItem::Producers>, 1, R::Countries},
      {1, K::Byte, Element<&TItem::Producers>, 2, R::Countries},
      {2, K::Byte, Element<&TItem::Producers>, 3, R::Countries},
      {3, K::Byte, Element<&TItem::Producers>, 4, R::Countries},
      {4, K::Byte, Element<&TItem::Producers>, 5, R::Countries},
      {5, K::Byte, Member<&TItem::Holder>},
      {0, K::Flag1, Member<&TItem::Unique>},
  };
  return rows;
}

// With base 2 * k, nine entries fill numbers 0 to 17. Value has no range here because entry 0
// holds the log's count, and ReadInto checks the others only up to that count.
const std::vector<SaveField<TMissionLogEntry>>& LogEntryFields() {
  using L = TMissionLogEntry;
  static const std::vector<SaveField<L>> rows{
      {0, K::Byte, Member<&L::Kind>},
      {1, K::Word, Member<&L::Value>},
  };
  return rows;
}
