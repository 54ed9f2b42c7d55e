/*
 * Calls ShowDamage on zombies, an animal, a trader and the player's body, then reads back what the
 * call left behind: number and blood objects, sounds, wear lines in the log, stored hit points and
 * raid counters. The amount is passed straight in, so the tests set hp, the last shooter and the
 * raid flag themselves beforehand. Who shot last decides which outfit or weapon wears, so tests
 * that count wear depend on that field.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/characters/BaseCharacterManager.h"
#include "support/CharacterTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using character_test::CharacterWorld;

class ShowDamageTest : public CharacterWorld {
 protected:
  // The player's body with a worn helmet and armour.
  PlayerManager* WornBody() {
    // One number serves as the equipment row's key, its place type and the worn slot, so that the
    // inventory row leads to its item. For 1 that is "gear1", of place type 1, worn at placement
    // 1.
    for (int placement : {1, 2}) {
      auto item = character_test::Row<DictTypes::Equipment>(placement);
      item->name = item->pic = "gear" + std::to_string(placement);
      item->place_type = placement;
      G::O->Dictionary->AddRowData(item);
      auto worn = character_test::Row<MetricsTypes::Inventory>();
      worn->item_id = placement;
      worn->count = "1";
      worn->placement = placement;
      metrics().AddRowData(worn);
    }
    return Body();
  }
  std::size_t Wears(int placement) {
    // The closing space keeps placement 1 from also counting lines for 10 and above.
    return world.log().Count("itemWear type: " + std::to_string(placement) + " ");
  }
};

TEST_F(ShowDamageTest, TheNumberIsTheDamageRoundedUpOrTheExperienceWithoutBlood) {
  struct Case {
    float amount;
    bool exp;
    const char* text;
    int blood;
  };
  // 10.2 gives 11 while 10.0 stays 10, which tells rounding up from simply adding one.
  for (const Case& c :
       {Case{10.2f, false, "11", 1}, Case{10.0f, false, "10", 1}, Case{25.0f, true, "25XP", 0}}) {
    SCOPED_TRACE(c.text);
    CharacterManager* zombie = Zombie();
    zombie->ShowDamage(c.amount, c.exp);
    auto numbers = Numbers(*zombie);
    // Ends the test here if there is no number, since front() on an empty list is undefined.
    ASSERT_EQ(numbers.size(), 1u);
    DamageIndicatorPositionUpdate& number = *numbers.front();
    EXPECT_EQ(number.damage->text(), c.text);
    EXPECT_EQ(ChildrenNamed(*zombie->gameObject(), "Blood(Clone)"), c.blood);
    // Made 1.5 above the body, with the 0.7 scale correction (the body's scale is 1).
    testing_support::ExpectNear(number.transform()->position(), engine::Vector3(0, 1.5f, 0));
    if (c.exp) {
      EXPECT_FLOAT_EQ(number.duration, 4.5f);
      EXPECT_EQ(number.damage->color, engine::Color::Green());
      EXPECT_FLOAT_EQ(number.damage->GetComponent<engine::Animator>()->GetFloat("SpeedMultiplier"),
                      0.2f);
      testing_support::ExpectNear(number.transform()->localScale(), engine::Vector3(0.5f));
    } else {
      EXPECT_FLOAT_EQ(number.duration, 1.5f);
      testing_support::ExpectNear(number.transform()->localScale(), engine::Vector3(0.7f));
    }
    // Removed at once, because no frame runs between the cases to finish a delayed destroy.
    world.DestroyImmediate(zombie->gameObject());
  }
}

TEST_F(ShowDamageTest, ScaleCorrectionFollowsTheBodysScaleAndAnimalsBleedAtTheirFeetAndPanic) {
  CharacterManager* wolf = Creature("Wolf", "Enemy", {0, 0, 0}, [](CharacterManager& c) {
    c.isAnimal = true;
    c.transform()->SetLocalScale(engine::Vector3(2.0f));
    c.gameObject()->AddComponent<engine::NavMeshAgent>()->SetSpeed(3);
  });
  wolf->ShowDamage(4, false);
  engine::GameObject* blood = wolf->gameObject()->Find("Blood(Clone)");
  ASSERT_NE(blood, nullptr);
  testing_support::ExpectNear(blood->transform()->position(), engine::Vector3(0.0f));
  // The correction of 0.7 divided by the body's scale of 2 gives 0.35, so the blood keeps its size
  // in the world.
  testing_support::ExpectNear(blood->transform()->localScale(), engine::Vector3(0.35f));
  EXPECT_TRUE(wolf->inPanicMode);
  // Panic doubles the agent's speed of 3, and the old speed has to be back once the panic has run
  // out.
  EXPECT_FLOAT_EQ(wolf->agent->speed(), 6.0f);
  world.RunUntil(200, [&] { return !wolf->inPanicMode; });
  EXPECT_FLOAT_EQ(wolf->agent->speed(), 3.0f);
}

TEST_F(ShowDamageTest, AFriendlyKeepsItsTruncatedHitPoints) {
  CharacterManager* trader = Trader(100);
  // The stored value is hp as it stands, without the 42.2 taken off, and cut to 57 where rounding
  // would give 58.
  trader->hp = 57.8f;
  trader->ShowDamage(42.2f, false);
  EXPECT_EQ(StoredHP(), 57);
}

TEST_F(ShowDamageTest, ThePlayersBodyHurtsWearsItsOutfitCountsTheRaidAndEndsASearch) {
  PlayerManager* body = WornBody();
  CharacterManager* zombie = Zombie({0, 0, 1});
  // The shooter must be someone other than the body, whose hits on itself neither sound nor wear.
  body->guyWhoShotMeLast = zombie->gameObject();
  variables().playerOnRaid = true;
  body->examiningBody = true;

  body->ShowDamage(7.9f, false);
  EXPECT_EQ(Sounds("get-hit-02"), 1u);
  EXPECT_EQ(Wears(1), 1u);
  EXPECT_EQ(Wears(2), 1u);
  // The raid counter takes the whole part of 7.9, unlike the shown number, which rounds up.
  EXPECT_EQ(variables().raidWastedHP, 7);
  ASSERT_EQ(events->searches.size(), 1u);
  EXPECT_EQ(events->searches[0].status, SearchCorpseEvent::Status::CancelSearch);

  // Off the raid the lost hit points are not counted.
  variables().playerOnRaid = false;
  // With no search open the second hit sends no further cancel, so the event count stays at one.
  body->examiningBody = false;
  body->ShowDamage(3, false);
  EXPECT_EQ(variables().raidWastedHP, 7);
  EXPECT_EQ(Wears(1), 2u);
  EXPECT_EQ(events->searches.size(), 1u);
}

TEST_F(ShowDamageTest, TheHitSoundPlaysAtMostOnceInOneAndAHalfSeconds) {
  PlayerManager* body = Body();
  // A hit every frame for three seconds.
  for (int frame = 0; frame < 90; ++frame) {
    body->hp -= 1;
    body->ShowDamage(1, false);
    world.Frames(1);
  }
  // Ninety frames in three seconds: the first hit sounds, another sounds after 1.5 seconds, and a
  // third would fall due only when the loop is over.
  EXPECT_EQ(Sounds("get-hit-02"), 2u);
}

TEST_F(ShowDamageTest, OnlyTheHitOfThePlayerWearsTheWeaponPlacements) {
  PlayerManager* body = Body({0, 0, -2});
  CharacterManager* zombie = Zombie();
  StartGame();
  ASSERT_EQ(zombie->player.get(), body->gameObject());

  zombie->guyWhoShotMeLast = body->gameObject();
  zombie->ShowDamage(5, false);
  EXPECT_EQ(Wears(7), 1u);
  EXPECT_EQ(Wears(8), 1u);

  zombie->guyWhoShotMeLast = Zombie({3, 0, 0})->gameObject();
  zombie->ShowDamage(5, false);
  zombie->guyWhoShotMeLast = nullptr;
  zombie->ShowDamage(5, false);
  // Neither the other zombie's hit nor the one without a shooter added wear, so the count is still
  // that of the first hit.
  EXPECT_EQ(Wears(7), 1u);
  // The body's own hits on itself neither sound nor wear.
  body->guyWhoShotMeLast = body->gameObject();
  body->ShowDamage(5, false);
  EXPECT_EQ(Sounds("get-hit-02"), 0u);
  EXPECT_EQ(Wears(1), 0u);
}

}  // namespace
