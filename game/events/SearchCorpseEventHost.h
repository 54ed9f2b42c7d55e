#pragma once

// The bus's host of SearchCorpseEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/events/EventHost.h"
#include "game/events/SearchCorpseEvent.h"

class SearchCorpseEventHost : public EventHost<SearchCorpseEvent> {
 public:
  explicit SearchCorpseEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
