#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

// A text shown in the 3D world (floating damage numbers and the like). `color` is the tint of
// the whole label; `faceColor` is the fill of the letters, multiplied with it when drawn, so
// fading a label means lowering the face colour's alpha.
class TextLabel3D : public Behaviour {
  ENGINE_CLONEABLE(TextLabel3D)

 public:
  TextLabel3D() = default;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  Color color = Color::White();
  Color faceColor = Color::White();
  float fontSize = 36.0f;

  // The colour the letters show with: face colour times tint, channel by channel.
  Color shownColor() const {
    return {faceColor.r * color.r, faceColor.g * color.g, faceColor.b * color.b,
            faceColor.a * color.a};
  }
  bool isVisible() const { return isActiveAndEnabled() && shownColor().a > 0.0f; }

 private:
  std::string text_;
};

}  // namespace engine
