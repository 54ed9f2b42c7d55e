/*
 * Holds the column list of a record type and the SQL type each kind is declared with.
 */
#include "engine/sql/RecordType.h"

namespace engine {

const char* ColumnDeclaredType(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Int32:
      return "integer";
    case ColumnKind::Int64:
      return "bigint";
    case ColumnKind::Float:
    case ColumnKind::Double:
      return "float";
    case ColumnKind::Text:
      return "varchar(140)";
  }
  return "varchar(140)";
}

int RecordType::FindColumn(std::string_view column) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].name == column) return static_cast<int>(i);
  }
  return -1;
}

void RecordType::AddColumn(std::string name, ColumnKind kind) {
  // The index is taken before the push, so it is the slot the new column is about to fill. A
  // second "id" column does not replace the first.
  if (name == "id" && idColumn_ < 0) idColumn_ = static_cast<int>(columns_.size());
  columns_.push_back(ColumnDef{std::move(name), kind});
}

}  // namespace engine
