// FPS: shows the frame rate (1 / frame time, rounded half to even) on a rich-text label.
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

  engine::Ref<engine::RichText> FPSText2;

  void Update() override;

 protected:
  FPS(const FPS& other) = default;
};
