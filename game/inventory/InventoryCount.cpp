/*
 * Turns an inventory count into what a cell shows and takes whole pieces off it. WholeText and
 * Durability work on the parsed float, while MinusWhole edits the decimal text and uses the float
 * only to reject unreadable input or as its fallback.
 */
#include "game/inventory/InventoryCount.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/data/CountText.h"

namespace {

// Whole parts up to this many digits are worked out exactly in 64 bits.
constexpr std::size_t kExactDigits = 18;

bool IsDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string InventoryCount::WholeText(float value) {
  const double whole = std::floor(static_cast<double>(value));
  // The limit keeps the cast inside the range of long long; larger, infinite and NaN values fail
  // the comparison and are printed by snprintf.
  if (std::fabs(whole) < 9.0e18) return std::to_string(static_cast<long long>(whole));
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.0f", whole);
  return buffer;
}

int InventoryCount::Durability(float value) {
  const float fraction = value - std::floor(value);
  float percent = fraction * 100.0f;
  // An infinite or NaN value leaves a NaN fraction, which would be undefined to cast to int, so it
  // counts as full too.
  if (percent == 0.0f || !std::isfinite(percent)) percent = 100.0f;
  return static_cast<int>(std::trunc(percent));
}

std::optional<std::string> InventoryCount::MinusWhole(std::string_view countText,
                                                      long long pieces) {
  bool readable = false;
  const float value = CountFromText(countText, &readable);
  if (!readable) return std::nullopt;
  std::string_view text = Trimmed(countText);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Either a point or a comma splits the parts, but the result is joined with a point.
  const std::size_t point = text.find_first_of(".,");
  const std::string_view wholePart = text.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  long long whole = 0;
  const bool plainDecimal = !wholePart.empty() && wholePart.size() <= kExactDigits &&
                            IsDigits(wholePart) && IsDigits(fraction);
  if (plainDecimal) {
    // At most 18 digits fit in a long long, so the conversion cannot overflow and its result needs
    // no check.
    std::from_chars(wholePart.data(), wholePart.data() + wholePart.size(), whole);
    whole -= pieces;
  }
  // Signed, exponent and very long forms, and results below 0, are left to
  // single precision.
  if (!plainDecimal || whole < 0) return CountToText(value - static_cast<float>(pieces));
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  // "5.450" less 3 gives whole 2 and fraction "45", so "2.45"; "3.00" less 3 loses its whole
  // fraction and gives "0".
  std::string result = std::to_string(whole);
  if (!fraction.empty()) result += "." + std::string(fraction);
  return result;
}
