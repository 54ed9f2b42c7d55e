#pragma once

// A record type maps one C++ row class to one table: the table is named after
// the type, and each field is a column of the same name, in the order the
// fields are declared. Field kinds and the column types the layer declares:
//   int32_t "integer", int64_t "bigint", float "float", double "float",
//   std::string "varchar(140)"; the field named "id" is the primary key.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include "engine/sql/Record.h"
#include "engine/sql/SqlException.h"

namespace engine {

enum class ColumnKind { Int32, Int64, Float, Double, Text };

// The column type written into CREATE TABLE for a field kind.
const char* ColumnDeclaredType(ColumnKind kind);

struct ColumnDef {
  std::string name;
  ColumnKind kind;
};

// The type-erased face of a record type, used where only the table name is
// known (schema migration, loading every table of a database).
class RecordType {
 public:
  RecordType(std::string nameSpace, std::string name, std::type_index type)
      : namespace_(std::move(nameSpace)), name_(std::move(name)), type_(type) {}
  RecordType(const RecordType&) = delete;
  RecordType& operator=(const RecordType&) = delete;
  virtual ~RecordType() = default;

  const std::string& Namespace() const { return namespace_; }
  // The table name.
  const std::string& Name() const { return name_; }
  // Namespace + "." + name.
  std::string FullName() const { return namespace_ + "." + name_; }
  std::type_index Type() const { return type_; }

  const std::vector<ColumnDef>& Columns() const { return columns_; }
  // Index of the column of that name, or -1.
  int ColumnIndex(std::string_view column) const;
  // Index of the "id" column, or -1 when the type has none.
  int IdColumn() const { return idColumn_; }

  virtual std::shared_ptr<Record> Create() const = 0;
  // Sets field `field` of `row` from result column `column` of a stepped
  // statement; NULL gives the default.
  virtual void Read(Record& row, std::size_t field, sqlite3_stmt* statement, int column) const = 0;
  // Reads every mapped (result column, field) pair of the current result row.
  virtual void ReadRow(Record& row, const std::vector<std::pair<int, std::size_t>>& mapping,
                       sqlite3_stmt* statement) const = 0;
  // Binds field `field` of `row` to parameter `index` (1-based).
  virtual void Bind(const Record& row, std::size_t field, SQLite::Statement& statement,
                    int index) const = 0;
  // The id of a row, read through its "id" column.
  virtual std::int64_t GetId(const Record& row) const = 0;
  virtual void SetId(Record& row, std::int64_t id) const = 0;

 protected:
  void AddColumn(std::string name, ColumnKind kind);

 private:
  std::string namespace_;
  std::string name_;
  std::type_index type_;
  std::vector<ColumnDef> columns_;
  int idColumn_ = -1;
};

// The record type of one C++ class T (default-constructible, derived from
// Record). Fields are added once, in declaration order:
//   RecordTypeOf<Item>("Shop", "Item").Add("id", &Item::id).Add("name", &Item::name)
template <class T>
class RecordTypeOf final : public RecordType {
 public:
  RecordTypeOf(std::string nameSpace, std::string name)
      : RecordType(std::move(nameSpace), std::move(name), std::type_index(typeid(T))) {}

  RecordTypeOf& Add(std::string column, std::int32_t T::*member) {
    return Push(std::move(column), ColumnKind::Int32, member);
  }
  RecordTypeOf& Add(std::string column, std::int64_t T::*member) {
    return Push(std::move(column), ColumnKind::Int64, member);
  }
  RecordTypeOf& Add(std::string column, float T::*member) {
    return Push(std::move(column), ColumnKind::Float, member);
  }
  RecordTypeOf& Add(std::string column, double T::*member) {
    return Push(std::move(column), ColumnKind::Double, member);
  }
  RecordTypeOf& Add(std::string column, std::string T::*member) {
    return Push(std::move(column), ColumnKind::Text, member);
  }

  std::shared_ptr<Record> Create() const override { return std::make_shared<T>(); }

  void ReadRow(Record& row, const std::vector<std::pair<int, std::size_t>>& mapping,
               sqlite3_stmt* statement) const override {
    for (const auto& [column, field] : mapping) ReadField(row, field, statement, column);
  }

  void Read(Record& row, std::size_t field, sqlite3_stmt* statement, int column) const override {
    ReadField(row, field, statement, column);
  }

 private:
  void ReadField(Record& row, std::size_t field, sqlite3_stmt* statement, int column) const {
    T& target = static_cast<T&>(row);
    const bool isNull = sqlite3_column_type(statement, column) == SQLITE_NULL;
    std::visit(
        [&](auto member) {
          using M = std::remove_reference_t<decltype(target.*member)>;
          if (isNull) {
            target.*member = M{};
          } else if constexpr (std::is_same_v<M, std::int32_t>) {
            target.*member = sqlite3_column_int(statement, column);
          } else if constexpr (std::is_same_v<M, std::int64_t>) {
            target.*member = sqlite3_column_int64(statement, column);
          } else if constexpr (std::is_same_v<M, float>) {
            target.*member = static_cast<float>(sqlite3_column_double(statement, column));
          } else if constexpr (std::is_same_v<M, double>) {
            target.*member = sqlite3_column_double(statement, column);
          } else {
            const auto* text = sqlite3_column_text(statement, column);
            const int size = sqlite3_column_bytes(statement, column);
            target.*member =
                text ? M(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : M{};
          }
        },
        members_[field]);
  }

 public:
  void Bind(const Record& row, std::size_t field, SQLite::Statement& statement,
            int index) const override {
    const T& source = static_cast<const T&>(row);
    std::visit(
        [&](auto member) {
          using M = std::remove_cv_t<std::remove_reference_t<decltype(source.*member)>>;
          if constexpr (std::is_same_v<M, float>) {
            statement.bind(index, static_cast<double>(source.*member));
          } else {
            statement.bind(index, source.*member);
          }
        },
        members_[field]);
  }

  std::int64_t GetId(const Record& row) const override {
    const T& source = static_cast<const T&>(row);
    return std::visit(
        [&](auto member) -> std::int64_t {
          using M = std::remove_cv_t<std::remove_reference_t<decltype(source.*member)>>;
          if constexpr (std::is_integral_v<M>) {
            return source.*member;
          } else {
            return 0;
          }
        },
        IdMember());
  }

  void SetId(Record& row, std::int64_t id) const override {
    T& target = static_cast<T&>(row);
    std::visit(
        [&](auto member) {
          using M = std::remove_reference_t<decltype(target.*member)>;
          if constexpr (std::is_integral_v<M>) target.*member = static_cast<M>(id);
        },
        IdMember());
  }

 private:
  using Member =
      std::variant<std::int32_t T::*, std::int64_t T::*, float T::*, double T::*, std::string T::*>;

  template <class M>
  RecordTypeOf& Push(std::string column, ColumnKind kind, M member) {
    AddColumn(std::move(column), kind);
    members_.emplace_back(member);
    return *this;
  }

  const Member& IdMember() const {
    if (IdColumn() < 0) throw SqlException("Record type has no id column");
    return members_[static_cast<std::size_t>(IdColumn())];
  }

  std::vector<Member> members_;
};

}  // namespace engine
