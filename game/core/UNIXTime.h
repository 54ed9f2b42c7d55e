#pragma once

// A moment as Unix seconds with its wall-clock parts in the device's time
// zone. The count is 64-bit so that moments after January 2038 stay right;
// code that stores it in a 32-bit column or a float variable converts there.
// "Now" is the running world's clock (the device clock outside any world).

#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "game/core/Utils.h"

class Utils::UNIXTime {
 public:
  // The moment with the device's offset from UTC.
  struct DateTimeOffset {
    engine::DateTimeParts dateTime;
    std::int32_t offsetSeconds = 0;
  };

  // The moment in the time zone of the running world's clock.
  explicit UNIXTime(std::int64_t unixSeconds);
  // The moment in a zone `utcOffsetSeconds` east of UTC.
  UNIXTime(std::int64_t unixSeconds, std::int32_t utcOffsetSeconds);

  // Current Unix seconds of the device clock.
  static std::int64_t Now();
  static std::int64_t CurrentUnixTimeSeconds() { return Now(); }
  // The current moment (not the start of the day).
  static UNIXTime Today();

  static std::int64_t DaysToSeconds(std::int64_t days) { return days * 86400; }
  static std::int64_t HoursToSeconds(std::int64_t hours) { return hours * 3600; }
  static std::int64_t MinutesToSeconds(std::int64_t minutes) { return minutes * 60; }

  // Local wall-clock parts of the moment given at construction.
  int second() const { return dateTime.second; }
  int minute() const { return dateTime.minute; }
  int hour() const { return dateTime.hour; }
  int day() const { return dateTime.day; }
  int month() const { return dateTime.month; }
  int year() const { return dateTime.year; }

  std::int64_t ToInt() const { return unixSeconds; }
  // The local date and time, "2026-12-30 07:16:11".
  std::string ToString() const;

  // Moves `unixSeconds` by whole days and returns it; the date parts keep the
  // moment given at construction.
  std::int64_t AddDays(std::int64_t days);

  std::int64_t unixSeconds = 0;
  engine::DateTimeParts dateTime;
  DateTimeOffset dateTimeOffset;
};
