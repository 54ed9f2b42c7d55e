#pragma once

// The bus's host of SampleEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/SampleEvent.h"

class SampleEventHost : public EventHost<SampleEvent> {
 public:
  explicit SampleEventHost(std::string invokerSource = {}) : EventHost(std::move(invokerSource)) {}
};
