// A trip: interception, the flight, arrival with its market and encounters, and the end of day.
#include "world/Travel.h"

#include <cmath>

#include "combat/Encounters.h"
#include "game/GameClock.h"
#include "game/Rounding.h"
#include "world/DayEnd.h"
#include "world/Market.h"
#include "state/Codes.h"

namespace {

// Any other MissionResult value counts as a mission still running.
bool MissionDecided(const Campaign& c) {
  return c.game.MissionResult == MissionResult::Won || c.game.MissionResult == MissionResult::Lost;
}

// The 0 stored in Welcome lasts until the next take-off in TravelTo sets it back to 1; until then
// TravelTo reports MustLeave for the trip.
void LeaveCountry(Campaign& c, GameView& v) {
  c.game.Welcome = 0;
  v.LeaveStateChanged();
}

}  // namespace

TripEnd TravelTo(Campaign& c, GameView& v, Chance& chance, byte destination) {
  const byte here = c.game.CurrentCountry;
  const byte dayBefore = static_cast<byte>(c.game.Day & 0xFF);
  // Cleared first because a flight without a battle never sets it, and a TurnedBack kept from an
  // earlier trip would skip the arrival below.
  c.game.EncounterOutcome = Stored(EncounterOutcome::None);
  const byte code = chance.TravelAttack(c, Stored(RollMoment::InFlight), here, destination);
  // The whole flight in minutes: 0 days, 10 hours and 0 minutes give 600, the figure used in the
  // examples below.
  const word t = static_cast<word>(c.game.FlightDays * 1440 + c.game.FlightHours * 60 + c.game.FlightMinutes);

  using enum FlightLeg;
  int tag = Stored(Out);
  word minutes = t;
  if (code == EncounterCode::Interception1) {
    tag = Stored(InterceptedHalfway);
    // Only the part flown before the battle goes on the clock here, 300 of 600 minutes; the rest
    // follows once the outcome is known.
    minutes = t / 2;
  } else if (code == EncounterCode::Interception2 || code == EncounterCode::Interception3) {
    tag = Stored(InterceptedLate);
    minutes = static_cast<word>(9 * (t / 10));
  }
  AdvanceClock(c, 0, 0, minutes);
  // Taking off ends the state in which the agency must leave, also for a trip that turns back.
  c.game.Welcome = 1;
  v.LeaveStateChanged();
  v.ShowFlight(tag);
  v.ShowClock();

  bool lost = false;
  if (code != 0) {
    v.RunBattle();
    if (c.game.MissionResult == MissionResult::Lost) {
      // A lost battle skips the second leg and the arrival, but still reaches the EndMission call
      // below.
      lost = true;
    } else {
      const bool back = c.game.EncounterOutcome == EncounterOutcome::TurnedBack;
      if (code == EncounterCode::Interception1) {
        tag = Stored(back ? BackFromHalfway : OnAfterHalfway);
        minutes = t / 2;
      } else {
        tag = Stored(back ? BackFromLate : OnAfterLate);
        // Turning back late repeats the nine tenths already flown, 540 + 540 minutes for a flight
        // of 600, while going on adds the last tenth, 540 + 60. The division drops the remainder,
        // so a flight of 125 counts as 108 + 12.
        minutes = back ? static_cast<word>(9 * (t / 10)) : static_cast<word>(t / 10);
      }
      AdvanceClock(c, 0, 0, minutes);
      v.ShowFlight(tag);
    }
  }

  if (!lost) {
    v.FlightOver();

    if (c.game.EncounterOutcome != EncounterOutcome::TurnedBack) ArriveIn(c, v, chance, destination);
  }

  if (MissionDecided(c)) {
    v.EndMission();
    return TripEnd::MissionDecided;
  }
  // The subtraction wraps in a byte, so it holds across a multiple of 256: from day 255 to day 257
  // it is 1 - 255, stored as 2.
  c.game.DaysPassed = static_cast<byte>((c.game.Day & 0xFF) - dayBefore);
  if (c.game.DaysPassed != 0) EndOfDay(c, v, chance);
  if (MissionDecided(c)) return TripEnd::MissionDecided;
  // ArriveIn sets CurrentCountry, so after a turn back it still names the country of departure.
  if (c.game.CurrentCountry != destination) return TripEnd::TurnedBack;
  return c.game.Welcome == 0 ? TripEnd::MustLeave : TripEnd::Arrived;
}

