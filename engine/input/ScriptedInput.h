#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace engine {

// Input written ahead of time: tests script presses, moves and keys over frames, and a recorded
// file plays back through one of these. Calls queue events at the script's cursor, which starts
// at the next frame the source fills; Next(n) moves the cursor n frames on. For example
//
//   input.Script().Press({100, 200}).Next().MoveTo({140, 200}).Next(3).Release();
//
// presses in the next frame, moves one frame later and releases three frames after that.
class ScriptedInput : public InputSource {
 public:
  ScriptedInput() = default;
  // Plays the given events; their frames count from the first frame this source fills.
  explicit ScriptedInput(std::vector<InputEvent> events);

  ScriptedInput& Press(glm::vec2 point, int button = 0);
  ScriptedInput& MoveTo(glm::vec2 point);
  ScriptedInput& Release(int button = 0);
  ScriptedInput& KeyDown(KeyCode key);
  ScriptedInput& KeyUp(KeyCode key);
  ScriptedInput& SetAxis(std::string name, float value);
  ScriptedInput& Scroll(float notches);
  ScriptedInput& TouchDown(int finger, glm::vec2 point);
  ScriptedInput& TouchMove(int finger, glm::vec2 point);
  ScriptedInput& TouchUp(int finger);
  // Moves the cursor `frames` frames on (negative counts as 0).
  ScriptedInput& Next(int frames = 1);
  // Queues any event at the cursor (its frame is replaced by the cursor's).
  ScriptedInput& Add(InputEvent event);

  void Fill(InputFrame& state, std::int64_t frame) override;
  // True when every queued event has been played and the cursor is not ahead of playback.
  bool Finished() const override;

  // Frames filled so far.
  std::int64_t framesPlayed() const { return played_; }

 private:
  std::vector<InputEvent> events_;  // sorted by frame, stable
  std::size_t next_ = 0;
  std::int64_t cursor_ = 0;  // frame (relative to the first fill) where new events go
  std::int64_t played_ = 0;
};

}  // namespace engine
