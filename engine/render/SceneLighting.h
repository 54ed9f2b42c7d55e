#pragma once

#include <vector>

namespace engine {

class World;

// Lighting settings that belong to a scene rather than to one object. Each scene starts with the
// defaults; a value set while a scene is active belongs to that scene only, so a staged scene that
// dims reflections does not leave the next scene (or the next visit of the same scene) dimmed.
// Without an active scene the values belong to the world itself.
class SceneLighting {
 public:
  static constexpr float kDefaultReflectionIntensity = 1.0f;

  explicit SceneLighting(World& world) : world_(world) {}

  static SceneLighting& Of(World& world);

  // How strongly the surroundings are mirrored in shiny surfaces, 0..1, of the active scene.
  float reflectionIntensity() const;
  // Sets it for the active scene; the value is held to 0..1 and a value that is not a number is
  // ignored.
  void SetReflectionIntensity(float intensity);

 private:
  struct SceneValues {
    int sceneHandle = 0;
    float reflectionIntensity = kDefaultReflectionIntensity;
  };
  int activeHandle() const;
  const SceneValues* Find(int handle) const;

  World& world_;
  std::vector<SceneValues> scenes_;
};

}  // namespace engine
