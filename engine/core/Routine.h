// Routine: a timed routine written as a C++20 coroutine and run by the world.
//
//   engine::Routine Blink(Light* light) {
//     while (true) {
//       light->on = !light->on;
//       co_await engine::Wait(0.5f);
//     }
//   }
//   behaviour->StartRoutine(Blink(light));
//
// A Routine value is created unstarted; StartRoutine runs its first step at
// once, inside the call, up to its first wait; later steps run in the
// routines phase of later frames. Waits: Wait(seconds) of scaled game time
// (resumes at the first frame where the clock has advanced by at least that
// much; Wait(0) resumes next frame, never at once), NextFrame(), WaitUntil(fn)
// (checked once a frame from the next frame on), WaitRealtime(seconds) of
// unscaled time, and `co_await OtherRoutine()` which runs the nested routine to
// its end. A routine ends when it returns, when it is stopped through its
// handle, or when its behaviour is destroyed or its object deactivated; it
// never resumes after that. An exception ends the routine and is logged by
// the world's guard.
//
// A routine keeps its parameters (copied into it) but not the captures of a
// lambda it was written as: write routines as functions taking what they
// need by value, or keep the lambda object alive while the routine runs.
#pragma once

#include <cmath>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class RoutineScheduler;

namespace detail {
struct RoutineState;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // True while it holds an unstarted coroutine.
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from another routine runs it to its end.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

  // Hands the coroutine over (to the scheduler); the value is empty afterwards.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Routine::promise_type {
  detail::RoutineState* state = nullptr;
  std::coroutine_handle<promise_type> parent;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

// ---- waits (co_await them inside a Routine)
namespace detail {
enum class WaitKind : unsigned char { None, NextFrame, GameTime, Realtime, Until };

// The world's record of one started routine. The fields the routines phase
// reads and writes every frame come first so they share one cache line.
struct RoutineState {
  Routine::Handle leaf;  // the innermost routine, waiting
  // While a step runs: the seconds of the wait it suspended on; once the step
  // returned, the game or real time at which that wait is over.
  double until = 0.0;
  std::int64_t suspendFrame = 0;
  WaitKind kind = WaitKind::None;
  bool running = false;  // inside a resume right now
  bool stopped = false;
  bool finished = false;
  const std::function<bool()>* condition = nullptr;
  Routine::Handle top;  // owned; destroyed when the routine ends
  RoutineScheduler* scheduler = nullptr;
  Behaviour* host = nullptr;
  std::shared_ptr<RefHandle> hostHandle;  // reads null once the host is gone
  // Given by Behaviour::StartRoutine(name, routine); none otherwise (kept out of
  // line so that the record of an unnamed routine stays small).
  std::unique_ptr<const std::string> name;
};

// Notes the wait a routine suspends on (awaiters call it). The world turns
// the seconds into a due time when the step returns.
inline void SuspendOn(Routine::promise_type& promise, WaitKind kind, double seconds,
                      const std::function<bool()>* condition) {
  RoutineState* state = promise.state;
  if (!state) return;
  state->leaf = Routine::Handle::from_promise(promise);
  state->kind = kind;
  state->condition = condition;
  state->until = seconds;
}
}  // namespace detail

struct WaitAwaiter {
  detail::WaitKind kind;
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h.promise(), kind, seconds, nullptr);
  }
  void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h.promise(), detail::WaitKind::Until, 0.0, &condition);
  }
  void await_resume() const noexcept {}
};

namespace detail {
// A wait of no number (a NaN from a bad data value) would never end; it
// waits like Wait(0) instead. Negative waits end next frame, infinite ones never.
inline double WaitSeconds(float seconds) {
  return std::isnan(seconds) ? 0.0 : static_cast<double>(seconds);
}
}  // namespace detail

// Waits `seconds` of scaled game time (time scale 0 freezes it).
inline WaitAwaiter Wait(float seconds) {
  return WaitAwaiter{detail::WaitKind::GameTime, detail::WaitSeconds(seconds)};
}
// Waits for the next frame's routines phase.
inline WaitAwaiter NextFrame() {
  return WaitAwaiter{detail::WaitKind::NextFrame, 0.0};
}
// Waits until `condition` returns true, checked once a frame from the next frame on.
inline WaitUntilAwaiter WaitUntil(std::function<bool()> condition) {
  return WaitUntilAwaiter{std::move(condition)};
}
// Waits `seconds` of real (unscaled) time.
inline WaitAwaiter WaitRealtime(float seconds) {
  return WaitAwaiter{detail::WaitKind::Realtime, detail::WaitSeconds(seconds)};
}

// The handle of a started routine; empty when the start did not happen.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // True until the routine returned, was stopped or lost its behaviour.
  bool running() const;
  // Stops the routine; it never resumes. No-op when already over.
  void Stop();
  explicit operator bool() const { return !state_.expired(); }
  bool operator==(const RoutineHandle& other) const {
    return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
  }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
