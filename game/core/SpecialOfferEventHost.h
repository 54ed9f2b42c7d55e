#pragma once

// The bus's host of SpecialOfferEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/core/EventHost.h"
#include "game/core/SpecialOfferEvent.h"

class SpecialOfferEventHost : public EventHost<SpecialOfferEvent> {
 public:
  explicit SpecialOfferEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
