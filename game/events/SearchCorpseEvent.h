/*
 * Follows a search through its stages with one record type; status says which stage was reached,
 * and the other fields carry the searched object, the loot and the search's settings.
 */
#pragma once

// The search of a body, chest or note; `lootItems` holds the loot rows themselves.

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/MetricsTypes.h"
#include "game/events/GameEvent.h"

struct SearchCorpseEvent {
  enum class Status : int {
    StartSearch = 0,
    EndSearch = 1,
    ShowWindow = 2,
    CancelSearch = 3,
    EndReading = 4
  };

  Status status{};
  engine::Ref<engine::GameObject> gameObject{};
  // Copying the event copies this list but not the rows, which stay shared through their pointers.
  // The trace gives the number of entries, so three rows print as List(3), even if some pointers
  // are null.
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> lootItems{};
  // Unlike the other numbers here this does not default to 0, so a raiser that wants no search
  // time has to say so.
  int searchTime = 3;
  bool genericSearch = false;

  static constexpr std::string_view kEventName = "SearchCorpseEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"status", &SearchCorpseEvent::status},
                           EventField{"gameObject", &SearchCorpseEvent::gameObject},
                           EventField{"lootItems", &SearchCorpseEvent::lootItems},
                           EventField{"searchTime", &SearchCorpseEvent::searchTime},
                           EventField{"genericSearch", &SearchCorpseEvent::genericSearch});
  }

  friend constexpr std::string_view EnumText(Status value) {
    switch (value) {
      case Status::StartSearch:
        return "StartSearch";
      case Status::EndSearch:
        return "EndSearch";
      case Status::ShowWindow:
        return "ShowWindow";
      case Status::CancelSearch:
        return "CancelSearch";
      case Status::EndReading:
        return "EndReading";
    }
    return {};
  }
};
