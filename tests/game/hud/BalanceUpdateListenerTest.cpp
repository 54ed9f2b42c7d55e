// The money and gold labels, written at start and on every balance event.

#include "game/hud/BalanceUpdateListener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextGraphic.h"
#include "game/core/Variables.h"
#include "support/PlayerDataWorld.h"

namespace {

class BalanceUpdateListenerTest : public player_test::PlayerDataWorld {
 protected:
  // Builds both labels under one holder. An unwanted block is still created but not assigned, so
  // its pointer stays null while the value label exists; the text "as built" then shows whether
  // the listener wrote to it.
  BalanceUpdateListener& Labels(bool money = true, bool gold = true) {
    engine::GameObject* holder = world.CreateObject("Balances");
    auto* labels = holder->AddComponent<BalanceUpdateListener>();
    for (auto [block, value, wanted, name] :
         {std::tuple{&labels->moneyBlock, &labels->moneyValue, money, "Money"},
          std::tuple{&labels->goldBlock, &labels->goldValue, gold, "Gold"}}) {
      engine::GameObject* made = world.CreateObject(std::string(name) + "Block", holder);
      if (wanted) *block = made;
      *value = world.CreateObject(std::string(name) + "Value", made);
      (*value)->AddComponent<engine::RichText>()->SetText("as built");
    }
    // The first frame starts the component, so the blocks and values must be assigned before it.
    world.Frames(1);
    return *labels;
  }
  static std::string TextOf(const engine::Ref<engine::GameObject>& holder) {
    return holder->GetComponent<engine::TextGraphic>()->text();
  }
};

// One separator is set at most: 1234567 gives "1234.567", not "1.234.567". The minus sign is no
// digit, so -123 stays "-123".
TEST_F(BalanceUpdateListenerTest, TheSeparatorStandsBeforeTheLastThreeDigits) {
  const struct {
    long long value;
    const char* text;
  } cases[] = {{0, "0"},          {999, "999"},          {1000, "1.000"},
               {12345, "12.345"}, {1234567, "1234.567"}, {-123, "-123"},
               {-1234, "-1.234"}, {-999999, "-999.999"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(BalanceUpdateListener::WithSeparator(c.value), c.text);
  }
}

// The money label adds the raid's money to the balance: 900 + 200 = 1100. With the raid's money at
// 0, 900 - 901 leaves -1, and gold goes from 1000 to 999. No frame runs in between, so the labels
// must be rewritten during the change calls.
TEST_F(BalanceUpdateListenerTest, TheLabelsFollowTheBalancesAndTheRaidsMoney) {
  StartPlayer();
  SetVariable("wood_rubles", 900);
  SetVariable("gold_rubles", 1000);
  G::O->Variables->raidMoney = 200;
  BalanceUpdateListener& labels = Labels();
  EXPECT_EQ(TextOf(labels.moneyValue), "1.100");
  EXPECT_EQ(TextOf(labels.goldValue), "1.000");

  G::O->Variables->raidMoney = 0;
  player->changeMoney(-901);
  player->changeGold(-1);
  EXPECT_EQ(TextOf(labels.moneyValue), "-1");
  EXPECT_EQ(TextOf(labels.goldValue), "999");
  EXPECT_TRUE(Logged("DO UPDATE"));
}

TEST_F(BalanceUpdateListenerTest, AMissingBlockSkipsItsCurrency) {
  StartPlayer();
  SetVariable("wood_rubles", 5);
  SetVariable("gold_rubles", 7);
  // Each call builds a new set of labels, so the second case does not inherit texts from the
  // first.
  BalanceUpdateListener& onlyGold = Labels(false, true);
  EXPECT_EQ(TextOf(onlyGold.moneyValue), "as built");
  EXPECT_EQ(TextOf(onlyGold.goldValue), "7");
  BalanceUpdateListener& onlyMoney = Labels(true, false);
  EXPECT_EQ(TextOf(onlyMoney.moneyValue), "5");
  EXPECT_EQ(TextOf(onlyMoney.goldValue), "as built");
}

}  // namespace
