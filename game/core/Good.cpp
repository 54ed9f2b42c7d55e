/*
 * Turns a good with open choices into one with settled values. Every pick goes through Choose, and
 * the overloads without a Random pass in SharedRandom(), so both forms follow the same rules.
 */
#include "game/core/Good.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

// The running world's random source, so that the choice repeats with the
// world's seed; a fixed fallback for code that runs outside any world.
engine::Random& SharedRandom() {
  if (engine::World* world = engine::World::current()) return world->random();
  // Static, so successive calls continue one sequence rather than restarting from seed 0.
  static engine::Random fallback(0);
  return fallback;
}

int Choose(int fixed, const std::vector<int>& choices, engine::Random& random) {
  if (fixed > 0) return fixed;
  // Returns before the draw, so an empty list never reaches Index and uses up no random number.
  if (choices.empty()) return 0;
  return choices[random.Index(choices.size())];
}

}  // namespace

int Good::DefineNumber() const {
  return DefineNumber(SharedRandom());
}
int Good::DefineNumber(engine::Random& random) const {
  return Choose(number, randomNumber, random);
}

int Good::DefineDictID() const {
  return DefineDictID(SharedRandom());
}
int Good::DefineDictID(engine::Random& random) const {
  return Choose(dictID, randomDictID, random);
}

Good Good::NormalizeGood() const {
  return NormalizeGood(SharedRandom());
}
Good Good::NormalizeGood(engine::Random& random) const {
  Good normal = *this;
  switch (type) {
    case GoodType::Money:
    case GoodType::Gold:
      normal.number = DefineNumber(random);
      break;
    case GoodType::Equipment:
      // The amount is drawn before the item; swapping the two would change what a given seed
      // yields.
      normal.number = DefineNumber(random);
      normal.dictID = DefineDictID(random);
      break;
    case GoodType::Subscription:
      break;
  }
  return normal;
}
