#pragma once

// One prize of a task: an item, money or experience.

#include <string_view>

struct Prize {
  // Counts from 1: these are the type numbers of the dictionary's prize pairs
  // [value, type].
  enum class PrizeType : int { Eqp = 1, Money = 2, Xp = 3 };

  PrizeType prizeType{};
  // Item id for Eqp.
  int prizeID = 0;
  // The amount.
  int prizeNumber = 0;

  friend constexpr std::string_view EnumText(PrizeType value) {
    switch (value) {
      case PrizeType::Eqp:
        return "Eqp";
      case PrizeType::Money:
        return "Money";
      case PrizeType::Xp:
        return "Xp";
    }
    return {};
  }
};
