#pragma once

// A record type maps one C++ row class to one table: the table is named after
// the type, and each field is a column of the same name, in the order the
// fields are listed. Field kinds and the column types the layer declares:
//   int32_t "integer", int64_t "bigint", float "float", double "float",
//   std::string "varchar(140)"; the field named "id" is the primary key.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/sql/Record.h"
#include "engine/sql/RecordField.h"
#include "engine/sql/SqlException.h"
#include "engine/sql/SqlValue.h"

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

  const std::string& nameSpace() const { return namespace_; }
  // The table name.
  const std::string& name() const { return name_; }
  // Namespace + "." + name.
  std::string fullName() const { return namespace_ + "." + name_; }
  std::type_index type() const { return type_; }

  const std::vector<ColumnDef>& columns() const { return columns_; }
  // Index of the column of that name, or -1.
  int FindColumn(std::string_view column) const;
  // Index of the "id" column, or -1 when the type has none.
  int idColumn() const { return idColumn_; }

  virtual std::shared_ptr<Record> Create() const = 0;
  // Sets field fields[i] of `row` from values[i], for every i. Each value is of
  // its field's kind (an integer for the integer kinds, a real for the floating
  // ones, a text), or NULL, which gives the field's default.
  virtual void SetFields(Record& row, std::span<const std::size_t> fields,
                         std::span<const SqlValue> values) const = 0;
  // The value of one field, to bind it; a text views the row's own member.
  virtual SqlValue GetField(const Record& row, std::size_t field) const = 0;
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
// Record). Fields are added once, in declaration order, either one by one:
//   RecordTypeOf<Item>("Shop", "Item").Add("id", &Item::id).Add("name", &Item::name)
// or all at once from the class's own list (see RecordField.h):
//   RecordTypeOf<Item>::Described("Shop", "Item")
template <class T>
class RecordTypeOf final : public RecordType {
 public:
  RecordTypeOf(std::string nameSpace, std::string name)
      : RecordType(std::move(nameSpace), std::move(name), std::type_index(typeid(T))) {}

  // The type with the fields T::RecordFields() lists.
  static std::unique_ptr<RecordTypeOf> Described(std::string nameSpace, std::string name) {
    auto type = std::make_unique<RecordTypeOf>(std::move(nameSpace), std::move(name));
    std::apply([&](const auto&... entry) { (type->AddListed(entry), ...); }, T::RecordFields());
    return type;
  }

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

  void SetFields(Record& row, std::span<const std::size_t> fields,
                 std::span<const SqlValue> values) const override {
    T& target = static_cast<T&>(row);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const SqlValue& value = values[i];
      std::visit(
          [&](auto member) {
            using M = std::remove_reference_t<decltype(target.*member)>;
            if (value.kind == SqlValue::Kind::Null) {
              target.*member = M{};
            } else if constexpr (std::is_integral_v<M>) {
              target.*member = static_cast<M>(value.integer);
            } else if constexpr (std::is_floating_point_v<M>) {
              target.*member = static_cast<M>(value.real);
            } else {
              target.*member = M(value.text);
            }
          },
          members_[fields[i]]);
    }
  }

  SqlValue GetField(const Record& row, std::size_t field) const override {
    const T& source = static_cast<const T&>(row);
    return std::visit([&](auto member) { return SqlValue(source.*member); }, members_[field]);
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

  template <class R, class V>
  void AddListed(const RecordField<R, V>& field) {
    Add(std::string(field.name), static_cast<V T::*>(field.member));
  }
  // A run of fields of one kind (a std::array or span of RecordField).
  template <std::ranges::range Fields>
  void AddListed(const Fields& fields) {
    for (const auto& field : fields) AddListed(field);
  }

  template <class M>
  RecordTypeOf& Push(std::string column, ColumnKind kind, M member) {
    AddColumn(std::move(column), kind);
    members_.emplace_back(member);
    return *this;
  }

  const Member& IdMember() const {
    if (idColumn() < 0) throw SqlException("Record type has no id column");
    return members_[static_cast<std::size_t>(idColumn())];
  }

  std::vector<Member> members_;
};

}  // namespace engine
