/*
 * Reads JSON object text into ordered dictionaries and writes them back. The constructors share
 * one path: ParseText, then a walk over the members, where a failed parse leaves nothing to add.
 * Int and String write through the engine's JSON writer, while Float joins its text by hand.
 */
#include "game/core/JSONDict.h"

#include <charconv>
#include <cmath>

#include "engine/json/Json.h"

namespace {

std::optional<engine::JsonValue> ParseText(std::optional<std::string_view> json) {
  if (!json) return std::nullopt;
  return engine::ParseJson(*json);
}

// Goes through the JSON writer so that quotes and backslashes in a key come out escaped.
std::string KeyText(const std::string& key) {
  return engine::WriteJson(engine::JsonValue(key));
}

// The shortest text that reads back as the same float; non-finite values have
// no JSON form and are written as null, which reads back as 0.
std::string FloatText(float value) {
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

Utils::JSONDict::Float::Float(std::optional<std::string_view> json) {
  const auto parsed = ParseText(json);
  for (const auto& [key, member] : engine::JsonView(parsed).Members())
    (*this)[key] = member.AsFloat();
}

std::string Utils::JSONDict::Float::ToJSON() const {
  std::string out = "{";
  for (const auto& [key, value] : *this) {
    // More than the opening brace means an entry is already there: 0.5 under a and 2 under b give
    // {"a":0.5,"b":2}.
    if (out.size() > 1) out += ',';
    out += KeyText(key) + ':' + FloatText(value);
  }
  return out + '}';
}

Utils::JSONDict::Int::Int(std::optional<std::string_view> json) {
  const auto parsed = ParseText(json);
  for (const auto& [key, member] : engine::JsonView(parsed).Members())
    (*this)[key] = member.AsInt();
}

std::string Utils::JSONDict::Int::ToJSON() const {
  engine::JsonValue out = engine::JsonValue::object();
  for (const auto& [key, value] : *this) out[key] = value;
  return engine::WriteJson(out);
}

Utils::JSONDict::String::String(std::optional<std::string_view> json) {
  const auto parsed = ParseText(json);
  for (const auto& [key, member] : engine::JsonView(parsed).Members())
    (*this)[key] = member.ToJson();
}

std::string Utils::JSONDict::String::ToJSON() const {
  engine::JsonValue out = engine::JsonValue::object();
  for (const auto& [key, value] : *this) {
    // The text 7 becomes the number 7, and "7" with its quotes a string; abc does not parse, so it
    // is written as the string "abc".
    if (auto asJson = engine::ParseJson(value))
      out[key] = std::move(*asJson);
    else
      out[key] = value;
  }
  return engine::WriteJson(out);
}
