#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/WorldImpl.h"

namespace engine {

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {}

RoutineScheduler::~RoutineScheduler() {
  EndAll();
}

void RoutineScheduler::EndAll() {
  for (auto& state : routines_)
    if (!state->finished) Finish(*state);
  routines_.clear();
  delayed_.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  if (!host.alive() || !host.gameObject()->activeInHierarchy()) {
    world_.log().Error("Routine not started: '" + (host.alive() ? host.name() : std::string()) +
                       "' is inactive or destroyed");
    return {};
  }
  auto state = std::make_shared<detail::RoutineState>();
  state->scheduler = this;
  state->host = &host;
  state->hostHandle = detail::HandleOf(&host);
  if (!name.empty()) state->name = std::make_unique<const std::string>(std::move(name));
  state->top = routine.Release();
  state->top.promise().state = state.get();
  state->leaf = state->top;
  state->suspendFrame = world_.time().frameCount();
  routines_.push_back(state);
  host.routines_.push_back(state.get());
  detail::CurrentScope current(&world_);
  // Outside a frame the first step is a callback of its own: nothing is collected under it.
  ++world_.callbackDepth_;
  Resume(*state);
  --world_.callbackDepth_;
  return RoutineHandle(state);
}

// Inlined into the routines phase: it runs once per routine per frame. The step's wait
// (kind, seconds, condition) is written by the awaiter it suspends on; a step that suspends
// on anything else waits for the next frame.
[[gnu::always_inline]] inline void RoutineScheduler::Resume(detail::RoutineState& state) {
  state.running = true;
  state.kind = detail::WaitKind::None;
  state.leaf.resume();
  state.running = false;
  if (state.top.done() || state.stopped) {
    EndStep(state);
    return;
  }
  // Waits count from the frame and time the step suspended in.
  const Time& time = world_.time();
  state.suspendFrame = time.frameCount();
  if (state.kind == detail::WaitKind::GameTime)
    state.until += time.timeAsDouble();
  else if (state.kind == detail::WaitKind::Realtime)
    state.until += time.realtimeAsDouble();
}

void RoutineScheduler::EndStep(detail::RoutineState& state) {
  if (state.top.done()) {
    if (std::exception_ptr error = state.top.promise().error) {
      auto* host = state.hostHandle->object ? state.host : nullptr;
      world_.ReportCaught(host, "routine", error);
    }
  }
  Finish(state);
}

void RoutineScheduler::Finish(detail::RoutineState& state) {
  if (state.finished) return;
  state.finished = true;
  state.stopped = true;
  routinesEnded_ = true;
  if (state.hostHandle->object) {
    auto& mine = state.host->routines_;
    auto it = std::find(mine.begin(), mine.end(), &state);
    if (it != mine.end()) mine.erase(it);
  }
  if (state.top) {
    Routine::Handle top = std::exchange(state.top, {});
    state.leaf = {};
    ++world_.callbackDepth_;
    top.destroy();
    --world_.callbackDepth_;
  }
}

void RoutineScheduler::StopRoutinesOf(Behaviour& host, const std::string_view* name) {
  const std::vector<detail::RoutineState*> running = host.routines_;
  for (detail::RoutineState* state : running) {
    if (state->finished || (name && (!state->name || *state->name != *name))) continue;
    state->stopped = true;
    // A routine that is mid-step finishes when its step returns.
    if (!state->running) Finish(*state);
  }
}

void RoutineScheduler::RunRoutines() {
  const Time& time = world_.time();
  const std::size_t n = routines_.size();
  const std::int64_t frame = time.frameCount();
  const double gameTime = time.timeAsDouble() + detail::kTimeSlack;
  for (std::size_t i = 0; i < n; ++i) {
    detail::RoutineState& state = *routines_[i];
    if (state.finished || state.running || frame <= state.suspendFrame) continue;
    // Most routines wait on the game clock: that check comes first.
    if (state.kind == detail::WaitKind::GameTime) {
      if (gameTime >= state.until) Resume(state);
      continue;
    }
    bool ready = false;
    switch (state.kind) {
      case detail::WaitKind::None:
      case detail::WaitKind::NextFrame:
        ready = true;
        break;
      case detail::WaitKind::GameTime:  // checked above
        break;
      case detail::WaitKind::Realtime:
        ready = time.realtimeAsDouble() + detail::kTimeSlack >= state.until;
        break;
      case detail::WaitKind::Until: {
        auto* host = state.host;
        bool ok = world_.Guard(host, "routine condition",
                               [&] { ready = !state.condition || (*state.condition)(); });
        if (!ok) {
          Finish(state);
          continue;
        }
        break;
      }
    }
    if (ready && !state.finished) Resume(state);
  }
}

void RoutineScheduler::EndFrame() {
  if (routinesEnded_) {
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
    routinesEnded_ = false;
  }
}

// ---------------------------------------------------------------- delayed calls

void RoutineScheduler::Invoke(Behaviour& host, std::string key, float delay,
                              std::function<void()> action) {
  const Time& time = world_.time();
  DelayedCall call;
  call.host = &host;
  call.hostHandle = detail::HandleOf(&host);
  call.key = std::move(key);
  call.due = time.timeAsDouble() + (std::isfinite(delay) && delay > 0.0f ? delay : 0.0f);
  call.frame = time.frameCount();
  call.action = std::move(action);
  delayed_.push_back(std::move(call));
}

void RoutineScheduler::CancelInvoke(const Behaviour& host, const std::string* key) {
  for (auto& call : delayed_)
    if (call.host == &host && (!key || call.key == *key)) call.over = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour& host, const std::string& key) const {
  for (const auto& call : delayed_)
    if (call.host == &host && !call.over && call.hostHandle->object && call.key == key) return true;
  return false;
}

void RoutineScheduler::RunDelayedCalls() {
  if (delayed_.empty()) return;
  const Time& time = world_.time();
  const std::size_t n = delayed_.size();
  const double now = time.timeAsDouble();
  for (std::size_t i = 0; i < n; ++i) {
    DelayedCall& call = delayed_[i];
    if (call.over) continue;
    if (!call.hostHandle->object) {
      call.over = true;
      continue;
    }
    if (time.frameCount() <= call.frame || now + detail::kTimeSlack < call.due) continue;
    call.over = true;
    auto action = std::move(call.action);  // `delayed_` may grow during the call
    Behaviour* host = call.host;
    world_.Guard(host, "delayed call", [&] { action(); });
  }
  std::erase_if(delayed_, [](const DelayedCall& c) { return c.over; });
}

}  // namespace engine
