// Log: the world's log sink. One line per call; lines are kept (up to a
// capacity) so tests can read them, and can be echoed to stderr.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Log {
 public:
  void Write(LogLevel level, std::string_view text);
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }

  const std::deque<LogLine>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // Whether any kept line contains `part`.
  bool Contains(std::string_view part) const;
  std::size_t Count(std::string_view part) const;
  // Oldest lines are dropped beyond this many (default 10000; 0 keeps none).
  void SetCapacity(std::size_t lines);
  void SetEcho(bool echoToStderr) { echo_ = echoToStderr; }
  // Also hands every line to `listener` (nullptr removes it).
  void SetListener(std::function<void(const LogLine&)> listener) {
    listener_ = std::move(listener);
  }

 private:
  std::deque<LogLine> lines_;
  std::size_t capacity_ = 10000;
  bool echo_ = false;
  std::function<void(const LogLine&)> listener_;
};

}  // namespace engine
