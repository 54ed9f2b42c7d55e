/*
 * Carries many different happenings in one record type, told apart by status. The bus selects
 * listeners by type alone, so each HeroEvent listener hears them all and has to test status before
 * it reads the other fields. EventFields and EnumText serve to turn the record into text.
 */
#pragma once

// The player's and the world's main happenings; which fields matter depends on `status`.

#include <string>
#include <string_view>
#include <tuple>

#include "game/events/GameEvent.h"

struct HeroEvent {
  enum class Status : int {
    Ready = 0,
    Died = 1,
    Killer = 2,
    GetMoney = 3,
    GetItem = 4,
    GetLevel = 5,
    GetGold = 6,
    GetWood = 7,
    RestoreBuilding = 8,
    RaidEnded = 9,
    BarrelExplode = 10
  };

  // Designated initialisers must follow declaration order, so moving a member breaks raisers that
  // name several fields.
  Status status{};
  int victimID = 0;
  std::string invokerName{};
  int value = 0;
  bool isPlayer = false;
  int buildingID = 0;
  int money = 0;
  int exp = 0;
  int raidTime = 0;
  int killedEnemies = 0;
  int wastedHP = 0;

  static constexpr std::string_view kEventName = "HeroEvent";
  // The list is kept by hand: a member added above but not here still reaches listeners, yet is
  // silently absent from the trace.
  static constexpr auto EventFields() {
    return std::make_tuple(
        EventField{"status", &HeroEvent::status}, EventField{"victimID", &HeroEvent::victimID},
        EventField{"invokerName", &HeroEvent::invokerName}, EventField{"value", &HeroEvent::value},
        EventField{"isPlayer", &HeroEvent::isPlayer},
        EventField{"buildingID", &HeroEvent::buildingID}, EventField{"money", &HeroEvent::money},
        EventField{"exp", &HeroEvent::exp}, EventField{"raidTime", &HeroEvent::raidTime},
        EventField{"killedEnemies", &HeroEvent::killedEnemies},
        EventField{"wastedHP", &HeroEvent::wastedHP});
  }

  // The missing default label lets a compiler warn when a new enumerator has no case.
  friend constexpr std::string_view EnumText(Status value) {
    switch (value) {
      case Status::Ready:
        return "Ready";
      case Status::Died:
        return "Died";
      case Status::Killer:
        return "Killer";
      case Status::GetMoney:
        return "GetMoney";
      case Status::GetItem:
        return "GetItem";
      case Status::GetLevel:
        return "GetLevel";
      case Status::GetGold:
        return "GetGold";
      case Status::GetWood:
        return "GetWood";
      case Status::RestoreBuilding:
        return "RestoreBuilding";
      case Status::RaidEnded:
        return "RaidEnded";
      case Status::BarrelExplode:
        return "BarrelExplode";
    }
    // Reached only by a number cast to Status that has no enumerator, such as 11; the text is then
    // empty.
    return {};
  }
};
