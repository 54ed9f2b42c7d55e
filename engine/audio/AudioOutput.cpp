/*
 * Keeps a bounded log of sound actions in order and counts entries by scanning it.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace engine {

void AudioOutput::Record(AudioRecord record) {
  if (capacity_ == 0) return;
  // A lowered capacity takes effect here: with 5 kept and capacity 3, 3 go and the push makes 3.
  if (records_.size() >= capacity_)
    records_.erase(records_.begin(),
                   records_.begin() + static_cast<std::ptrdiff_t>(records_.size() - capacity_ + 1));
  records_.push_back(std::move(record));
}

std::size_t AudioOutput::Count(AudioAction action, std::string_view clip) const {
  return static_cast<std::size_t>(std::count_if(
      records_.begin(), records_.end(),
      [&](const auto& r) { return r.action == action && (clip.empty() || r.clip == clip); }));
}

}  // namespace engine
