// Exception types of the engine. Framework failures throw these with fixed
// messages; the world's guard catches and logs them around every callback.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class EngineException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A keyed lookup that requires the key to be present did not find it.
class KeyNotFoundException : public EngineException {
 public:
  explicit KeyNotFoundException(const std::string& key)
      : EngineException("The given key '" + key + "' was not present in the dictionary.") {}
};

// An operation was asked of the engine that it cannot carry out (a second
// transform, a parent loop, a destroyed object used as a source, ...).
class InvalidOperationException : public EngineException {
 public:
  using EngineException::EngineException;
};

}  // namespace engine
