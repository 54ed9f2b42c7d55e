#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

// The device clock reads a zone's offset at the moment asked, so a winter date read in summer
// still shows its own wall-clock hour.
TEST(SystemClockZone, OffsetFollowsSummerTimeOfTheMoment) {
  const char* before = std::getenv("TZ");
  const std::optional<std::string> saved =
      before ? std::optional<std::string>(before) : std::nullopt;
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // a zone with summer time, no zone files needed
  tzset();
  const engine::SystemClock clock;
  const std::int64_t winter = engine::FromDateTime(2026, 1, 15, 12);
  const std::int64_t summer = engine::FromDateTime(2026, 7, 15, 12);
  EXPECT_EQ(clock.utcOffsetSecondsAt(winter), 3600);
  EXPECT_EQ(clock.utcOffsetSecondsAt(summer), 7200);
  EXPECT_EQ(clock.ToLocal(winter).hour, 13);
  EXPECT_EQ(clock.ToLocal(summer).hour, 14);
  if (saved)
    setenv("TZ", saved->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(Clock, InjectedClockGivesUnixSecondsAndLocalParts) {
  TestWorld world;
  world.manualClock().Set(1719792000);  // 2024-07-01 00:00:00 UTC, a Monday
  world.manualClock().SetUtcOffset(3 * 3600);
  EXPECT_EQ(world.clock().now(), 1719792000);
  auto utc = world.clock().utcNow();
  EXPECT_EQ(utc.year, 2024);
  EXPECT_EQ(utc.month, 7);
  EXPECT_EQ(utc.day, 1);
  EXPECT_EQ(utc.dayOfWeek, 1);
  auto local = world.clock().localNow();
  EXPECT_EQ(local.hour, 3);
  EXPECT_EQ(engine::FromDateTime(2024, 7, 1, 3, 0, 0, 3 * 3600), 1719792000);
  auto before = engine::ToDateTime(-1);
  EXPECT_EQ(before.year, 1969);
  EXPECT_EQ(before.second, 59);
}

}  // namespace
