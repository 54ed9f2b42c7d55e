#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

// A recorded run of input, and its text file. `game run --script FILE` plays such a file; a
// recorder writes one from a live run. The file is line based so it can be written by hand:
//
//   input-recording 1
//   # frame command arguments
//   0 press 100 200          pointer goes down at (100, 200); an optional 4th number: button
//   3 move 140 200           pointer moves
//   5 release                pointer goes up (optional button)
//   6 key w down             key by name (see KeyName), down or up
//   6 axis Horizontal 0.5    fed axis value
//   7 scroll -1              wheel notches in that frame
//   8 touch 1 down 30 40     finger 1 goes down; "touch 1 move X Y", "touch 1 up"
//
// Blank lines and lines starting with "#" are skipped; frames are whole numbers that never go
// down from one line to the next. Positions are written so that they read back bit for bit.
class InputRecording {
 public:
  static constexpr std::string_view kHeader = "input-recording 1";
  struct ParseResult;

  InputRecording() = default;
  explicit InputRecording(std::vector<InputEvent> events) : events_(std::move(events)) {}

  // Reads the file text; never throws.
  static ParseResult Parse(std::string_view text);
  // Reads a file; a missing or unreadable file is an error result.
  static ParseResult Load(const std::string& path);

  std::string ToText() const;
  // Writes the file; false (and `error` filled) when it cannot be written.
  bool Save(const std::string& path, std::string* error = nullptr) const;

  const std::vector<InputEvent>& events() const { return events_; }
  void Add(InputEvent event) { events_.push_back(std::move(event)); }
  // Frames the recording spans: one past the last event's frame (0 when empty).
  std::int64_t frameCount() const;

  // A source that plays the recording from its first frame.
  std::shared_ptr<ScriptedInput> Player() const;

 private:
  std::vector<InputEvent> events_;
};

// The outcome of reading a recorded file.
struct InputRecording::ParseResult {
  std::optional<InputRecording> recording;
  // Empty on success; otherwise "line N: what is wrong".
  std::string error;
};

// Turns a live run into a recording: call Capture once per frame after the input service has
// read the frame; it keeps the changes between the previous and the current state.
class InputRecorder {
 public:
  void Capture(const InputFrame& previous, const InputFrame& current);
  const InputRecording& recording() const { return recording_; }
  std::int64_t frame() const { return frame_; }

 private:
  InputRecording recording_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
