#pragma once

// One reward or purchase content (money, gold, an item or a subscription),
// with an optional random choice of its amount and of its item.

#include <string>
#include <vector>

#include "game/core/GoodType.h"

namespace engine {
class Random;
}  // namespace engine

struct Good {
  std::string name;
  GoodType type{};
  // Fixed amount; 0 or less means the amount is chosen from randomNumber.
  int number = 0;
  std::vector<int> randomNumber;
  // Fixed dictionary id of the item; 0 or less means it is chosen from randomDictID.
  int dictID = 0;
  std::vector<int> randomDictID;
  std::string icon;
  std::string text;
  std::string info;

  // `number` when above 0, else a uniformly random element of randomNumber, 0
  // when that is empty. Without a Random the running world's source is used.
  int DefineNumber() const;
  int DefineNumber(engine::Random& random) const;
  // The same for `dictID` and randomDictID.
  int DefineDictID() const;
  int DefineDictID(engine::Random& random) const;

  // A copy with the random choices made: the amount for Money and Gold, the
  // amount and the item for Equipment, nothing for Subscription. This good
  // stays as it is.
  Good NormalizeGood() const;
  Good NormalizeGood(engine::Random& random) const;
};
