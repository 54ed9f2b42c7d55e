/*
 * Translates between key codes and their text names through one table indexed by the enumerator's
 * value, so both directions read the same entry.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// Entry i names the enumerator with value i: "a" sits at 11 because A is 11. A key inserted in the
// enum needs its name at the same position here, and a list that is too short still compiles, with
// empty names at its end.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",       "0",      "1",   "2",         "3",          "4",           "5",
    "6",      "7",      "8",   "9",         "a",          "b",           "c",
    "d",      "e",      "f",   "g",         "h",          "i",           "j",
    "k",      "l",      "m",   "n",         "o",          "p",           "q",
    "r",      "s",      "t",   "u",         "v",          "w",           "x",
    "y",      "z",      "up",  "down",      "left",       "right",       "space",
    "return", "escape", "tab", "backspace", "left-shift", "right-shift", "left-ctrl"};

}  // namespace

std::string_view KeyName(KeyCode key) {
  const int index = static_cast<int>(key);
  if (index <= 0 || index >= kKeyCount) return {};
  return kNames[static_cast<std::size_t>(index)];
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Starts at 1 so that None's empty entry is never compared.
  for (int i = 1; i < kKeyCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == lower) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

KeyCode NumberKey(int digit) {
  // The sum below relies on Alpha0 to Alpha9 being consecutive.
  if (digit < 0 || digit > 9) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit);
}

}  // namespace engine