void ArriveIn(Campaign& c, GameView& v, Chance& chance, byte destination) {
  // Must come before BuildCountryMarket, which builds the offers for the current country.
  c.game.CurrentCountry = destination;
  v.Arrived(destination);
  BuildCountryMarket(c);
  v.CountryShown(destination);
  const byte code = chance.TravelAttack(c, Stored(RollMoment::OnArrival), destination, destination);
  if (code != 0) {
    v.RunBattle();
    // Ending the mission is left to TravelTo, which tests for it after this returns.
    if (c.game.MissionResult == MissionResult::Lost) return;
    if (c.game.EncounterOutcome == EncounterOutcome::MustLeave) {
      LeaveCountry(c, v);
      return;
    }
  }
  for (int i = 1; i <= MaxEnemyGroups; ++i) {
    if (c.enemyGroups[i].Leader == 0 || c.enemyGroups[i].Country != destination) continue;
    // Only the first group standing in the country is met on this arrival.
    if (SetUpEncounter(c, 44, destination, static_cast<uint8_t>(i)) != 0) {
      v.RunBattle();
      if (!MissionDecided(c) && c.game.EncounterOutcome == EncounterOutcome::MustLeave) LeaveCountry(c, v);
    }
    // Reached even when SetUpEncounter returned 0, so a group that brings no battle still uses up
    // the arrival's one meeting.
    break;
  }
}

CoupCheck CanStartCoup(const Campaign& c) {
  const int here = c.game.CurrentCountry;
  // The range test guards the index: CurrentCountry is 0 in a cleared world, and the coup is then
  // allowed.
  if (here >= 1 && here <= MaxCountries && c.countries[here].StationType >= 5)
    return {false, "You can`t have coup in " + c.countries[here].Name.Str() + ". Agency already has Base here."};
  return {true, ""};
}

ActionEnd StartCountryAction(Campaign& c, GameView& v, byte code) {
  ActionEnd end;
  const byte here = c.game.CurrentCountry;
  // Only "Yes" to the briefing starts a coup, a theft or an elimination; the bank asks nothing.
  if ((code == 37 || code == 47 || code == 48) && !v.AskBriefing(code, here)) return end;
  end.started = true;
  SetUpEncounter(c, code, here, here);
  v.RunBattle();
  v.WorldChanged();
  // The results are copied into end before EndMission runs, so the caller gets them even if the
  // world is cleared there.
  end.outcome = c.game.EncounterOutcome;
  if (c.game.EncounterOutcome == EncounterOutcome::MustLeave && c.game.TutorialMode == 0) LeaveCountry(c, v);
  end.missionDecided = MissionDecided(c);
  if (end.missionDecided) v.EndMission();
  return end;
}

int32_t CountryDistance(const Campaign& c, byte a, byte b) {
  if (a < 1 || a > MaxCountries || b < 1 || b > MaxCountries) return 0;
  int ax = static_cast<word>(c.countries[a].WorldX), ay = static_cast<word>(c.countries[a].WorldY);
  int bx = static_cast<word>(c.countries[b].WorldX), by = static_cast<word>(c.countries[b].WorldY);
  // Country 26 reaches across both maps: towards Europe it is measured from its European end.
  if (a == 26 && c.countries[b].Continent == 1) {
    ax = 408;
    ay = 151;
  }
  if (b == 26 && c.countries[a].Continent == 1) {
    bx = 408;
    by = 151;
  }
  // Coordinates are read as 16-bit unsigned, so a difference can reach 65535 and its square needs
  // 64 bits.
  const int64_t dx = ax - bx, dy = ay - by;
  // Rounded to whole pixels before scaling, so distances are multiples of 32: offsets 3 and 4 give
  // 5 pixels, 160 miles.
  return RoundHalfEven(std::sqrt(static_cast<double>(dx * dx + dy * dy))) * 32;
}
