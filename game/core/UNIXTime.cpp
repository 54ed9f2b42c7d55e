/*
 * Turns a count of Unix seconds into calendar parts, taking both the current time and the zone
 * offset from one clock, that of the running world or of the system.
 */
#include "game/core/UNIXTime.h"

#include <cstdio>

#include "engine/core/World.h"

namespace {

const engine::Clock& DeviceClock() {
  // The world is looked up on each call, so the answer follows whichever world is running.
  if (engine::World* world = engine::World::current()) return world->clock();
  static const engine::SystemClock system;
  return system;
}

}  // namespace

Utils::UNIXTime::UNIXTime(std::int64_t seconds)
    : UNIXTime(seconds, DeviceClock().utcOffsetSecondsAt(seconds)) {}

// The members are set in declaration order, so `dateTime` is ready when `dateTimeOffset` copies
// it.
Utils::UNIXTime::UNIXTime(std::int64_t seconds, std::int32_t utcOffsetSeconds)
    : unixSeconds(seconds),
      dateTime(engine::ToDateTime(seconds, utcOffsetSeconds)),
      dateTimeOffset{dateTime, utcOffsetSeconds} {}

std::int64_t Utils::UNIXTime::Now() {
  return DeviceClock().now();
}

Utils::UNIXTime Utils::UNIXTime::Today() {
  return UNIXTime(CurrentUnixTimeSeconds());
}

std::string Utils::UNIXTime::ToString() const {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", dateTime.year, dateTime.month,
                dateTime.day, dateTime.hour, dateTime.minute, dateTime.second);
  return text;
}

std::int64_t Utils::UNIXTime::AddDays(std::int64_t days) {
  unixSeconds += DaysToSeconds(days);
  return unixSeconds;
}
