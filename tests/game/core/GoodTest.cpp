/*
 * Checks how a Good with open choices is turned into one with settled values, and the paths and
 * icons of SpritesCatalog. Make builds the input, DefineNumber and DefineDictID settle one value
 * each, and NormalizeGood returns a settled copy according to the type. The random generator is
 * passed in, so a seed fixes the outcome.
 */
#include "game/core/Good.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/core/SpritesCatalog.h"

namespace {

// Name and icon are always the same here, which lets a test see that NormalizeGood carries them
// over.
Good Make(GoodType type, int number, std::vector<int> randomNumber, int dictID = 0,
          std::vector<int> randomDictID = {}) {
  Good good;
  good.name = "reward";
  good.type = type;
  good.number = number;
  good.randomNumber = std::move(randomNumber);
  good.dictID = dictID;
  good.randomDictID = std::move(randomDictID);
  good.icon = "icon";
  return good;
}

TEST(Good, FixedValuesWinAndEmptyChoicesGiveZero) {
  engine::Random random(1);
  struct Case {
    int fixed;
    std::vector<int> choices;
    int expected;
  };
  // Only a positive fixed value wins: 50 beats {100, 200}, while 0 and -1 fall through to the
  // list, giving 7 and 9. With an empty list the result is 0, even for -3.
  const Case cases[] = {{50, {100, 200}, 50}, {0, {}, 0}, {-3, {}, 0}, {0, {7}, 7}, {-1, {9}, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(Make(GoodType::Money, c.fixed, c.choices).DefineNumber(random), c.expected);
    EXPECT_EQ(Make(GoodType::Equipment, 0, {}, c.fixed, c.choices).DefineDictID(random),
              c.expected);
  }
}

TEST(Good, RandomChoicesCoverTheListAndRepeatWithTheSeed) {
  const Good money = Make(GoodType::Money, 0, {100, 200});
  engine::Random first(42);
  engine::Random second(42);
  std::set<int> seen;
  // Two generators with one seed must agree on each draw. With 64 draws from two choices, both 100
  // and 200 turn up.
  for (int i = 0; i < 64; ++i) {
    const int a = money.NormalizeGood(first).number;
    EXPECT_EQ(a, money.NormalizeGood(second).number);
    seen.insert(a);
  }
  EXPECT_EQ(seen, (std::set<int>{100, 200}));
}

TEST(Good, NormalizeChoosesPerTypeAndLeavesTheOriginal) {
  engine::Random random(5);
  const Good gold = Make(GoodType::Gold, 0, {30}, 0, {11});
  // Gold settles its number only: {30} gives 30, while the dictID choice {11} is ignored and stays
  // 0.
  const Good normalGold = gold.NormalizeGood(random);
  EXPECT_EQ(normalGold.number, 30);
  EXPECT_EQ(normalGold.dictID, 0);
  EXPECT_EQ(normalGold.name, "reward");
  EXPECT_EQ(normalGold.icon, "icon");
  EXPECT_EQ(gold.number, 0);

  const Good item = Make(GoodType::Equipment, 0, {2}, 0, {158});
  const Good normalItem = item.NormalizeGood(random);
  EXPECT_EQ(normalItem.number, 2);
  EXPECT_EQ(normalItem.dictID, 158);

  EXPECT_EQ(Make(GoodType::Equipment, 1, {}, 0, {}).NormalizeGood(random).dictID, 0);

  // A subscription has neither value settled, and its choice lists are copied unchanged.
  const Good subscription = Make(GoodType::Subscription, 0, {5}, 0, {6});
  const Good normalSubscription = subscription.NormalizeGood(random);
  EXPECT_EQ(normalSubscription.number, 0);
  EXPECT_EQ(normalSubscription.dictID, 0);
  EXPECT_EQ(normalSubscription.randomNumber, subscription.randomNumber);
}

TEST(SpritesCatalog, FoldersAndRelationIcons) {
  EXPECT_EQ(SpritesCatalog::Folders::chars + "trader", "characters/trader");
  EXPECT_EQ(SpritesCatalog::Folders::loc, "location/");
  EXPECT_EQ(SpritesCatalog::Folders::equip, "Equipment/");
  EXPECT_EQ(SpritesCatalog::Folders::builds, "buildings/");
  EXPECT_EQ(SpritesCatalog::Folders::targets, "targets/");
  EXPECT_EQ(SpritesCatalog::statusIcons[0], "other/status-neutral");
  EXPECT_EQ(SpritesCatalog::StatusIcon(1), "other/status-friendship");
  EXPECT_EQ(SpritesCatalog::StatusIcon(2), "other/status-enmity");
  // Indexes past either end of the icon list give an empty path.
  EXPECT_EQ(SpritesCatalog::StatusIcon(3), "");
  EXPECT_EQ(SpritesCatalog::StatusIcon(-1), "");
}

}  // namespace
