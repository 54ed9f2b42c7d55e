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
// routines phase of later frames, routines in the order they were started.
// Waits: Wait(seconds) of scaled game time (resumes at the first frame where
// the clock has advanced by at least that much; Wait(0) resumes next frame,
// never at once), NextFrame(), WaitUntil(fn) (checked once a frame from the
// next frame on), WaitRealtime(seconds) of unscaled time, WaitForWake(wake)
// until other code gives the wake (see RoutineWake), and
// `co_await OtherRoutine()` which runs the nested routine to its end. A
// routine ends when it returns, when it is stopped through its handle, or
// when its behaviour is destroyed or its object deactivated; it never resumes
// after that. An exception ends the routine and is logged by the world's guard.
//
// A routine keeps its parameters (copied into it) but not the captures of a
// lambda it was written as: write routines as functions taking what they
// need by value, or keep the lambda object alive while the routine runs.
//
// Coroutine frames come from a pool of a few sizes (RoutineFramePool), so
// starting a routine usually allocates nothing.
#pragma once

#include <cmath>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

namespace engine {

class RoutineScheduler;
class RoutineWake;

namespace detail {

enum class WaitKind : unsigned char { None, NextFrame, GameTime, Realtime, Until, Wake };

enum class RoutineRecordState : unsigned char { Waiting, Parked, Running, Stopping, Ended };

// The scheduler's record of a started routine, as its routines phase reads it
// (see RoutineScheduler). The awaiter a step suspends on writes the wait into
// it: the innermost routine to resume next, the kind, and in `due` the wait's
// seconds (-inf for the next frame), which the scheduler turns into a due time
// of the right clock once the step returned. A step that suspends on anything
// else resumes next frame.
struct RoutineRecord {
  // Game time at which the wait is over: -inf for the next frame, +inf for
  // waits that another check decides (real time, a condition, a wake).
  double due = 0.0;
  std::coroutine_handle<> leaf;  // the innermost routine, suspended
  std::uint32_t slot = 0;
  WaitKind kind = WaitKind::None;
  RoutineRecordState state = RoutineRecordState::Waiting;
};

// The running step: the record the awaiters write into and the rest of what
// the step leaves behind. The exception a routine of the step threw travels
// here too, to the routine awaiting it or, from the outermost one, to the
// scheduler's report.
struct StepWait {
  RoutineRecord* record = nullptr;
  std::size_t position = 0;  // of the record
  const std::function<bool()>* condition = nullptr;
  RoutineWake* wake = nullptr;
  std::exception_ptr error;
  bool ended = false;  // the outermost routine returned
};

// A behaviour's running routines in start order: a list through the
// scheduler's slots (see RoutineScheduler).
struct RoutineList {
  static constexpr std::uint32_t kNone = 0xffffffffu;
  std::uint32_t first = kNone;
  std::uint32_t last = kNone;
  std::uint32_t count = 0;
};

}  // namespace detail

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
  // One word, so that a small routine's frame fits one cache line: the step
  // record of a started routine (set before it first runs), or the frame of
  // the routine awaiting this one, marked by its lowest bit (frames are
  // aligned, so that bit is free). Zero while unstarted.
  std::uintptr_t link = 0;

  // The step record of the started routine this one runs in (nullptr while unstarted).
  detail::StepWait* wait() const noexcept {
    const promise_type* at = this;
    while (at->link & 1u)
      at = &Handle::from_address(reinterpret_cast<void*>(at->link - 1)).promise();
    return reinterpret_cast<detail::StepWait*>(at->link);
  }
  // The routine awaiting this one, if any.
  Handle parent() const noexcept {
    return link & 1u ? Handle::from_address(reinterpret_cast<void*>(link - 1)) : Handle();
  }

  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() {
    if (detail::StepWait* step = wait()) step->error = std::current_exception();
  }
};

