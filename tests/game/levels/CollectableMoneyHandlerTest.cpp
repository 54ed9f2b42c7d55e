/*
 * Checks the pickup of money lying on the ground: who may take it, what is added to the balance,
 * and what vanishes with it. The fixture replaces the world's money template with a trigger that
 * carries the handler, so a dying zombie drops a working pickup. The tests then move characters
 * onto it and let physics report the contact.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/levels/CollectableMoneyHandler.h"
#include "support/CharacterTestWorld.h"

namespace {

using character_test::CharacterWorld;

// Creatures leave the level's own money on the ground: a trigger with the pickup.
class CollectableMoneyHandlerTest : public CharacterWorld {
 public:
  void RegisterMoney() override {
    world.resources().RegisterTemplate("Test/Effect", [](engine::World& w, engine::GameObject* p) {
      return w.CreateObject("Coins", p);
    });
    // The effect template is loaded inside this callback, when money is made, so "Test/Effect" has
    // to be registered by then.
    world.resources().RegisterTemplate("Test/Money", [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* money = w.CreateObject("CollectableMoney", p);
      money->SetLayer(14);
      auto* trigger = money->AddComponent<engine::SphereCollider>();
      trigger->SetRadius(0.6f);
      trigger->SetIsTrigger(true);
      money->AddComponent<CollectableMoneyHandler>()->collectMoneyEffect =
          w.resources().LoadTemplate("Test/Effect");
      return money;
    });
  }
  double Money() { return metrics().GetVariable("wood_rubles").number; }
  // Moves `who` onto the money and lets physics report the touch.
  void Walk(BaseCharacterManager& who, const engine::Vector3& to) {
    // The position is set directly rather than walked, so frames must follow for the physics to
    // notice the overlap and for the handler's removals to take effect.
    who.transform()->SetPosition(to);
    world.Frames(2);
  }
};

TEST_F(CollectableMoneyHandlerTest, OnlyThePlayerPicksUpTheMoneyAndItsCorpseGoes) {
  metrics().SetVariable("wood_rubles", 100.0);
  CharacterManager* zombie = Zombie({0, 0, 4}, [](CharacterManager& c) { c.moneyDrop = 12; });
  CharacterManager* other = Zombie({4, 0, 4});
  PlayerManager* body = Body({-5, 0, -5});
  StartGame();
  // Zero health is noticed in the next frame, which drops the money carrying the zombie's
  // moneyDrop and a link to its corpse.
  zombie->hp = 0;
  world.Frames(1);
  engine::Ref<CollectableMoneyHandler> money = world.FindObjectOfType<CollectableMoneyHandler>();
  ASSERT_TRUE(money);
  EXPECT_EQ(money->moneyAmount, 12);
  EXPECT_EQ(money->corpse.get(), zombie->gameObject());
  // Held as a reference so that the corpse's removal can be seen later without touching a
  // destroyed object.
  engine::Ref<engine::GameObject> corpse = zombie->gameObject();

  // Another zombie on the same spot changes nothing: money, corpse and balance stay.
  Walk(*other, {0, 0, 4});
  EXPECT_TRUE(money);
  EXPECT_TRUE(corpse);
  EXPECT_EQ(Money(), 100);

  // The player's contact adds 12 to 100 and removes both the money and the corpse.
  Walk(*body, {0, 0, 4});
  EXPECT_FALSE(money);
  EXPECT_FALSE(corpse);
  EXPECT_EQ(Money(), 112);
  EXPECT_EQ(Sounds("get-coins"), 1u);
  EXPECT_EQ(Named("Coins(Clone)").size(), 1u);
}

TEST_F(CollectableMoneyHandlerTest, EmptyMoneyWithoutACorpseOnlySoundsAndGoes) {
  metrics().SetVariable("wood_rubles", 50.0);
  // Made directly from the template, so no death fills in an amount or a corpse.
  engine::GameObject* made = world.resources().Instantiate("Test/Money");
  engine::Ref<CollectableMoneyHandler> money = made->GetComponent<CollectableMoneyHandler>();
  // Without an effect the pickup must still finish: the sound plays, the object goes and the
  // balance stays at 50.
  money->collectMoneyEffect = nullptr;
  PlayerManager* body = Body({5, 0, 5});
  world.Frames(1);
  Walk(*body, {0, 0, 0});
  EXPECT_FALSE(money);
  EXPECT_EQ(Money(), 50);
  EXPECT_EQ(Sounds("get-coins"), 1u);
}

}  // namespace
