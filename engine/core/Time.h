// Time: the world's clocks. Game time advances by the frame time times the
// time scale; real time by the unscaled frame time (headless: the sum of the
// frame times handed to World::Step, so runs are repeatable).
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // Game time may carry rounding from summing frame times: a wait is over
  // when the clock is within this much of its end (a wait of 1 s over ten
  // frames of 0.1 s ends on the tenth).
  static constexpr double kWaitSlack = 1e-6;

  // Scaled game time since the world began, in seconds.
  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  // Scaled time of this frame (the fixed step inside fixed steps).
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  // Negative or non-finite scales are ignored; 0 pauses game time and its waits.
  void SetTimeScale(float scale);
  // Unscaled seconds since the world began.
  float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
  double realtimeAsDouble() const { return realtime_; }
  float unscaledTime() const { return static_cast<float>(realtime_); }
  // Number of the current frame: 0 before the first Step, 1 during the first.
  std::int64_t frameCount() const { return frameCount_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  // Values <= 0 are ignored.
  void SetFixedDeltaTime(float step);
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class World;
  double time_ = 0.0;
  double realtime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
