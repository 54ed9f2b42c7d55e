#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One value bound to a statement's parameter, or moved between a record's field
// and a statement: NULL, an integer, a real or a text. A text is viewed, not
// owned: it must outlive the call it is passed to, which a parameter written in
// the call's own argument list always does.
//   db.Execute("UPDATE Variables SET number = ? WHERE name = ?", {42.5, name});
struct SqlValue {
  enum class Kind : std::uint8_t { Null, Integer, Real, Text };

  SqlValue() = default;
  SqlValue(std::nullptr_t) {}  // NOLINT: values convert freely
  template <std::integral I>
  SqlValue(I value) : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)) {}  // NOLINT
  template <std::floating_point F>
  SqlValue(F value) : kind(Kind::Real), real(static_cast<double>(value)) {}  // NOLINT
  SqlValue(std::string_view value) : kind(Kind::Text), text(value) {}        // NOLINT
  SqlValue(const std::string& value) : kind(Kind::Text), text(value) {}      // NOLINT
  SqlValue(const char* value)                                                // NOLINT
      : kind(value ? Kind::Text : Kind::Null), text(value ? value : "") {}
  // No text is NULL, which differs from an empty text.
  SqlValue(const std::optional<std::string>& value)  // NOLINT
      : kind(value ? Kind::Text : Kind::Null), text(value ? std::string_view(*value) : "") {}

  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0.0;
  std::string_view text;
};

}  // namespace engine
