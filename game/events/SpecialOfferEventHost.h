#pragma once

// The bus's host of SpecialOfferEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/SpecialOfferEvent.h"

class SpecialOfferEventHost : public EventHost<SpecialOfferEvent> {
 public:
  explicit SpecialOfferEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
