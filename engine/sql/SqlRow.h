#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The current result row of a query, handed to the caller's reader. It is only
// valid inside that call. Values convert as SQLite converts them: a text read as
// a number is parsed, a number read as a text is written out, NULL reads as 0 or
// an empty text.
class SqlRow {
 public:
  int columnCount() const;
  std::string_view columnName(int column) const;
  bool IsNull(int column) const;
  std::int64_t int64(int column) const;
  double real(int column) const;
  std::string text(int column) const;

 private:
  friend class SqlConnection;
  // The running statement, kept opaque so that no SQLite type shows here.
  explicit SqlRow(void* statement) : statement_(statement) {}
  void* statement_;
};

}  // namespace engine
