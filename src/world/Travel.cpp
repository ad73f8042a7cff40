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

bool MissionDecided() { return Game.MissionResult == MissionResult::Won || Game.MissionResult == MissionResult::Lost; }

void LeaveCountry(GameView& v) {
  Game.Welcome = 0;
  v.LeaveStateChanged();
}

}  // namespace

TripEnd TravelTo(GameView& v, Chance& chance, byte destination) {
  const byte here = Game.CurrentCountry;
  const byte dayBefore = static_cast<byte>(Game.Day & 0xFF);
  Game.EncounterOutcome = Stored(EncounterOutcome::None);
  const byte code = chance.TravelAttack(Live, Stored(RollMoment::InFlight), here, destination);
  const word t = static_cast<word>(Game.FlightDays * 1440 + Game.FlightHours * 60 + Game.FlightMinutes);

  using enum FlightLeg;
  int tag = Stored(Out);
  word minutes = t;
  if (code == EncounterCode::Interception1) {
    tag = Stored(InterceptedHalfway);
    minutes = t / 2;
  } else if (code == EncounterCode::Interception2 || code == EncounterCode::Interception3) {
    tag = Stored(InterceptedLate);
    minutes = static_cast<word>(9 * (t / 10));
  }
  AdvanceClock(Live, 0, 0, minutes);
  // Taking off ends the state in which the agency must leave, also for a trip that turns back.
  Game.Welcome = 1;
  v.LeaveStateChanged();
  v.ShowFlight(tag);
  v.ShowClock();

  bool lost = false;
  if (code != 0) {
    v.RunBattle();
    if (Game.MissionResult == MissionResult::Lost) {
      lost = true;
    } else {
      const bool back = Game.EncounterOutcome == EncounterOutcome::TurnedBack;
      if (code == EncounterCode::Interception1) {
        tag = Stored(back ? BackFromHalfway : OnAfterHalfway);
        minutes = t / 2;
      } else {
        tag = Stored(back ? BackFromLate : OnAfterLate);
        minutes = back ? static_cast<word>(9 * (t / 10)) : static_cast<word>(t / 10);
      }
      AdvanceClock(Live, 0, 0, minutes);
      v.ShowFlight(tag);
    }
  }

  if (!lost) {
    v.FlightOver();

    if (Game.EncounterOutcome != EncounterOutcome::TurnedBack) ArriveIn(v, chance, destination);
  }

  if (MissionDecided()) {
    v.EndMission();
    return TripEnd::MissionDecided;
  }
  Game.DaysPassed = static_cast<byte>((Game.Day & 0xFF) - dayBefore);
  if (Game.DaysPassed != 0) EndOfDay(v, chance);
  if (MissionDecided()) return TripEnd::MissionDecided;
  if (Game.CurrentCountry != destination) return TripEnd::TurnedBack;
  return Game.Welcome == 0 ? TripEnd::MustLeave : TripEnd::Arrived;
}

void ArriveIn(GameView& v, Chance& chance, byte destination) {
  Game.CurrentCountry = destination;
  v.Arrived(destination);
  BuildCountryMarket();
  v.CountryShown(destination);
  const byte code = chance.TravelAttack(Live, Stored(RollMoment::OnArrival), destination, destination);
  if (code != 0) {
    v.RunBattle();
    if (Game.MissionResult == MissionResult::Lost) return;
    if (Game.EncounterOutcome == EncounterOutcome::MustLeave) {
      LeaveCountry(v);
      return;
    }
  }
  for (int i = 1; i <= MaxEnemyGroups; ++i) {
    if (EnemyGroups[i].Leader == 0 || EnemyGroups[i].Country != destination) continue;
    // Only the first group standing in the country is met on this arrival.
    if (SetUpEncounter(Live, 44, destination, static_cast<uint8_t>(i)) != 0) {
      v.RunBattle();
      if (!MissionDecided() && Game.EncounterOutcome == EncounterOutcome::MustLeave) LeaveCountry(v);
    }
    break;
  }
}

CoupCheck CanStartCoup() {
  const int here = Game.CurrentCountry;
  if (here >= 1 && here <= MaxCountries && Countries[here].StationType >= 5)
    return {false, "You can`t have coup in " + Countries[here].Name.Str() + ". Agency already has Base here."};
  return {true, ""};
}

ActionEnd StartCountryAction(GameView& v, byte code) {
  ActionEnd end;
  const byte here = Game.CurrentCountry;
  // Only "Yes" to the briefing starts a coup, a theft or an elimination; the bank asks nothing.
  if ((code == 37 || code == 47 || code == 48) && !v.AskBriefing(code, here)) return end;
  end.started = true;
  SetUpEncounter(Live, code, here, here);
  v.RunBattle();
  v.WorldChanged();
  end.outcome = Game.EncounterOutcome;
  if (Game.EncounterOutcome == EncounterOutcome::MustLeave && Game.TutorialMode == 0) LeaveCountry(v);
  end.missionDecided = MissionDecided();
  if (end.missionDecided) v.EndMission();
  return end;
}

int32_t CountryDistance(byte a, byte b) {
  if (a < 1 || a > MaxCountries || b < 1 || b > MaxCountries) return 0;
  int ax = static_cast<word>(Countries[a].WorldX), ay = static_cast<word>(Countries[a].WorldY);
  int bx = static_cast<word>(Countries[b].WorldX), by = static_cast<word>(Countries[b].WorldY);
  // Country 26 reaches across both maps: towards Europe it is measured from its European end.
  if (a == 26 && Countries[b].Continent == 1) {
    ax = 408;
    ay = 151;
  }
  if (b == 26 && Countries[a].Continent == 1) {
    bx = 408;
    by = 151;
  }
  const int64_t dx = ax - bx, dy = ay - by;
  return RoundHalfEven(std::sqrt(static_cast<double>(dx * dx + dy * dy))) * 32;
}
