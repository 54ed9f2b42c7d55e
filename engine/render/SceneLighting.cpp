/*
 * Keeps one reflection intensity per scene handle, looked up by whichever scene is active at the
 * time of the call. Reading never adds an entry; writing first drops the entries of scenes no
 * longer loaded, then updates or adds the active one.
 */
#include "engine/render/SceneLighting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

SceneLighting& SceneLighting::Of(World& world) {
  return world.GetService<SceneLighting>();
}

int SceneLighting::activeHandle() const {
  // Scene handles start at 1, so 0 stands for "no scene".
  const Scene* active = world_.scenes().GetActiveScene();
  return active ? active->handle() : 0;
}

const SceneLighting::SceneValues* SceneLighting::Find(int handle) const {
  for (const SceneValues& values : scenes_) {
    if (values.sceneHandle == handle) return &values;
  }
  return nullptr;
}

float SceneLighting::reflectionIntensity() const {
  const SceneValues* values = Find(activeHandle());
  return values ? values->reflectionIntensity : kDefaultReflectionIntensity;
}

void SceneLighting::SetReflectionIntensity(float intensity) {
  // std::clamp would let a NaN through, since comparisons with it are false.
  if (std::isnan(intensity)) return;
  const int handle = activeHandle();
  // Drop the values of scenes that are gone; handles are never reused, so they would never be
  // read again.
  std::erase_if(scenes_, [&](const SceneValues& values) {
    // Handle 0 holds the world's own values and matches no scene in the list, so it has to be
    // spared here.
    if (values.sceneHandle == 0 || values.sceneHandle == handle) return false;
    for (const auto& scene : world_.scenes().allScenes()) {
      if (scene->handle() == values.sceneHandle && scene->IsLoaded()) return false;
    }
    return true;
  });
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [&](const SceneValues& values) { return values.sceneHandle == handle; });
  SceneValues& values =
      it != scenes_.end() ? *it
                          : scenes_.emplace_back(SceneValues{handle, kDefaultReflectionIntensity});
  // An intensity of 1.4 is stored as 1, and -0.2 as 0.
  values.reflectionIntensity = std::clamp(intensity, 0.0f, 1.0f);
}

}  // namespace engine
