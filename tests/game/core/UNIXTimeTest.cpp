/*
 * Checks UNIXTime, which pairs a count of UTC seconds with calendar fields in a zone. Unless an
 * offset is passed, it comes from the clock of the current world, so most tests create a world
 * with a chosen clock before they build a moment.
 */
#include "game/core/UNIXTime.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace {

constexpr std::int32_t kUtcPlus3 = 3 * 3600;

engine::WorldOptions WithClock(std::int64_t now, std::int32_t offset) {
  engine::WorldOptions options;
  // The clock is set by hand, so "now" does not depend on the machine or its zone.
  options.clock = std::make_shared<engine::ManualClock>(now, offset);
  return options;
}

TEST(UNIXTime, EpochInUtcPlus3) {
  engine::World world(WithClock(1700000000, kUtcPlus3));
  Utils::UNIXTime epoch(0);
  // Second 0 is midnight UTC, which is 03:00 at an offset of three hours.
  EXPECT_EQ(epoch.hour(), 3);
  EXPECT_EQ(epoch.day(), 1);
  EXPECT_EQ(epoch.month(), 1);
  EXPECT_EQ(epoch.year(), 1970);
  EXPECT_EQ(epoch.dateTimeOffset.offsetSeconds, kUtcPlus3);

  EXPECT_EQ(epoch.AddDays(1), 86400);
  // AddDays moves the count that ToInt returns, while day and ToString still show the date set at
  // construction.
  EXPECT_EQ(epoch.ToInt(), 86400);
  EXPECT_EQ(epoch.day(), 1);
  EXPECT_EQ(epoch.ToString(), "1970-01-01 03:00:00");
}

TEST(UNIXTime, NowAndTodayReadTheWorldsClock) {
  // 2026-12-30 07:16:11 UTC.
  const std::int64_t now = 1798614971;
  engine::World world(WithClock(now, kUtcPlus3));
  EXPECT_EQ(Utils::UNIXTime::Now(), now);
  EXPECT_EQ(Utils::UNIXTime::CurrentUnixTimeSeconds(), now);
  const Utils::UNIXTime today = Utils::UNIXTime::Today();
  EXPECT_EQ(today.ToInt(), now);
  // The count stays in UTC; just the fields are shifted, from 07:16:11 to 10:16:11.
  EXPECT_EQ(today.hour(), 10);
  EXPECT_EQ(today.minute(), 16);
  EXPECT_EQ(today.second(), 11);
  EXPECT_EQ(today.day(), 30);
  EXPECT_EQ(today.month(), 12);
  EXPECT_EQ(today.year(), 2026);
}

// A zone an hour east of UTC in winter and two in summer (July and August here).
class SummerTimeClock final : public engine::Clock {
 public:
  // The present lies in winter, so a summer moment gets the right offset only if its own date is
  // asked for.
  std::int64_t now() const override { return engine::FromDateTime(2026, 12, 30, 7); }
  std::int32_t utcOffsetSeconds() const override { return utcOffsetSecondsAt(now()); }
  std::int32_t utcOffsetSecondsAt(std::int64_t t) const override {
    // The start of July belongs to summer and the start of September does not.
    const bool summer =
        t >= engine::FromDateTime(2026, 7, 1) && t < engine::FromDateTime(2026, 9, 1);
    return summer ? 7200 : 3600;
  }
};

TEST(UNIXTime, AMomentReadsTheZoneOffsetOfItsOwnDate) {
  engine::WorldOptions options;
  options.clock = std::make_shared<SummerTimeClock>();
  engine::World world(options);
  const Utils::UNIXTime summer(engine::FromDateTime(2026, 7, 15, 12));
  // 12:00 UTC in July plus two hours is 14, while today's 07:00 plus one hour is 8.
  EXPECT_EQ(summer.hour(), 14);
  EXPECT_EQ(summer.dateTimeOffset.offsetSeconds, 7200);
  const Utils::UNIXTime today = Utils::UNIXTime::Today();
  EXPECT_EQ(today.hour(), 8);
  EXPECT_EQ(today.dateTimeOffset.offsetSeconds, 3600);
}

TEST(UNIXTime, MomentsPast2038StayRight) {
  // 2 to the 32nd does not fit in 32 bits, so a narrowed count would show here. The offset is
  // passed in, so no world is needed.
  const Utils::UNIXTime late(std::int64_t{1} << 32, 0);
  EXPECT_EQ(late.ToInt(), std::int64_t{1} << 32);
  EXPECT_EQ(late.year(), 2106);
  EXPECT_EQ(late.month(), 2);
  EXPECT_EQ(late.day(), 7);
}

TEST(UNIXTime, UnitConversions) {
  EXPECT_EQ(Utils::UNIXTime::DaysToSeconds(1), 86400);
  EXPECT_EQ(Utils::UNIXTime::HoursToSeconds(2), 7200);
  EXPECT_EQ(Utils::UNIXTime::MinutesToSeconds(3), 180);
}

}  // namespace
