/*
 * Sends differently tagged walkers through a door's trigger and counts the door sounds they cause.
 */
#include <gtest/gtest.h>

#include "LevelFurnitureWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/levels/DoorHandler.h"

namespace {

class DoorHandlerTest : public furniture_test::FurnitureWorld {};

TEST_F(DoorHandlerTest, ThePlayerAndFriendlyCharactersMakeTheDoorSound) {
  // The clip is registered under the handler's own sound name, so that the sound can be found when
  // it is asked for.
  G::O->SimpleAudioManager->clipLinks[DoorHandler::kSound] =
      engine::AudioClip::Make(DoorHandler::kSound, 0.5f);
  engine::GameObject* door = world.CreateObject("Door");
  door->transform()->SetPosition({0.0f, 1.0f, 0.0f});
  auto* trigger = door->AddComponent<engine::BoxCollider>();
  trigger->SetSize({2.0f, 2.0f, 0.3f});
  trigger->SetIsTrigger(true);
  door->AddComponent<DoorHandler>();
  struct Case {
    const char* tag;
    std::size_t sounds;
  };
  // The counts are running totals: the enemy adds none, the player makes it 1, the animal leaves
  // it at 1 and the character makes it 2. Reordering the cases changes the numbers.
  const Case cases[] = {{"Enemy", 0}, {"Player", 1}, {"Animal", 1}, {"Character", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Starts at z -2, well clear of the thin trigger, so the contact comes from the walk.
    engine::GameObject* walker = Walker(c.tag, c.tag, {0.0f, 0.0f, -2.0f});
    WalkTo(walker, 2.0f);
    EXPECT_EQ(Sounds(DoorHandler::kSound), c.sounds);
  }
}

}  // namespace
