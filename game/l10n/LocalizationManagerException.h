#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// Failure of the localisation manager: a missing key or language column, or a
// text that should be an array and is not.
class LocalizationManagerException : public std::runtime_error {
 public:
  LocalizationManagerException() : std::runtime_error("") {}
  explicit LocalizationManagerException(const std::string& message) : std::runtime_error(message) {}
  LocalizationManagerException(const std::string& message, const std::exception& inner)
      : std::runtime_error(message), innerMessage(inner.what()) {}

  std::string innerMessage;
};
