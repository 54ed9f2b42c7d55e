#pragma once

// A content test's game on the sample data, from the start-up scene to the
// first level: the arrival (the loader done, the level active, the loading
// screen gone) and a tap in the middle of a button, as recorded input gives it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/scenes/SceneLoader.h"
#include "support/TestWorld.h"

namespace testing_support {

// Plays until the first scene the loader chose is active and the loading screen gone.
inline void ArriveAtFirstScene(TestWorld& world, int maxFrames = 300) {
  ASSERT_TRUE(world.RunUntil(maxFrames, [&] {
    const SceneLoader& loader = *G::O->SceneLoader;
    const engine::Scene* active = world.scenes().GetActiveScene();
    return !loader.isBusy() && active && active->name() == loader.nextSceneName &&
           !world.scenes().GetSceneByName("LoadingScene");
  }));
}

// Presses and releases in the middle of the object at `path`, then plays three frames.
inline void TapAt(TestWorld& world, const std::string& path) {
  engine::GameObject* button = world.Find(path);
  ASSERT_TRUE(button) << path;
  const auto corners = static_cast<engine::RectTransform*>(button->transform())->GetWorldCorners();
  const engine::Vector2 middle = (engine::Vector2(corners[0]) + engine::Vector2(corners[2])) * 0.5f;
  engine::Input::Of(world).Script().Press(middle).Next().Release();
  world.Frames(3);
}

}  // namespace testing_support
