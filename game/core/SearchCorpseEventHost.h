#pragma once

// The bus's host of SearchCorpseEvent: owns its listeners.

#include <string>
#include <utility>

#include "game/core/EventHost.h"
#include "game/core/SearchCorpseEvent.h"

class SearchCorpseEventHost : public EventHost<SearchCorpseEvent> {
 public:
  explicit SearchCorpseEventHost(std::string invokerSource = {})
      : EventHost(std::move(invokerSource)) {}
};
