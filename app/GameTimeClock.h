#pragma once

// GameTimeClock: the device clock of `game run --clock`, pinned to a given
// Unix time at the start and moving on with the World's game time, in whole
// seconds, in UTC. A run with it reads no wall clock, so it gives the same
// lines each time.

#include <cmath>
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/World.h"

class GameTimeClock final : public engine::Clock {
 public:
  GameTimeClock(const engine::World& world, std::int64_t start) : world_(world), start_(start) {}

  std::int64_t now() const override {
    return start_ + static_cast<std::int64_t>(std::floor(world_.time().timeAsDouble()));
  }
  std::int32_t utcOffsetSeconds() const override { return 0; }

 private:
  const engine::World& world_;
  std::int64_t start_;
};
