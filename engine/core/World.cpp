// World: the frame loop, frame systems, the guard and the application notices.
// Lifecycle, copies and lookups have files of their own (see WorldImpl.h).
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/WorldImpl.h"

namespace engine {

namespace detail {
// Each thread has its own current world; constinit makes it null without any initialization at run
// time.
thread_local constinit World* tCurrentWorld = nullptr;
}

namespace {

// Worlds alive on this thread, most recent last; current() is the last one
// unless a Step temporarily makes another current.
thread_local std::vector<World*> tWorlds;

// The type behind an exception_ptr can only be examined by rethrowing it. A null pointer skips the
// throw and ends at the last return.
std::string DescribeError(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
  return "unknown exception";
}

}  // namespace

// ---------------------------------------------------------------- world

World::World(WorldOptions options)
    : options_(std::move(options)),
      previousCurrent_(detail::tCurrentWorld),
      clock_(options_.clock ? options_.clock : std::make_shared<SystemClock>()),
      random_(options_.seed),
      impl_(std::make_unique<Impl>(*this)) {
  // The world is current before its scene manager and resources are built, so code run by their
  // constructors can already find it.
  tWorlds.push_back(this);
  detail::tCurrentWorld = this;
  // A step the setter refuses leaves the default of Time in place.
  time_.SetFixedDeltaTime(options_.fixedDeltaTime);
  log_.SetEcho(options_.echoLog);
  scenes_ = std::make_unique<SceneManager>(*this);
  resources_ = std::make_unique<Resources>(*this);
}

World::~World() {
  {
    detail::CurrentScope current(this);
    // Scenes go first, while routines, systems, services and resources still exist for whatever
    // the teardown calls. Services then leave in reverse order of their place in the list, and
    // resources last.
    scenes_->DestroyAll();
    impl_->routines.EndAll();
    impl_->pendingDestroys.clear();
    impl_->deadComponents.clear();
    impl_->deadObjects.clear();
    impl_->objects.clear();
    impl_->systems.clear();
    while (!services_.empty()) services_.pop_back();
    resources_.reset();
  }
  // Worlds may end in any order, so this one is erased wherever it stands; if it was current, the
  // most recent remaining one takes over.
  std::erase(tWorlds, this);
  if (detail::tCurrentWorld == this)
    detail::tCurrentWorld = tWorlds.empty() ? nullptr : tWorlds.back();
}

World* World::current() {
  return detail::tCurrentWorld;
}

World* World::SwapCurrent(World* world) {
  // Returns the world that was current, so the caller can put it back.
  return std::exchange(detail::tCurrentWorld, world);
}

void World::SetClock(std::shared_ptr<Clock> clock) {
  if (clock) clock_ = std::move(clock);
}

// ---------------------------------------------------------------- frame

void World::Run(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void World::Step(float dt) {
  // A bad frame time becomes 0 instead of skipping the frame: the frame number still rises and all
  // phases run.
  if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
  detail::CurrentScope current(this);
  // While this is set CollectGarbage returns at once, so objects destroyed during the frame keep
  // their memory until the phases are done.
  stepping_ = true;
  ++time_.frameCount_;
  time_.unscaledDeltaTime_ = dt;
  // With dt 0.1 and a time scale of 0.5, game time gains 0.05 and real time 0.1.
  time_.deltaTime_ = dt * time_.timeScale_;
  time_.time_ += time_.deltaTime_;
  time_.realtime_ += dt;
  impl_->routines.BeginFrame();

  RunSystems(FramePhase::Input);
  RunFixed();
  // Starts come before updates, so a queued behaviour gets its Start ahead of this frame's Update
  // pass.
  RunStarts();
  RunUpdates();
  impl_->routines.RunDelayedCalls();
  RunSystems(FramePhase::BeforeRoutines);
  impl_->routines.RunRoutines();
  RunSystems(FramePhase::AfterRoutines);
  RunLateUpdates();
  RunEndOfFrame();
  // Must be cleared before the collection below, which would otherwise do nothing.
  stepping_ = false;
  CollectGarbage();
}

void World::RunSystems(FramePhase phase) {
  // The count is taken once, so a system added by one of these calls is not reached in this pass.
  // Removed ones are only marked until the end of the frame, which keeps the indices valid.
  const std::size_t count = impl_->systems.size();
  for (std::size_t i = 0; i < count; ++i) {
    Impl::SystemEntry& entry = impl_->systems[i];
    if (entry.removed || entry.phase != phase) continue;
    auto run = entry.run;  // the list may grow during the call
    Guard(nullptr, "system", [&] { run(*this); });
  }
}

void World::RunFixed() {
  const double step = time_.fixedDeltaTime_;
  // Leftover time carries over: with a step of 0.02, a frame of 0.05 runs two steps and keeps
  // 0.01. Scaled time is used, so a time scale of 0 adds nothing.
  time_.fixedAccumulator_ += time_.deltaTime_;
  int count = 0;
  while (time_.fixedAccumulator_ + detail::kTimeSlack >= step) {
    // At the limit the backlog is dropped, so one slow frame does not burden the following ones
    // with catching up.
    if (count == options_.maxFixedStepsPerFrame) {
      time_.fixedAccumulator_ = 0.0;
      break;
    }
    ++count;
    time_.fixedAccumulator_ -= step;
    time_.fixedTime_ += step;
    time_.inFixedStep_ = true;
    RunList<detail::kFixedStep>("FixedUpdate", [](Behaviour* b) {
      b->FixedUpdate();
      return b->skipFixedUpdate_;
    });
    RunSystems(FramePhase::Fixed);
    time_.inFixedStep_ = false;
  }
  // The slack can let a step run slightly early and leave a tiny negative remainder.
  if (time_.fixedAccumulator_ < 0.0) time_.fixedAccumulator_ = 0.0;
}

void World::RunStarts() {
  auto& pending = impl_->pendingStart;
  // Behaviours made by a start step start in this same phase.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    Object* object = pending[i]->object;
    if (!object) continue;
    auto* b = static_cast<Behaviour*>(static_cast<Component*>(object));
    // Cleared before the check below, so a behaviour that is inactive now is no longer marked as
    // queued and can be queued again later.
    b->startQueued_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    // Set before the call, so a Start that throws is not run again.
    b->started_ = true;
    RefreshStepFlags(*b);
    Guard(b, "Start", [b] { b->Start(); });
  }
  pending.clear();
}

// One step over one list, guarded per behaviour: an exception ends that
// behaviour's step and the loop goes on with the next one. Behaviours added
// meanwhile wait for the next frame.
template <std::size_t List, class Call>
void World::RunList(std::string_view step, Call call) {
  auto& list = impl_->lists[List];
  const std::size_t n = list.size();
  std::size_t i = 0;
  // A depth above 0 also holds off CollectGarbage, so b stays valid throughout its call.
  ++callbackDepth_;
  while (i < n) {
    Behaviour* b = nullptr;
    // The try block surrounds the inner loop rather than each call; after an exception the outer
    // loop enters it again behind the behaviour that threw.
    try {
      for (; i < n; ++i) {
        b = list[i];
        if (!b || !b->runnable_) continue;
        // The call may itself have changed this slot, so it is compared again before being
        // emptied. Emptying instead of erasing keeps the other indices valid until RunEndOfFrame
        // closes the holes.
        if (call(b) && list[i] == b) {
          // Its kind does not use this step.
          list[i] = nullptr;
          b->slots_[List] = detail::kNoStepSlot;
          impl_->holes[List] = true;
        }
      }
    } catch (...) {
      --callbackDepth_;
      ReportCaught(b, step, std::current_exception());
      ++callbackDepth_;
      ++i;
    }
  }
  --callbackDepth_;
}

void World::RunUpdates() {
  RunList<detail::kUpdateStep>("Update", [](Behaviour* b) {
    b->Update();
    return b->skipUpdate_;
  });
}

void World::RunLateUpdates() {
  RunList<detail::kLateStep>("LateUpdate", [](Behaviour* b) {
    b->LateUpdate();
    return b->skipLateUpdate_;
  });
}

void World::RunEndOfFrame() {
  // Pending destroys that are due.
  auto& pending = impl_->pendingDestroys;
  if (!pending.empty()) {
    // Due entries are moved out first, because a teardown may add pending destroys; those stay in
    // the list for a later frame.
    std::vector<Impl::PendingDestroy> due;
    std::vector<Impl::PendingDestroy> later;
    for (auto& p : pending) {
      if (time_.time_ + detail::kTimeSlack >= p.due)
        due.push_back(std::move(p));
      else
        later.push_back(std::move(p));
    }
    pending = std::move(later);
    for (auto& p : due) {
      Object* object = p.handle->object;
      // An earlier teardown in this loop may already have taken this object.
      if (!object) continue;
      if (p.isObject)
        TearDown(*static_cast<GameObject*>(object));
      else
        TearDownComponent(*static_cast<Component*>(object), true);
    }
  }
  scenes_->RunEndOfFrame();
  RunSystems(FramePhase::EndOfFrame);

  // Closes the holes left in the step lists while keeping their order, and rewrites the slots to
  // match: A, null, C becomes A, C, and the slot of C goes from 2 to 1.
  for (std::size_t l = 0; l < detail::kStepListCount; ++l) {
    if (!impl_->holes[l]) continue;
    auto& list = impl_->lists[l];
    std::size_t out = 0;
    for (Behaviour* b : list)
      if (b) {
        b->slots_[l] = out;
        list[out++] = b;
      }
    list.resize(out);
    impl_->holes[l] = false;
  }
  impl_->routines.EndFrame();
  std::erase_if(impl_->systems, [](const Impl::SystemEntry& s) { return s.removed; });
}

void World::CollectGarbage() {
  // Memory is freed only outside callbacks and steps, where no loop holds a pointer to it. The
  // collecting flag stops a destructor from starting a second collection inside this one.
  if (callbackDepth_ > 0 || stepping_ || impl_->collecting) return;
  // Freeing may run destructors that destroy more; loop until quiet. The
  // lists swap with the ones being freed, so their memory is kept for next time.
  impl_->collecting = true;
  while (!impl_->deadObjects.empty() || !impl_->deadComponents.empty()) {
    // Whatever destructors add lands in the dead lists, not in the vectors being cleared, and is
    // taken by the next round. Components are freed before objects.
    impl_->freeingObjects.swap(impl_->deadObjects);
    impl_->freeingComponents.swap(impl_->deadComponents);
    impl_->freeingComponents.clear();
    impl_->freeingObjects.clear();
  }
  impl_->collecting = false;
}

SystemId World::AddSystem(FramePhase phase, std::function<void(World&)> system) {
  SystemId id = ++impl_->nextSystem;
  impl_->systems.push_back(Impl::SystemEntry{id, phase, std::move(system), false});
  return id;
}

bool World::RemoveSystem(SystemId id) {
  for (auto& s : impl_->systems)
    if (s.id == id && !s.removed) {
      // Only marked, since RunSystems may be walking the list; the entry is erased at the end of
      // the next frame phase that cleans up. An id that is unknown or already removed gives false.
      s.removed = true;
      return true;
    }
  return false;
}

// ---------------------------------------------------------------- guard

void World::ReportCaught(const Component* source, std::string_view step, std::exception_ptr error) {
  // Builds a line such as "Exception in Door on 'Gate' during Update: message". The part about the
  // source is left out when it is null, no longer alive or without a game object.
  std::string text = "Exception";
  if (source && source->alive() && source->gameObject()) {
    text += " in " + source->typeName() + " on '" + source->gameObject()->name() + "'";
  }
  text += " during ";
  text += step;
  text += ": ";
  text += DescribeError(error);
  // Logged before the text is moved into the list of caught errors.
  log_.Error(text);
  caught_.push_back(std::move(text));
}

// ---------------------------------------------------------------- application

void World::SetApplicationPaused(bool paused) {
  // Set before the notices go out, so callbacks already see the new state.
  paused_ = paused;
  detail::CurrentScope current(this);
  const std::size_t n = impl_->lists[detail::kAllBehaviours].size();
  for (std::size_t i = 0; i < n; ++i) {
    // The list is indexed afresh each time because a callback may make it grow; behaviours added
    // meanwhile lie beyond n and get no notice.
    Behaviour* b = impl_->lists[detail::kAllBehaviours][i];
    if (b && b->awoken_ && b->alive())
      Guard(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
  }
}

void World::Quit() {
  if (quitting_) return;
  // Set before the callbacks, so a Quit called from OnApplicationQuit returns at once and the
  // notice goes out only once.
  quitting_ = true;
  detail::CurrentScope current(this);
  const std::size_t n = impl_->lists[detail::kAllBehaviours].size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = impl_->lists[detail::kAllBehaviours][i];
    if (b && b->awoken_ && b->alive())
      Guard(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
  }
}

}  // namespace engine
