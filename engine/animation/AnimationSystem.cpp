/*
 * Once a frame, after the routines, advances the registered animators and then the clip players,
 * and turns clip events into calls by name on the owning object. Unregistering only sets a list
 * entry to null; Update erases the null entries after both loops, so indexes stay valid while a
 * pass runs.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  system_ = world.AddSystem(FramePhase::AfterRoutines,
                            [this](World& w) { Update(w.time().deltaTime()); });
}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Register(Animator& animator) {
  animator.world().GetService<AnimationSystem>().animators_.emplace_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
  if (auto* s = animator.world().FindService<AnimationSystem>()) {
    // Set to null and not erased: this may be called from inside Update's loop, where erasing
    // would move the next component into the slot just visited and skip it.
    for (auto& r : s->animators_)
      if (r.get() == &animator) r = nullptr;
    s->dirty_ = true;
  }
}

void AnimationSystem::Register(Animation& animation) {
  animation.world().GetService<AnimationSystem>().animations_.emplace_back(&animation);
}

void AnimationSystem::Unregister(Animation& animation) {
  if (auto* s = animation.world().FindService<AnimationSystem>()) {
    for (auto& r : s->animations_)
      if (r.get() == &animation) r = nullptr;
    s->dirty_ = true;
  }
}

void AnimationSystem::Log(const Component& source, const std::string& text) {
  source.world().log().Warning(text + " on \"" + source.name() + "\"");
}

void AnimationSystem::Fire(Component& source, const AnimationEvent& event) {
  MessageArg arg;
  // The int wins when an event carries both arguments.
  if (event.intParameter)
    arg = *event.intParameter;
  else if (event.stringParameter)
    arg = *event.stringParameter;
  GameObject* owner = source.gameObject();
  std::size_t receivers = 0;
  const bool completed = source.world().Guard(&source, "animation event " + event.function, [&] {
    receivers = owner->SendMessage(event.function, arg);
  });
  // A receiver that threw is reported by the guard; it did receive the event.
  if (completed && receivers == 0)
    Log(source, "Animation event '" + event.function + "' has no receiver");
}

void AnimationSystem::Update(float deltaTime) {
  // Objects made during the pass wait for the next frame; those destroyed meanwhile read null.
  std::size_t count = animators_.size();
  // Walks by index, since an update may register more components and reallocate the list.
  for (std::size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    // Each component has its own guard, so one that throws does not keep the rest from updating.
    world_.Guard(a, "Animator", [&] { a->Advance(deltaTime); });
  }
  // Counted only now, so clip players registered during the animator loop are still reached this
  // frame.
  count = animations_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animation* a = animations_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    world_.Guard(a, "Animation", [&] { a->Advance(deltaTime); });
  }
  if (dirty_) {
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
    dirty_ = false;
  }
}

// Skips entries set to null, which stay in the list until the next Update.
std::size_t AnimationSystem::animatorCount() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(),
                                                [](const Ref<Animator>& r) { return bool(r); }));
}

}  // namespace engine
