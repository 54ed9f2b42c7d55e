#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Animator;
class Animation;

// The world's animation service: it updates every animator and clip player once a frame, after
// the routines, in the order they were created, and delivers animation events. Animators and
// clip players register themselves at creation.
class AnimationSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  static void Register(Animator& animator);
  static void Unregister(Animator& animator);
  static void Register(Animation& animation);
  static void Unregister(Animation& animation);

  // Calls the event's operation by name on the components of `source`'s object (with its int or
  // text argument); logs "Animation event '<name>' has no receiver" on "<object>" when none
  // takes it. Exceptions of the receiver are caught and logged by the world's guard.
  static void Fire(Component& source, const AnimationEvent& event);
  static void Log(const Component& source, const std::string& text);

  // Updates every registered animator and clip player by `deltaTime` (the frame's game time).
  void Update(float deltaTime);
  std::size_t animatorCount() const;

 private:
  World& world_;
  SystemId system_ = 0;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
  bool dirty_ = false;
};

}  // namespace engine
