#pragma once

// The bus's host of PopupEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/PopupEvent.h"

class PopupEventHost : public EventHost<PopupEvent> {
 public:
  explicit PopupEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
