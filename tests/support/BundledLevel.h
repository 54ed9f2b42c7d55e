#pragma once

// A content test's game on the sample data, from the start-up scene to a
// level: the arrival (the loader done, the level active, the loading screen
// gone) at the first scene or at one the test names, and a tap in the middle
// of a button, as recorded input gives it.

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

// True once the scene the loader last went to is active, the loader idle and the
// loading screen gone.
inline bool LoaderArrived(TestWorld& world) {
  const SceneLoader& loader = *G::O->SceneLoader;
  const engine::Scene* active = world.scenes().GetActiveScene();
  return !loader.isBusy() && active && active->name() == loader.nextSceneName &&
         !world.scenes().GetSceneByName(SceneLoader::kLoadingSceneName);
}

// Plays until the first scene the loader chose is active and the loading screen gone.
inline void ArriveAtFirstScene(TestWorld& world, int maxFrames = 300) {
  ASSERT_TRUE(world.RunUntil(maxFrames, [&] { return LoaderArrived(world); }));
}

// Opens the registered scene `name` as the game does, through the scene loader, and
// plays until it has arrived. The level's set-up then runs with the loader busy, as in
// the game, so the loader ignores the load a start zone of another scene asks for.
// False (and the test failed) when the loader was busy or the scene did not come in
// `maxFrames`.
[[nodiscard]] inline bool OpenThroughLoader(TestWorld& world, const std::string& name,
                                            int maxFrames = 300) {
  if (!G::O || !G::O->SceneLoader || G::O->SceneLoader->isBusy()) {
    ADD_FAILURE() << "no idle scene loader to open " << name;
    return false;
  }
  G::O->SceneLoader->Load(name);
  return world.RunUntil(
      maxFrames, [&] { return G::O->SceneLoader->nextSceneName == name && LoaderArrived(world); });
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
