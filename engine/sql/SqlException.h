#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Failures of the record layer itself (a type that was never registered, a
// record type without an id column). Errors of SQLite pass through as the
// wrapper's own SQLite::Exception.
class SqlException : public std::runtime_error {
 public:
  explicit SqlException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
