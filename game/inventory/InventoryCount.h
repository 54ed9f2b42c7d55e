#pragma once

// What an item cell makes of an inventory row's count: the pieces it shows,
// the durability per cent, and whole pieces taken away. A count is a decimal
// text whose whole part is the pieces and whose fraction is the durability
// (game/data/CountText.h). Taking pieces away works on the text itself, so
// that the fraction stays digit for digit: "5.45" less 3 pieces is "2.45",
// where single precision would store 2.4499998.

#include <optional>
#include <string>
#include <string_view>

class InventoryCount {
 public:
  // floor(value) as a whole number ("2" for 2.5, "-1" for -0.5).
  static std::string WholeText(float value);

  // The durability of a shown count: the fraction times 100, in single
  // precision and truncated toward zero; a fraction of 0 is 100 (full).
  // 5.45 gives 44 and 2.07 gives 6, as the single-precision values lie just
  // below those numbers.
  static int Durability(float value);

  // The count text less `pieces` whole pieces, in CountText's form; none when
  // the text is not a number.
  static std::optional<std::string> MinusWhole(std::string_view countText, long long pieces);
};
