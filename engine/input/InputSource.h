#pragma once

#include <cstdint>

#include "engine/input/InputFrame.h"

namespace engine {

// Where input comes from: a device back end, a test script, or a recorded file. Once a frame,
// at the start of the frame, the input service hands the source the previous frame's state
// (scroll cleared) and the source writes what changed. `frame` counts the calls since the source
// was installed, starting at 0.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Fill(InputFrame& state, std::int64_t frame) = 0;
  // True once the source has nothing more to say (a played file at its end).
  virtual bool Finished() const { return false; }
};

}  // namespace engine
