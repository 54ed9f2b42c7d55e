/*
 * Converts between Unix seconds and calendar parts in whole-number arithmetic, and reads the
 * system's time and zone. Both directions shift by the zone offset and work through a count of
 * days since 1970, using years that begin in March.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, so a leap day falls last. For
  // 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 =
  // 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // Division truncates towards zero, so a negative inexact quotient is one too high. Second -1
  // must fall on day -1, which leaves 86399 seconds, or 23:59:59.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

DateTimeParts ToDateTime(std::int64_t unixSeconds, std::int32_t offsetSeconds) {
  const std::int64_t t = unixSeconds + offsetSeconds;
  const std::int64_t days = FloorDiv(t, 86400);
  const std::int64_t secs = t - days * 86400;
  DateTimeParts p;
  p.hour = static_cast<int>(secs / 3600);
  p.minute = static_cast<int>((secs % 3600) / 60);
  p.second = static_cast<int>(secs % 60);
  // Civil from days (Howard Hinnant's algorithm).
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days come out before the division. The last term matters on the era's final day: doe
  // 146096 gives 145999 / 365 = 399, while 146000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  p.year = static_cast<int>(y + (m <= 2));
  p.month = static_cast<int>(m);
  p.day = static_cast<int>(d);
  // The remainder can be negative, down to -6; adding 11 keeps the sum positive. Day 0 gives 4,
  // day -1 gives 3.
  p.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  p.dayOfYear = static_cast<int>(days - DaysFromCivil(p.year, 1, 1) + 1);
  return p;
}

std::int64_t FromDateTime(int year, int month, int day, int hour, int minute, int second,
                          std::int32_t offsetSeconds) {
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds;
}

std::int64_t SystemClock::now() const {
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::int32_t SystemClock::utcOffsetSeconds() const {
  return utcOffsetSecondsAt(now());
}

std::int32_t SystemClock::utcOffsetSecondsAt(std::int64_t unixSeconds) const {
  const auto moment = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A moment that cannot be converted is treated as UTC.
  if (!localtime_r(&moment, &local)) return 0;
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace engine
