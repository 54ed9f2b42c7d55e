// Text forms of values for logs and game texts, approximate equality of
// floats, vectors and colours, and rounding halves to the even neighbour.
//
// ToText: a missing value (nullptr, nullopt, empty Ref) gives ""; bools give
// "True"/"False"; floats give the shortest text that reads back to the same
// value, always with ".", without exponent for magnitudes in [1e-5, 1e15) and
// without ".0" for whole values; enums give their name when the enum declared
// names with ENGINE_ENUM_TEXT (otherwise their number); objects give their name.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

std::string ToText(float value);
std::string ToText(double value);
// Appends ToText(value) to `out`, for lines built in one buffer.
void AppendText(std::string& out, float value);
void AppendText(std::string& out, double value);
inline std::string ToText(bool value) {
  return value ? "True" : "False";
}
inline std::string ToText(std::nullptr_t) {
  return {};
}
inline std::string ToText(std::nullopt_t) {
  return {};
}
inline std::string ToText(const char* text) {
  return text ? std::string(text) : std::string();
}
inline std::string ToText(std::string_view text) {
  return std::string(text);
}
inline std::string ToText(const std::string& text) {
  return text;
}
inline std::string ToText(char c) {
  return std::string(1, c);
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string ToText(T value) {
  return std::to_string(value);
}
std::string ToText(const Vector2& v);
std::string ToText(const Vector3& v);
std::string ToText(const Vector4& v);
std::string ToText(const Quaternion& q);
std::string ToText(const Color& c);
inline std::string ToText(const Object* object) {
  return object ? object->ToString() : "";
}
template <class T>
requires std::derived_from<T, Object> std::string ToText(const T* object) {
  return object ? object->ToString() : "";
}
template <class T>
std::string ToText(const Ref<T>& ref) {
  const Object* object = ref.LiveObject();
  return object ? object->ToString() : "";
}
template <class T>
std::string ToText(const std::optional<T>& value) {
  return value ? ToText(*value) : std::string();
}

namespace detail {
// Splits the names text of ENGINE_ENUM_TEXT once.
std::vector<std::string> SplitEnumNames(const char* names);
template <class E>
concept HasEnumText = requires(E e) {
  { EnumText(e) } -> std::convertible_to<std::string_view>;
};
}  // namespace detail

template <class E>
requires std::is_enum_v<E> std::string ToText(E value) {
  if constexpr (detail::HasEnumText<E>) {
    std::string_view name = EnumText(value);
    if (!name.empty()) return std::string(name);
  }
  return std::to_string(static_cast<long long>(value));
}

// Joins the text forms of the values with `separator`.
template <class... Values>
std::string JoinText(std::string_view separator, const Values&... values) {
  std::string out;
  bool first = true;
  ((out += (first ? "" : std::string(separator)), out += ToText(values), first = false), ...);
  return out;
}

// a equals b when |b - a| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
bool Approximately(float a, float b);
// Vectors and colours: the sum of squared component differences is below 1e-10.
bool Approximately(const Vector2& a, const Vector2& b);
bool Approximately(const Vector3& a, const Vector3& b);
bool Approximately(const Vector4& a, const Vector4& b);
bool Approximately(const Color& a, const Color& b);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float RoundHalfEven(float value);
double RoundHalfEven(double value);
// RoundHalfEven as an int, clamped to the int range (NaN gives 0).
int RoundToInt(float value);

}  // namespace engine

// Declares the names of an enum whose values run 0, 1, 2, ... in order, for
// ToText. Use at namespace scope of the enum:
//   enum class Variants { One, Two, Three };
//   ENGINE_ENUM_TEXT(Variants, One, Two, Three)
#define ENGINE_ENUM_TEXT(Enum, ...)                                                               \
  inline std::string_view EnumText(Enum value) {                                                  \
    static const std::vector<std::string> names = ::engine::detail::SplitEnumNames(#__VA_ARGS__); \
    auto index = static_cast<std::size_t>(value);                                                 \
    return index < names.size() ? std::string_view(names[index]) : std::string_view();            \
  }
