#pragma once

// TaskPrize: one prize tile of the characters' tasks panel (an item, money
// or experience). Dimmed while its task is not done; active, it shows its
// label in its own colour and plays its animation. Hide fades and shrinks it
// away and calls back half a second later.

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/core/MegaObject.h"

namespace engine {
class RichText;
}

class TaskPrize : public MegaObject {
 public:
  // Covers the tile while it is inactive; set by the template.
  engine::Ref<engine::GameObject> dimmer;
  engine::Ref<engine::RichText> label;
  engine::Color defLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color dimmedLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

  // Seconds of the hiding: the fade, the shrink and the wait before the call back.
  static constexpr float kFadeTime = 0.2f;
  static constexpr float kShrinkTime = 0.4f;
  static constexpr float kHideTime = 0.5f;

  // The label takes its dimmed colour (its own one when the tile was
  // switched on already).
  void Start() override;
  void SetActive(bool isActive);
  void Hide(std::function<void()> onComplete);

 private:
  void TakeColours();

  bool coloursTaken_ = false;
  bool active_ = false;
};
