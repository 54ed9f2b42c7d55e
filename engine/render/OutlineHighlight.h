#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

// The outline effect that makes an object stand out (searchable bodies, the player behind a
// wall). It is seen while `highlighted` is on and the component is enabled on an active object.
// `overlay` is the strength of the colour laid over the whole object (0..1), `overlayMinIntensity`
// the least strength the overlay's pulse falls to, and `glow` the strength of the halo around it.
class OutlineHighlight : public Behaviour {
  ENGINE_CLONEABLE(OutlineHighlight)

 public:
  OutlineHighlight() = default;

  bool highlighted() const { return highlighted_; }
  void SetHighlighted(bool on) { highlighted_ = on; }
  // What the player sees: highlighted and enabled on an active object.
  bool isShown() const { return highlighted_ && isActiveAndEnabled(); }

  Color outlineColor = Color::White();
  float outlineWidth = 1.0f;
  float overlay = 0.0f;
  float overlayMinIntensity = 0.0f;
  float glow = 0.0f;

 private:
  bool highlighted_ = false;
};

}  // namespace engine
