#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads: the number row (camera presets), letters and arrows (the free camera
// rigs and desktop movement), and a few control keys. Recorded input files name keys by
// KeyName(), so the names are part of that file format.
enum class KeyCode : int {
  None = 0,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  LeftControl,
  Count
};

// "0".."9", "a".."z", "up", "down", "left", "right", "space", "return", "escape", "tab",
// "backspace", "left-shift", "right-shift", "left-ctrl" (no spaces: recorded files
// split on them); "" for None and out-of-range values.
std::string_view KeyName(KeyCode key);
// The key of a name written by KeyName (case-insensitive); none for an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);
// The number key of a digit 0..9, or None outside that range.
KeyCode NumberKey(int digit);

}  // namespace engine
