#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// Failure of a data store. `rowID` is the row a failed lookup asked for.
class DataManagerException : public std::runtime_error {
 public:
  DataManagerException() : std::runtime_error("") {}
  explicit DataManagerException(const std::string& message) : std::runtime_error(message) {}
  DataManagerException(const std::string& message, const std::exception& inner)
      : std::runtime_error(message), innerMessage(inner.what()) {}
  DataManagerException(const std::string& message, int row)
      : std::runtime_error(message), rowID(row) {}

  int rowID = 0;
  // What the underlying failure said, when there was one.
  std::string innerMessage;
};
