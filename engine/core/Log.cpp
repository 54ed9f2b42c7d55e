#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
  if (echo_) {
    const char* tag = level == LogLevel::Error     ? "error"
                      : level == LogLevel::Warning ? "warning"
                                                   : "info";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
  }
  if (listener_) listener_(LogLine{level, std::string(text)});
  if (capacity_ == 0) return;
  if (lines_.size() < capacity_) {
    lines_.push_back(LogLine{level, std::string(text)});
    return;
  }
  // A full log writes the new line into its oldest line's buffer and moves it
  // to the end, so a game that logs on and on stops allocating for its lines.
  // The oldest line is written first: `text` may be a view of it.
  LogLine& oldest = lines_.front();
  oldest.text.assign(text.data(), text.size());
  oldest.level = level;
  LogLine newest = std::move(oldest);
  lines_.pop_front();
  lines_.push_back(std::move(newest));
}

bool Log::Contains(std::string_view part) const {
  for (const auto& line : lines_)
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

std::size_t Log::Count(std::string_view part) const {
  std::size_t n = 0;
  for (const auto& line : lines_)
    if (line.text.find(part) != std::string::npos) ++n;
  return n;
}

void Log::SetCapacity(std::size_t lines) {
  capacity_ = lines;
  while (lines_.size() > capacity_) lines_.pop_front();
}

}  // namespace engine
