#pragma once

// What a good is: the stored numbers of offer and reward contents.

#include <string_view>

enum class GoodType : int { Money = 0, Gold = 1, Equipment = 2, Subscription = 3 };

constexpr std::string_view EnumText(GoodType value) {
  switch (value) {
    case GoodType::Money:
      return "Money";
    case GoodType::Gold:
      return "Gold";
    case GoodType::Equipment:
      return "Equipment";
    case GoodType::Subscription:
      return "Subscription";
  }
  return {};
}
