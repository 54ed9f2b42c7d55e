#pragma once

// The story opens its popups a moment after a level starts (HeroEvent Ready)
// and each one catches every touch until it is closed. Content tests that tap
// the level's own windows first close them as the player would.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/characters/LevelController.h"
#include "game/story/PopupController.h"
#include "game/story/PopupsManager.h"
#include "support/TestWorld.h"

namespace testing_support {

// Plays on until the level's game has started, then presses the button of
// every story popup that comes until the queue is empty, its panel gone and
// the last popup destroyed (a closed popup lingers for its fade).
inline void CloseStoryPopups(TestWorld& world, int maxFrames = 600) {
  ASSERT_TRUE(world.RunUntil(maxFrames, [&] {
    auto* level = world.FindObjectOfType<LevelController>();
    return level && level->isGameStarted;
  })) << "the level's game never started";
  auto* popups = world.FindObjectOfType<PopupsManager>();
  ASSERT_TRUE(popups) << "no popup queue";
  ASSERT_TRUE(world.RunUntil(maxFrames, [&] {
    const auto shown = world.FindObjectsOfType<PopupController>();
    if (popups->popupsInQueue == 0 && !popups->substrate && shown.empty()) return true;
    for (PopupController* popup : shown) popup->OnButtonPress();
    return false;
  })) << "the story's popups did not close";
}

}  // namespace testing_support
