// FPS: asks the device for 300 frames a second and shows the frame rate (1 / frame time,
// rounded half to even) on a rich-text label.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichText;
}

class FPS : public engine::Behaviour {
  ENGINE_CLONEABLE(FPS)

 public:
  FPS() = default;

  static constexpr int kTargetFrameRate = 300;

  engine::Ref<engine::RichText> FPSText2;

  void Start() override;
  void Update() override;

 protected:
  FPS(const FPS& other) = default;
};
