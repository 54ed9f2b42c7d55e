/*
 * Turns the body's record into JSON text and back. Writing always succeeds, while reading checks
 * the shape and range of the position and stops at the first fault with a reason.
 */
#include "game/characters/PlayerCorpse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/json/Json.h"

namespace {

// A float in its shortest decimal form, and without a fraction when it is whole,
// so that the stored text reads as the number the body stood at.
engine::JsonValue Number(float value) {
  // JSON has no form for NaN or infinity, so such a coordinate is stored as 0.
  if (!std::isfinite(value)) return engine::JsonValue(0);
  // Below 9.0e15 a whole float fits a 64-bit integer exactly, so the cast loses nothing.
  if (std::trunc(value) == value && std::abs(value) < 9.0e15f)
    return engine::JsonValue(static_cast<std::int64_t>(value));
  // Going through text avoids the digits a plain widening would show: 0.1f becomes the double 0.1
  // instead of 0.10000000149011612.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return engine::JsonValue(shortest);
}

bool IsNumeric(const engine::JsonView& view) {
  if (view.IsNumber()) return true;
  if (!view.IsString()) return false;
  const std::string text = view.AsString();
  double parsed = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be used up, so "12abc" and the empty string are refused.
  return read.ec == std::errc() && read.ptr == text.data() + text.size();
}

void Tell(std::string* error, std::string why) {
  if (error) *error = std::move(why);
}

}  // namespace

std::string PlayerCorpse::ToJson() const {
  engine::JsonValue record = engine::JsonValue::object();
  engine::JsonValue where = engine::JsonValue::array();
  // Missing entries are filled with 0, because FromJson refuses a position with fewer than three.
  for (std::size_t i = 0; i < 3; ++i) where.push_back(Number(i < pos.size() ? pos[i] : 0.0f));
  record["pos"] = std::move(where);
  record["lootDropItems"] = engine::JsonValue::array();
  for (int item : lootDropItems) record["lootDropItems"].push_back(item);
  record["lootDropItemsCount"] = engine::JsonValue::array();
  for (const std::string& count : lootDropItemsCount) record["lootDropItemsCount"].push_back(count);
  return engine::WriteJson(record);
}

std::optional<PlayerCorpse> PlayerCorpse::FromJson(std::string_view text, std::string* error) {
  const std::optional<engine::JsonValue> parsed = engine::ParseJson(text);
  const engine::JsonView root(parsed);
  if (!root.IsObject()) {
    Tell(error, "not a JSON object");
    return std::nullopt;
  }
  PlayerCorpse corpse;
  const engine::JsonView where = root["pos"];
  if (!where.IsArray() || where.Size() < 3) {
    Tell(error, "pos holds fewer than three entries");
    return std::nullopt;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (!IsNumeric(where[i])) {
      Tell(error, "pos holds an entry that is not a number");
      return std::nullopt;
    }
    // A place no body can stand at would be read as the largest float.
    const double at = where[i].AsDouble();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(std::abs(at) <= std::numeric_limits<float>::max())) {
      Tell(error, "pos holds an entry out of range");
      return std::nullopt;
    }
    corpse.pos[i] = static_cast<float>(at);
  }
  for (const engine::JsonView& item : root["lootDropItems"].Elements())
    corpse.lootDropItems.push_back(item.AsInt());
  for (const engine::JsonView& count : root["lootDropItemsCount"].Elements())
    corpse.lootDropItemsCount.push_back(count.AsString());
  return corpse;
}
