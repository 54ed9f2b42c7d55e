// The world every test runs on: a fixed seed, a manual clock, a fixed frame
// time, and two checks on destruction that fail the test: an exception its
// guard caught, and an error-level log line, that the test did not take as
// expected.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace testing_support {

inline constexpr float kTestFrameTime = 1.0f / 30.0f;

// Fails the current test for every exception `world`'s guard caught.
inline void ExpectNoCaughtExceptions(const engine::World& world) {
  for (const std::string& text : world.caughtExceptions())
    ADD_FAILURE() << "unexpected exception caught by the world's guard: " << text;
}

inline engine::WorldOptions TestWorldOptions(std::uint64_t seed = 1) {
  engine::WorldOptions options;
  options.seed = seed;
  options.clock = std::make_shared<engine::ManualClock>(1700000000, 0);
  return options;
}

// A World for one test. On destruction it reports the exceptions its guard
// caught beyond those taken with TakeCaughtExceptions(), and the error-level
// log lines beyond those taken with TakeErrorLines() (a caught exception's own
// line is covered by the first check). A test that sets its own log listener
// replaces the error watch.
class TestWorld : public engine::World {
 public:
  explicit TestWorld(std::uint64_t seed = 1) : TestWorld(TestWorldOptions(seed)) {}
  explicit TestWorld(engine::WorldOptions options) : engine::World(std::move(options)) {
    log().SetListener([this](const engine::LogLine& line) {
      if (line.level == engine::LogLevel::Error) errorLines_.push_back(line.text);
    });
  }
  ~TestWorld() {
    ExpectNoCaughtExceptions(*this);
    for (const std::string& text : errorLines_) {
      if (!IsCaughtExceptionLine(text)) ADD_FAILURE() << "unexpected error logged: " << text;
    }
  }

  engine::ManualClock& manualClock() { return static_cast<engine::ManualClock&>(clock()); }

  // Hands the caught exceptions to the test (which expected them) and clears them.
  std::vector<std::string> TakeCaughtExceptions() {
    std::vector<std::string> out = caughtExceptions();
    for (const std::string& text : out) std::erase(errorLines_, text);
    ClearCaughtExceptions();
    return out;
  }

  // Hands the error lines containing `part` to the test (all of them when
  // `part` is empty) and forgets them.
  std::vector<std::string> TakeErrorLines(std::string_view part = {}) {
    std::vector<std::string> taken;
    std::erase_if(errorLines_, [&](const std::string& text) {
      if (text.find(part) == std::string::npos) return false;
      taken.push_back(text);
      return true;
    });
    return taken;
  }

  // Frames of the usual fixed frame time.
  void Frames(int count, float dt = kTestFrameTime) { Run(count, dt); }

  // Steps frames until `done` holds, at most `maxFrames`; a budget that runs
  // out fails the test. Returns whether `done` held.
  bool RunUntil(int maxFrames, const std::function<bool()>& done, float dt = kTestFrameTime) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      Step(dt);
    }
    if (done()) return true;
    ADD_FAILURE() << "the condition did not hold within " << maxFrames << " frames";
    return false;
  }

 private:
  bool IsCaughtExceptionLine(const std::string& text) const {
    for (const std::string& caught : caughtExceptions())
      if (caught == text) return true;
    return false;
  }

  std::vector<std::string> errorLines_;
};

}  // namespace testing_support
