// Clock: the wall clock in Unix seconds (UTC) and the device's time zone.
// Each World holds one; tests inject a ManualClock. Local date parts are
// computed from the Unix time plus the zone's offset at that moment (summer
// time changes it during the year).
#pragma once

#include <cstdint>

namespace engine {

// Calendar parts of a moment.
struct DateTimeParts {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
  int dayOfYear = 1;  // 1..366
};

// Date parts of `unixSeconds` shifted by `offsetSeconds` (0 gives UTC parts).
DateTimeParts ToDateTime(std::int64_t unixSeconds, std::int32_t offsetSeconds = 0);
// Unix seconds of the given parts read in a zone `offsetSeconds` east of UTC.
std::int64_t FromDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                          int second = 0, std::int32_t offsetSeconds = 0);

class Clock {
 public:
  virtual ~Clock() = default;
  // Unix seconds now (UTC).
  virtual std::int64_t now() const = 0;
  // Offset of the local time zone from UTC, in seconds (east positive).
  virtual std::int32_t utcOffsetSeconds() const = 0;
  // Offset of the local time zone from UTC at the moment `unixSeconds`.
  virtual std::int32_t utcOffsetSecondsAt(std::int64_t /*unixSeconds*/) const {
    return utcOffsetSeconds();
  }

  DateTimeParts utcNow() const { return ToDateTime(now(), 0); }
  DateTimeParts localNow() const { return ToDateTime(now(), utcOffsetSeconds()); }
  DateTimeParts ToLocal(std::int64_t unixSeconds) const {
    return ToDateTime(unixSeconds, utcOffsetSecondsAt(unixSeconds));
  }
};

// The device's clock and zone.
class SystemClock final : public Clock {
 public:
  std::int64_t now() const override;
  std::int32_t utcOffsetSeconds() const override;
  std::int32_t utcOffsetSecondsAt(std::int64_t unixSeconds) const override;
};

// A clock that moves only when told to (tests, tools).
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t now = 1700000000, std::int32_t offsetSeconds = 0)
      : now_(now), offset_(offsetSeconds) {}
  std::int64_t now() const override { return now_; }
  std::int32_t utcOffsetSeconds() const override { return offset_; }
  void Set(std::int64_t now) { now_ = now; }
  void Advance(std::int64_t seconds) { now_ += seconds; }
  void SetUtcOffset(std::int32_t offsetSeconds) { offset_ = offsetSeconds; }

 private:
  std::int64_t now_;
  std::int32_t offset_;
};

}  // namespace engine
