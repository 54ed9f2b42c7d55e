#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound as the headless engine knows it: a name and a length. Clips are shared assets; sources
// and managers hold them by shared pointer.
struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds at pitch 1

  static std::shared_ptr<AudioClip> Make(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
  }
};

}  // namespace engine
