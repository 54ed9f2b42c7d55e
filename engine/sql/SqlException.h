#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// What went wrong, as far as a caller needs to tell failures apart: the file
// itself (locked, read-only, full, damaged, not a database, cannot be opened or
// read) or the statement (a broken one, a constraint, an interruption).
enum class SqlErrorKind {
  Error,         // a broken statement, a missing table, the layer's own misuse
  Busy,          // another connection holds the lock past the busy time-out
  ReadOnly,      // the file or its folder cannot be written
  Full,          // the disk (or the file's size limit) is full
  Corrupt,       // the file is a damaged database
  NotADatabase,  // the file is not a database at all
  Constraint,    // a primary key or other constraint refused the row
  CannotOpen,    // the file cannot be opened (missing, a folder, no name)
  Permission,    // access was denied
  Io,            // the system failed to read or write the file
  Interrupted,   // the progress handler cut the statement short
};

// The one exception type of the SQL layer: every failure of SQLite, and of the
// layer itself, reaches the caller as one of these, with its kind.
class SqlException : public std::runtime_error {
 public:
  explicit SqlException(const std::string& message) : SqlException(SqlErrorKind::Error, message) {}
  SqlException(SqlErrorKind kind, const std::string& message, int code = 0)
      : std::runtime_error(message), kind_(kind), code_(code) {}

  SqlErrorKind kind() const { return kind_; }
  // SQLite's extended result code, or 0 for a failure of the layer itself.
  int code() const { return code_; }

 private:
  SqlErrorKind kind_;
  int code_;
};

}  // namespace engine
