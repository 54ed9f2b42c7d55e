// Behaviour: a component with the engine's steps. The world calls, in its
// frame order: Awake (creation, once), OnEnable, Start (once, before the first
// per-frame step), FixedUpdate, Update, LateUpdate, OnDisable and OnDestroy,
// plus trigger and collision reports from physics and the application's
// pause/quit notices. Every call goes through the world's guard.
//
// The empty steps of Behaviour tell the world that a kind does not use that
// step, so it skips them from then on; an override need not (and must not)
// call the Behaviour version of a per-frame step.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Collision;

namespace detail {
// The world keeps its behaviours in lists by step: every behaviour, and those
// that use the fixed, the per-frame and the late step. The lists are indices,
// so they are named as constants.
// NOLINTNEXTLINE(readability-identifier-naming)
enum StepList : std::size_t { kAllBehaviours, kFixedStep, kUpdateStep, kLateStep, kStepListCount };
inline constexpr std::size_t kNoStepSlot = static_cast<std::size_t>(-1);
constexpr std::array<std::size_t, kStepListCount> NoStepSlots() {
  std::array<std::size_t, kStepListCount> slots{};
  slots.fill(kNoStepSlot);
  return slots;
}
}  // namespace detail

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  // Enabling or disabling runs OnEnable / OnDisable when the object is active.
  void SetEnabled(bool enabled);
  // Enabled and on an active object.
  bool isActiveAndEnabled() const;

  // ---- steps
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { skipUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }
  virtual void FixedUpdate() { skipFixedUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

  // ---- timed routines
  // Starts `routine` on this behaviour: its first step runs now. On an
  // inactive object the routine is not started (an error is logged) and the
  // handle is empty. A disabled behaviour on an active object may run routines.
  RoutineHandle StartRoutine(Routine routine);
  // The same under a name, so that it can be stopped by that name (a timer
  // that each new call stops and starts afresh). Several may share a name.
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
  // Stops every running routine this behaviour started under `name`; they
  // never resume. No-op when none runs (and for an empty name).
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  std::size_t runningRoutineCount() const { return routines_.count; }

  // ---- delayed calls (cancelled when the behaviour is destroyed; they keep
  // running while the object is inactive)
  // Calls `action` after `delay` seconds of game time under `key`.
  void Invoke(std::string key, float delay, std::function<void()> action);
  // Calls this component's operation `operation` (see Operations.h) after `delay`.
  void Invoke(const std::string& operation, float delay);
  void CancelInvoke(const std::string& key);
  void CancelInvoke();
  bool IsInvoking(const std::string& key) const;

 protected:
  Behaviour() = default;
  // Copies keep the enabled flag; lifecycle state starts over.
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

 private:
  friend class World;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool skipUpdate_ = false;
  bool skipLateUpdate_ = false;
  bool skipFixedUpdate_ = false;
  bool runnable_ = false;             // started, enabled, active and alive
  std::uint32_t pendingInvokes_ = 0;  // delayed calls not yet run or cancelled
  // Indices in the world's step lists (see detail::StepList).
  std::array<std::size_t, detail::kStepListCount> slots_ = detail::NoStepSlots();
  detail::RoutineList routines_;  // running, in start order
};

}  // namespace engine
