#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioAction { Play, PlayOneShot, Stop };

// One thing a sound source did, as the headless back end saw it.
struct AudioRecord {
  AudioAction action = AudioAction::Play;
  std::string clip;    // empty for a stop without a clip
  std::string source;  // name of the source's object
  float volume = 1.0f;
  bool loop = false;
  bool mute = false;
  double time = 0.0;  // game time of the action
};

// The world's headless sound output: it records every play and stop of every sound source, in
// order, so tests and tools can read what would have been heard. Reached with
// `world.GetService<AudioOutput>()`.
class AudioOutput {
 public:
  void Record(AudioRecord record);
  const std::vector<AudioRecord>& records() const { return records_; }
  void Clear() { records_.clear(); }
  // Records of `action`, for `clip` when it is not empty.
  std::size_t Count(AudioAction action, std::string_view clip = {}) const;
  // Kept records are capped so a long headless run does not grow without bound; the oldest go.
  void SetCapacity(std::size_t records) { capacity_ = records; }

 private:
  std::vector<AudioRecord> records_;
  std::size_t capacity_ = 100000;
};

}  // namespace engine
