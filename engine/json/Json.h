#pragma once

// The lenient JSON reader and writer. Text from databases, saved files and the
// game server is outside input: nothing here throws at the caller. Text that is
// not JSON gives no node, a missing member reads as its default, and a number
// written as a string ("1.5") reads as that number.
//
// Values are nlohmann ordered JSON, so members keep the order they were written
// in. Build values with nlohmann's own constructors; read them through JsonView.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using JsonValue = nlohmann::ordered_json;

// Deepest nesting of arrays and objects that ParseJson accepts by default.
inline constexpr int kJsonMaxDepth = 128;

// Parses JSON text. Invalid, truncated or empty text, and text nested deeper
// than maxDepth, give no node.
std::optional<JsonValue> ParseJson(std::string_view text, int maxDepth = kJsonMaxDepth);

// Writes the compact form (no spaces, no line breaks), members in their order.
// Invalid UTF-8 inside strings is replaced rather than failing.
std::string WriteJson(const JsonValue& value);

// A read-only view of a node, or of no node at all. Every read has a default
// that is returned when the node is missing or of a kind that does not convert.
// The view does not own the value: it must not outlive it.
class JsonView {
 public:
  JsonView() = default;
  JsonView(const JsonValue& value) : value_(&value) {}  // NOLINT: views convert freely
  explicit JsonView(const JsonValue* value) : value_(value) {}
  JsonView(const std::optional<JsonValue>& value)  // NOLINT
      : value_(value ? &*value : nullptr) {}
  // A view of a temporary would dangle: keep the parsed value in a variable.
  JsonView(const JsonValue&& value) = delete;
  JsonView(const std::optional<JsonValue>&& value) = delete;

  bool Exists() const { return value_ != nullptr; }
  explicit operator bool() const { return Exists(); }

  bool IsNull() const { return value_ && value_->is_null(); }
  bool IsBool() const { return value_ && value_->is_boolean(); }
  bool IsNumber() const { return value_ && value_->is_number(); }
  bool IsString() const { return value_ && value_->is_string(); }
  bool IsArray() const { return value_ && value_->is_array(); }
  bool IsObject() const { return value_ && value_->is_object(); }

  // A member of an object or an element of an array; no node otherwise.
  JsonView operator[](std::string_view key) const;
  JsonView operator[](std::size_t index) const;
  JsonView operator[](int index) const;
  bool Has(std::string_view key) const { return (*this)[key].Exists(); }

  // Elements of an array or members of an object; 0 for anything else.
  std::size_t Size() const;
  std::vector<JsonView> Elements() const;
  std::vector<std::pair<std::string, JsonView>> Members() const;

  // Numbers convert between each other (truncating toward zero, clamped to the
  // target's range); a string holding a number is parsed; true and false read
  // as 1 and 0. Anything else gives the default.
  double AsDouble(double fallback = 0.0) const;
  float AsFloat(float fallback = 0.0f) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  int AsInt(int fallback = 0) const;
  // true/false, a number (non-zero is true), or the strings "true"/"false".
  bool AsBool(bool fallback = false) const;
  // A string as it is; a number or a bool as its JSON text; else the default.
  std::string AsString(std::string_view fallback = {}) const;

  // The compact JSON text of this node; "" when there is no node.
  std::string ToJson() const;

  const JsonValue* Raw() const { return value_; }

 private:
  const JsonValue* value_ = nullptr;
};

}  // namespace engine
