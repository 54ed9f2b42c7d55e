// The inside of World, shared by its source files (World.cpp: the frame
// loop and the guard; WorldLifecycle.cpp: creation, activation and
// destruction; WorldCopies.cpp; WorldLookups.cpp) and by the routine
// scheduler. Nothing outside engine/core includes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/TagIndex.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {

inline constexpr double kTimeSlack = Time::kWaitSlack;

// The current world of this thread (World::current()).
extern thread_local constinit World* tCurrentWorld;

// Makes a world current for a scope (builders, steps and routines see it).
class CurrentScope {
 public:
  explicit CurrentScope(World* world) : previous_(std::exchange(tCurrentWorld, world)) {}
  ~CurrentScope() { tCurrentWorld = previous_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  World* previous_;
};

}  // namespace detail

struct World::Impl {
  explicit Impl(World& world) : routines(world), tags(world) {}

  struct PendingDestroy {
    std::shared_ptr<detail::RefHandle> handle;
    bool isObject = true;
    double due = 0.0;
  };
  struct SystemEntry {
    SystemId id = 0;
    FramePhase phase = FramePhase::Input;
    std::function<void(World&)> run;
    bool removed = false;
  };

  std::vector<std::unique_ptr<GameObject>> objects;
  // Live behaviours in the order they were added, one list per detail::StepList
  // (a behaviour leaves a step's list once it turns out not to use that step).
  // Null slots are compacted at the end of the frame.
  std::vector<Behaviour*> lists[detail::kStepListCount];
  bool holes[detail::kStepListCount] = {};
  std::vector<std::shared_ptr<detail::RefHandle>> pendingStart;
  std::vector<std::shared_ptr<detail::RefHandle>> pendingAwake;
  std::vector<PendingDestroy> pendingDestroys;
  std::vector<std::unique_ptr<GameObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<std::unique_ptr<GameObject>> freeingObjects;
  std::vector<std::unique_ptr<Component>> freeingComponents;
  bool collecting = false;
  RoutineScheduler routines;
  TagIndex tags;
  std::vector<SystemEntry> systems;
  SystemId nextSystem = 0;
};

}  // namespace engine
