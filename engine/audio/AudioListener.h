#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Where the player's ears are: the headless engine only keeps whether it is enabled (cameras of
// copied player bodies switch theirs off).
class AudioListener : public Behaviour {
  ENGINE_CLONEABLE(AudioListener)

 public:
  AudioListener() = default;
  AudioListener(const AudioListener&) = default;
};

}  // namespace engine
