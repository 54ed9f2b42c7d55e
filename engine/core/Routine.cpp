/*
 * Joins nested coroutines into one chain and passes control along it: awaiting a routine jumps
 * into the child, and finishing jumps back to the parent or ends the step. Handles and wakes act
 * only through RoutineScheduler::Live, so they do nothing once their scheduler is gone.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineFramePool.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) {
  return RoutineFramePool::Allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  RoutineFramePool::Free(frame, size);
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  // Must come before the child runs: its awaiters find the step record by following the links
  // upwards.
  child.promise().link = reinterpret_cast<std::uintptr_t>(parent.address()) | 1u;
  if (detail::StepWait* step = parent.promise().wait()) step->record->leaf = child;
  return child;  // the nested routine's first step runs now
}

void Routine::Awaiter::await_resume() {
  detail::StepWait* step = child ? child.promise().wait() : nullptr;
  // Taking the error out of the step keeps it from being reported later if the parent catches it.
  if (step && step->error) std::rethrow_exception(std::exchange(step->error, nullptr));
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  const promise_type& promise = self.promise();
  detail::StepWait* step = promise.wait();
  if (Handle parent = promise.parent()) {
    if (step) step->record->leaf = parent;
    return parent;
  }
  if (step) step->ended = true;
  return std::noop_coroutine();
}

bool RoutineHandle::running() const {
  const RoutineScheduler* scheduler = RoutineScheduler::Live(scheduler_, serial_);
  return scheduler && scheduler->IsRunning(slot_, generation_);
}

void RoutineWake::Wake() {
  if (woken_) return;
  woken_ = true;
  if (RoutineScheduler* scheduler = RoutineScheduler::Live(scheduler_, serial_))
    scheduler->WakeRoutine(slot_, generation_);
}

void RoutineHandle::Stop() {
  if (RoutineScheduler* scheduler = RoutineScheduler::Live(scheduler_, serial_))
    scheduler->Stop(slot_, generation_);
}

}  // namespace engine
