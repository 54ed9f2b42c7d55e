// Test helpers for anything that runs on an engine::World: a world with a
// fixed seed and a manual clock that fails the test when its guard caught an
// exception the test did not expect.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace testing_support {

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

// A World for one test. On destruction it reports exceptions its guard caught
// beyond those the test took with TakeCaughtExceptions().
class TestWorld : public engine::World {
 public:
  explicit TestWorld(std::uint64_t seed = 1) : engine::World(TestWorldOptions(seed)) {}
  ~TestWorld() { ExpectNoCaughtExceptions(*this); }

  engine::ManualClock& manualClock() { return static_cast<engine::ManualClock&>(clock()); }

  // Hands the caught exceptions to the test (which expected them) and clears them.
  std::vector<std::string> TakeCaughtExceptions() {
    std::vector<std::string> out = caughtExceptions();
    ClearCaughtExceptions();
    return out;
  }

  // Frames of the usual fixed frame time.
  void Frames(int count, float dt = 1.0f / 30.0f) { Run(count, dt); }
};

}  // namespace testing_support
