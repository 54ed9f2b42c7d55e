/*
 * Each record pairs field names with member pointers, and its accessor registers it in the global
 * registry on the first call and hands back the same reference afterwards. BarrelType goes through
 * CrateType first, so the registration order does not depend on which accessor a test calls first.
 * FailureOf turns a thrown SqlException into a value that a test can compare.
 */
#pragma once

// Two small record types for the SQL layer's tests, registered under
// "SqlTestTypes" in this order.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/sql/RecordRegistry.h"

namespace sqltest {

struct Crate : engine::Record {
  std::int32_t id = 0;
  std::string label;
  float weight = 0.0f;
  std::int64_t stamp = 0;
  double exact = 0.0;

  static constexpr auto RecordFields() {
    return std::make_tuple(
        engine::RecordField{"id", &Crate::id}, engine::RecordField{"label", &Crate::label},
        engine::RecordField{"weight", &Crate::weight}, engine::RecordField{"stamp", &Crate::stamp},
        engine::RecordField{"exact", &Crate::exact});
  }
};

struct Barrel : engine::Record {
  std::int32_t id = 0;
  std::int32_t volume = 0;

  static constexpr auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &Barrel::id},
                           engine::RecordField{"volume", &Barrel::volume});
  }
};

inline const engine::RecordType& CrateType() {
  static const engine::RecordType& type =
      engine::RecordRegistry::global().Register<Crate>("SqlTestTypes", "Crate");
  return type;
}

inline const engine::RecordType& BarrelType() {
  CrateType();
  static const engine::RecordType& type =
      engine::RecordRegistry::global().Register<Barrel>("SqlTestTypes", "Barrel");
  return type;
}

// The kind of SqlException that `action` throws, or none.
template <class F>
std::optional<engine::SqlErrorKind> FailureOf(F&& action) {
  try {
    action();
  } catch (const engine::SqlException& error) {
    return error.kind();
  }
  // Exceptions of other types pass through to the caller, so nullopt means that the action
  // returned normally.
  return std::nullopt;
}

}  // namespace sqltest
