/*
 * Converts counts between float and text through the standard charconv functions, which ignore the
 * locale.
 */
#include "game/data/CountText.h"

#include <charconv>
#include <cmath>

std::string CountToText(float value) {
  // Infinity and NaN are written as "0", since CountFromText would refuse them.
  if (!std::isfinite(value)) value = 0.0f;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

float CountFromText(std::string_view text, bool* ok) {
  if (ok) *ok = false;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::string normal(text);
  for (char& c : normal) {
    if (c == ',') c = '.';
  }
  // from_chars accepts no leading plus sign.
  if (!normal.empty() && normal.front() == '+') normal.erase(0, 1);
  float value = 0.0f;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  // The whole text must be consumed: "2,5" reads as 2.5, but "2.5x" fails.
  if (result.ec != std::errc() || result.ptr != normal.data() + normal.size() ||
      !std::isfinite(value)) {
    return 0.0f;
  }
  if (ok) *ok = true;
  return value;
}
