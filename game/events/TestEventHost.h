#pragma once

// The bus's host of TestEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/TestEvent.h"

class TestEventHost : public EventHost<TestEvent> {
 public:
  explicit TestEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
