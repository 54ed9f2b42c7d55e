/*
 * Each accessor casts the opaque pointer back to the SQLite statement and reads its current row
 * directly, so nothing is cached here.
 */
#include "engine/sql/SqlRow.h"

#include <sqlite3.h>

namespace engine {

namespace {

sqlite3_stmt* Statement(void* statement) {
  return static_cast<sqlite3_stmt*>(statement);
}

}  // namespace

int SqlRow::columnCount() const {
  return sqlite3_column_count(Statement(statement_));
}

// The view points into SQLite's own memory, so copy it to keep it beyond the statement.
std::string_view SqlRow::columnName(int column) const {
  const char* name = sqlite3_column_name(Statement(statement_), column);
  return name ? std::string_view(name) : std::string_view();
}

// Ask this before reading the value: SQLite leaves the type undefined after a conversion.
bool SqlRow::IsNull(int column) const {
  return sqlite3_column_type(Statement(statement_), column) == SQLITE_NULL;
}

std::int64_t SqlRow::int64(int column) const {
  return sqlite3_column_int64(Statement(statement_), column);
}

double SqlRow::real(int column) const {
  return sqlite3_column_double(Statement(statement_), column);
}

std::string SqlRow::text(int column) const {
  const auto* text = sqlite3_column_text(Statement(statement_), column);
  // The size must come after the text call, which may convert the value: the integer 42 becomes
  // "42", size 2.
  const int size = sqlite3_column_bytes(Statement(statement_), column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
              : std::string();
}

}  // namespace engine