// ---- waits (co_await them inside a Routine)
struct WaitAwaiter {
  detail::WaitKind kind;
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    if (detail::StepWait* step = h.promise().wait()) {
      detail::RoutineRecord& record = *step->record;
      record.leaf = h;
      record.kind = kind;
      record.due = seconds;
    }
  }
  void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    if (detail::StepWait* step = h.promise().wait()) {
      step->record->leaf = h;
      step->record->kind = detail::WaitKind::Until;
      step->condition = &condition;
    }
  }
  void await_resume() const noexcept {}
};

// A wake-up that one routine waits for (co_await WaitForWake(wake)) and other
// code gives (wake.Wake()), for routines that wait on work done elsewhere. The
// routine resumes in the first routines phase that reaches it after the wake:
// this frame's when the wake comes before that phase. A wake given before the
// wait ends the wait at once. Keep the wake inside the waiting routine (a local
// of it), so that it lives as long as the wait.
class RoutineWake {
 public:
  RoutineWake() = default;
  RoutineWake(const RoutineWake&) = delete;
  RoutineWake& operator=(const RoutineWake&) = delete;

  void Wake();
  bool woken() const { return woken_; }

 private:
  friend class RoutineScheduler;
  // The routine waiting, once it waits.
  RoutineScheduler* scheduler_ = nullptr;
  std::uint32_t serial_ = 0;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  bool woken_ = false;
};

struct WakeAwaiter {
  RoutineWake* wake;
  bool await_ready() const noexcept { return wake->woken(); }
  void await_suspend(Routine::Handle h) const noexcept {
    if (detail::StepWait* step = h.promise().wait()) {
      step->record->leaf = h;
      step->record->kind = detail::WaitKind::Wake;
      step->wake = wake;
    }
  }
  void await_resume() const noexcept {}
};

namespace detail {
// A wait of no number (a NaN from a bad data value) would never end; it
// waits like Wait(0) instead. Negative waits end next frame, infinite ones never.
inline float WaitSeconds(float seconds) {
  return std::isnan(seconds) ? 0.0f : seconds;
}
}  // namespace detail

// Waits `seconds` of scaled game time (time scale 0 freezes it).
inline WaitAwaiter Wait(float seconds) {
  return WaitAwaiter{detail::WaitKind::GameTime, detail::WaitSeconds(seconds)};
}
// Waits for the next frame's routines phase.
inline WaitAwaiter NextFrame() {
  return WaitAwaiter{detail::WaitKind::NextFrame, -std::numeric_limits<float>::infinity()};
}
// Waits until `condition` returns true, checked once a frame from the next frame on.
inline WaitUntilAwaiter WaitUntil(std::function<bool()> condition) {
  return WaitUntilAwaiter{std::move(condition)};
}
// Waits `seconds` of real (unscaled) time.
inline WaitAwaiter WaitRealtime(float seconds) {
  return WaitAwaiter{detail::WaitKind::Realtime, detail::WaitSeconds(seconds)};
}
// Waits until `wake` is given (see RoutineWake).
inline WakeAwaiter WaitForWake(RoutineWake& wake) {
  return WakeAwaiter{&wake};
}

// The handle of a started routine: its slot in the scheduler and the
// generation of that slot, so a handle kept after its routine ended (and the
// slot went to a newer routine) reads as stopped, and so does one kept after
// its world is gone. Empty when the start did not happen.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // True until the routine returned, was stopped or lost its behaviour.
  bool running() const;
  // Stops the routine; it never resumes. No-op when already over.
  void Stop();
  // Whether a start happened (the routine may have ended since).
  explicit operator bool() const { return scheduler_ != nullptr; }
  bool operator==(const RoutineHandle& other) const = default;

 private:
  friend class RoutineScheduler;
  RoutineHandle(RoutineScheduler* scheduler, std::uint32_t serial, std::uint32_t slot,
                std::uint32_t generation)
      : scheduler_(scheduler), serial_(serial), slot_(slot), generation_(generation) {}
  RoutineScheduler* scheduler_ = nullptr;
  std::uint32_t serial_ = 0;  // tells a scheduler from a later one at the same address
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
