/*
 * Reports a change in a task's state to every TargetEvent listener, giving the task's id and its
 * row.
 */
#pragma once

// A task was added or completed. `targetData` is the dictionary row itself.

#include <memory>
#include <string_view>
#include <tuple>

#include "game/data/DictTypes.h"
#include "game/events/GameEvent.h"

struct TargetEvent {
  enum class Status : int { New = 0, Completed = 1 };

  // Defaults to New, so a raiser reporting a completed task must set it.
  Status status{};
  int targetID = 0;
  // May be null when the raiser gives only the id; the trace then prints an empty value for it.
  std::shared_ptr<DictTypes::Targets> targetData{};

  static constexpr std::string_view kEventName = "TargetEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"status", &TargetEvent::status},
                           EventField{"targetID", &TargetEvent::targetID},
                           EventField{"targetData", &TargetEvent::targetData});
  }

  friend constexpr std::string_view EnumText(Status value) {
    switch (value) {
      case Status::New:
        return "New";
      case Status::Completed:
        return "Completed";
    }
    return {};
  }
};
