#pragma once

// A broken bridge asks for its materials, or has been restored.
// `bridgeComponents` is the bridge's own list: the restore window changes its spent amounts.

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/events/BridgeComponents.h"
#include "game/events/GameEvent.h"

struct BridgeEvent {
  enum class Status : int { IWantABridge = 0, BridgeCompleted = 1, Fail = 2 };

  std::shared_ptr<std::vector<BridgeComponents>> bridgeComponents{};
  engine::Ref<engine::GameObject> bridge{};
  Status status{};

  static constexpr std::string_view kEventName = "BridgeEvent";
  static constexpr auto EventFields() {
    return std::make_tuple(EventField{"bridgeComponents", &BridgeEvent::bridgeComponents},
                           EventField{"bridge", &BridgeEvent::bridge},
                           EventField{"status", &BridgeEvent::status});
  }

  friend constexpr std::string_view EnumText(Status value) {
    switch (value) {
      case Status::IWantABridge:
        return "IWantABridge";
      case Status::BridgeCompleted:
        return "BridgeCompleted";
      case Status::Fail:
        return "Fail";
    }
    return {};
  }
};
