// RoutineScheduler: the world's routines and delayed calls (Behaviour::
// StartRoutine and Invoke), run in the world's routines phase. Routines
// resume in the order they were started; see Routine.h for their rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class World;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // ---- routines
  // Runs the first step of `routine` on `host` now; on an inactive or
  // destroyed host it logs an error and returns an empty handle.
  RoutineHandle Start(Behaviour& host, Routine routine, std::string name);
  // Every routine of `host`, or only those started under `*name`.
  void StopRoutinesOf(Behaviour& host, const std::string_view* name = nullptr);
  // Ends every routine (the world is going away), then drops the delayed calls.
  void EndAll();

  // ---- delayed calls
  void Invoke(Behaviour& host, std::string key, float delay, std::function<void()> action);
  // Every delayed call of `host`, or only those under `*key`.
  void CancelInvoke(const Behaviour& host, const std::string* key = nullptr);
  bool IsInvoking(const Behaviour& host, const std::string& key) const;

  // ---- frame
  void RunDelayedCalls();
  void RunRoutines();
  // Drops the records of ended routines and calls.
  void EndFrame();

 private:
  friend class RoutineHandle;
  struct DelayedCall {
    Behaviour* host = nullptr;
    std::shared_ptr<detail::RefHandle> hostHandle;
    std::string key;
    double due = 0.0;
    std::int64_t frame = 0;
    std::function<void()> action;
    bool over = false;
  };

  void Resume(detail::RoutineState& state);
  void EndStep(detail::RoutineState& state);
  void Finish(detail::RoutineState& state);

  World& world_;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  bool routinesEnded_ = false;
  std::vector<DelayedCall> delayed_;
};

}  // namespace engine
