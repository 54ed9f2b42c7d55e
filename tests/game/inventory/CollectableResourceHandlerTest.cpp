/*
 * Checks a searchable crate from its single-item loot list, through its opening, to its end once a
 * search has emptied it. The fixture builds the crate in a started level with an outline and a
 * two-state animator, and the tests then drive it directly or by raising search events. What the
 * crate does with an event depends on the status, the object named in it, the loot left and the
 * crate's eventID.
 */
#include "game/inventory/CollectableResourceHandler.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/OutlineHighlight.h"
#include "support/LootWorld.h"

namespace {

using Status = SearchCorpseEvent::Status;

class CollectableResourceHandlerTest : public loot_test::LootWorld {
 protected:
  // A level with one crate of item 12 that opens with "Open" when activated.
  void SetUp() override {
    Start(loot_test::kFirstStart, [this](engine::World& w) {
      engine::GameObject* object = w.CreateObject("Crate");
      outline = object->AddComponent<engine::OutlineHighlight>();
      auto controller = std::make_shared<engine::AnimatorController>();
      engine::AnimatorLayer layer;
      layer.name = "Base Layer";
      for (const char* name : {"Closed", "Open"}) {
        engine::AnimatorState state;
        state.name = name;
        state.clip.name = name;
        state.clip.length = 1.0f;
        layer.states.push_back(state);
      }
      controller->layers.push_back(layer);
      animator = object->AddComponent<engine::Animator>();
      animator->SetController(controller);
      crate = object->AddComponent<CollectableResourceHandler>();
      crate->itemID = 12;
      crate->playAnimation = "Open";
    });
  }

  CollectableResourceHandler* crate = nullptr;
  engine::OutlineHighlight* outline = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(CollectableResourceHandlerTest, ACrateOffersOnePieceOfItsItem) {
  ASSERT_EQ(crate->lootDrop.size(), 1u);
  const auto& entry = *crate->lootDrop.front();
  EXPECT_EQ(entry.id, 0);
  EXPECT_EQ(entry.item_id, 12);
  EXPECT_EQ(entry.count, "1");
  EXPECT_EQ(entry.placement, 0);
  // Adding item 0 must leave the list at its one entry.
  crate->AddItem(0);
  EXPECT_EQ(crate->lootDrop.size(), 1u);
}

TEST_F(CollectableResourceHandlerTest, ActivationPlaysOnceLightsTheOutlineAndOpens) {
  crate->SetItemActive();
  // The frames let the animator reach the state that the activation asked for.
  world->Frames(2);
  EXPECT_TRUE(crate->isOpened);
  EXPECT_TRUE(outline->highlighted());
  EXPECT_EQ(animator->CurrentStateName(0), "Open");
}

TEST_F(CollectableResourceHandlerTest, AnEmptiedEventObjectStaysAsDeadEnemyAndIsNotActivatedAgain) {
  // A non-zero eventID is what keeps the emptied object in the level; the last test leaves the
  // field alone and the crate is removed.
  crate->eventID = 2;
  crate->SetItemActive();
  Raise(Status::EndSearch, crate->gameObject(), {});
  world->Frames(1);
  ASSERT_TRUE(world->Find("Crate"));
  EXPECT_TRUE(crate->isCleaned);
  EXPECT_TRUE(crate->gameObject()->CompareTag("DeadEnemy"));
  EXPECT_FALSE(outline->highlighted());
  // Clearing isOpened by hand rules it out as the reason for the refusal, so the emptied state
  // alone has to block the second activation.
  crate->isOpened = false;
  crate->SetItemActive();
  EXPECT_FALSE(crate->isOpened);
  EXPECT_FALSE(outline->highlighted());
}

TEST_F(CollectableResourceHandlerTest, LeftoversKeepThePlainObjectAndNoneRemoveIt) {
  auto left = crate->lootDrop;
  // Both this event, which names another object, and the next, which has another status, carry an
  // empty list. Acting on either would remove the crate before the leftovers arrive.
  Raise(Status::EndSearch, world->CreateObject("Other"), {});
  Raise(Status::ShowWindow, crate->gameObject(), {});
  Raise(Status::EndSearch, crate->gameObject(), left);
  world->Frames(1);
  ASSERT_TRUE(world->Find("Crate"));
  EXPECT_EQ(crate->lootDrop, left);
  Raise(Status::EndSearch, crate->gameObject(), {});
  world->Frames(1);
  EXPECT_FALSE(world->Find("Crate"));
}

}  // namespace
