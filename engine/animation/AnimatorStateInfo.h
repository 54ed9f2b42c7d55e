#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator tells about the state a layer is in.
struct AnimatorStateInfo {
  std::string name;  // the state's short name; empty when the layer has no state
  int layer = 0;
  float normalizedTime = 0.0f;  // integer part: finished loops; goes on past 1 when not looping
  float length = 0.0f;          // clip seconds at speed 1
  float speed = 1.0f;           // state speed including its speed parameter
  bool loop = false;

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
