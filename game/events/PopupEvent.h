/*
 * Reports one step in a popup's life, with the popup's id and its row side by side, so that a
 * listener can use either.
 */
#pragma once

// A story popup is requested, shown or closed. `popupData` is the dictionary row itself.

#include <memory>
#include <string_view>
#include <tuple>

#include "game/data/DictTypes.h"
#include "game/events/GameEvent.h"

struct PopupEvent {
  enum class Actions : int { Request = 0, Show = 1, Close = 2 };

  Actions action{};
  int popupID = 0;
  // Null unless the raiser sets it, so check before use. The pointer shares the row, so a change
  // made through it is seen by every other holder.
  std::shared_ptr<DictTypes::Popups> popupData{};

  static constexpr std::string_view kEventName = "PopupEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"action", &PopupEvent::action},
                           EventField{"popupID", &PopupEvent::popupID},
                           EventField{"popupData", &PopupEvent::popupData});
  }

  friend constexpr std::string_view EnumText(Actions value) {
    switch (value) {
      case Actions::Request:
        return "Request";
      case Actions::Show:
        return "Show";
      case Actions::Close:
        return "Close";
    }
    return {};
  }
};
