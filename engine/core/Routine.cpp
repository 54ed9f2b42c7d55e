#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  child.promise().parent = parent;
  child.promise().state = parent.promise().state;
  if (child.promise().state) child.promise().state->leaf = child;
  return child;  // the nested routine's first step runs now
}

void Routine::Awaiter::await_resume() {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& promise = self.promise();
  if (promise.parent) {
    if (promise.state) promise.state->leaf = promise.parent;
    return promise.parent;
  }
  return std::noop_coroutine();
}

bool RoutineHandle::running() const {
  auto state = state_.lock();
  return state && !state->finished;
}

void RoutineHandle::Stop() {
  auto state = state_.lock();
  if (!state || state->finished) return;
  state->stopped = true;
  if (!state->running) state->scheduler->Finish(*state);
}

}  // namespace engine
