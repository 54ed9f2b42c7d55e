#pragma once

// The scene loader (SceneLoader, of the start-up) as the player's body calls
// it to load its level again after the game-over window. The loader stands
// above the characters, so the body reaches it through this seam.

#include <string>

namespace engine {
class World;
}

class SceneLoading {
 public:
  virtual ~SceneLoading() = default;

  // Asks for a change to `sceneName`; a loader that is busy ignores it.
  virtual void Load(const std::string& sceneName) = 0;

  // The first active loader of the world; nullptr when there is none.
  static SceneLoading* Of(const engine::World& world);
};
