/*
 * Converts lists of ints and of vectors to and from JSON array text. Both constructors append one
 * entry per array element, so text that fails to parse leaves the list empty.
 */
#include "game/core/JSONList.h"

#include <charconv>
#include <cmath>

#include "engine/json/Json.h"

namespace {

std::optional<engine::JsonValue> ParseText(std::optional<std::string_view> json) {
  if (!json) return std::nullopt;
  return engine::ParseJson(*json);
}

// A component as a plain decimal number ("0.00001", never "1e-05"), the
// shortest that reads back as the same float.
std::string DecimalText(float value) {
  // Zero stands in because to_chars would otherwise write inf or nan, which is no decimal number.
  if (!std::isfinite(value)) value = 0.0f;
  // Room for the longest fixed forms: the largest floats take 39 digits, and tiny ones need over
  // 40 places after the point.
  char buffer[128];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

}  // namespace

Utils::JSONList::Int::Int(std::optional<std::string_view> json) {
  const auto parsed = ParseText(json);
  for (const auto& element : engine::JsonView(parsed).Elements()) push_back(element.AsInt());
}

std::string Utils::JSONList::Int::ToJSON() const {
  engine::JsonValue out = engine::JsonValue::array();
  for (int value : *this) out.push_back(value);
  return engine::WriteJson(out);
}

Utils::JSONList::Vector::Vector(std::optional<std::string_view> json) {
  const auto parsed = ParseText(json);
  for (const auto& element : engine::JsonView(parsed).Elements())
    emplace_back(element[0].AsFloat(), element[1].AsFloat(), element[2].AsFloat());
}

std::string Utils::JSONList::Vector::ToJSON() const {
  // The vector (1, 2.5, 0) comes out as [["1","2.5","0"]].
  engine::JsonValue out = engine::JsonValue::array();
  for (const engine::Vector3& v : *this)
    out.push_back(engine::JsonValue::array({DecimalText(v.x), DecimalText(v.y), DecimalText(v.z)}));
  return engine::WriteJson(out);
}
