#pragma once

// The event bus's own failure: a missing host, or a host whose invoker was
// left unset. Its messages are fixed texts that name the event type.

#include <exception>
#include <string>

#include "engine/core/Exceptions.h"

class EventsServerException : public engine::EngineException {
 public:
  EventsServerException() : engine::EngineException("The event bus failed") {}
  explicit EventsServerException(const std::string& message) : engine::EngineException(message) {}
  EventsServerException(const std::string& message, std::exception_ptr inner)
      : engine::EngineException(message), inner_(std::move(inner)) {}

  // The failure this one was raised because of, when there is one.
  const std::exception_ptr& inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};
