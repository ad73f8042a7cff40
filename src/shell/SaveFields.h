// The saved game's field table: for each section's record, where each field of the campaign sits,
// how it is stored and what range a file may hold for it. The writer and the reader walk the same rows.
#pragma once

#include <variant>
#include <vector>

#include "game/GameState.h"

// How a field is stored: as a number of the record (a signed byte either sign-extended or as its
// unsigned value; a catalogue id checked against the catalogue), or as one of its texts or flags.
enum class SaveKind : byte { Int, Word, Byte, SByte, RawSByte, Item, Text1, Text2, Flag1, Flag2 };

// The largest value a file may hold for a byte or word field; what is not limited takes the width's.
enum class SaveRange : byte { Width, Countries, Scenarios, Stations, Catalogue, Fixed };

using SaveFieldRef = std::variant<int32_t*, word*, byte*, sbyte*, ShortString<18>*>;

template <class Rec>
struct SaveField {
  int slot;  // the record's number 0..18 (offset by the entry's place where a record holds several)
  SaveKind kind;
  SaveFieldRef (*at)(Rec&, int index);
  int index = 0;  // handed to at: the element of an array field
  SaveRange range = SaveRange::Width;
  int highest = 0;  // the limit of SaveRange::Fixed
};

// One row of each of the sections, in the order of the file.
const std::vector<SaveField<TGameState>>& RunningGameFields();
const std::vector<SaveField<TGameState>>& MissionFields();  // the title and the goal's checks are code
const std::vector<SaveField<TCountry>>& CountryFields();
const std::vector<SaveField<TAgencyUnit>>& UnitFields();
const std::vector<SaveField<TItem>>& CargoEntryFields();  // after its id, which is code; 4 entries a record
const std::vector<SaveField<TStation>>& StationFields();
const std::vector<SaveField<TEnemyGroup>>& EnemyGroupFields();
const std::vector<SaveField<TItem>>& CatalogueFields();
const std::vector<SaveField<TMissionLogEntry>>& LogEntryFields();  // 9 entries a record
