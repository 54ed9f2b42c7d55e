#pragma once

// BuildingBar: a progress bar in percent (a building's restoration, a
// building task's progress): a label showing "45%" and a fill bar moved
// along its own width. So far it keeps no look beyond those two.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class TextGraphic;
}  // namespace engine

class BuildingBar : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::TextGraphic> label;
  engine::Ref<engine::RectTransform> fill;

  int value() const { return value_; }

  // For 0 to 100: stores the value, shows it followed by "%" and moves the
  // fill so that `value` percent of its width shows. Values outside 0..100
  // are ignored.
  void SetValue(int value);

 private:
  int value_ = 0;
};
