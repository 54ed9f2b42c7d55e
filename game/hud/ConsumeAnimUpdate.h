#pragma once

// ConsumeAnimUpdate: the floating "+ N" shown where the player ate or healed,
// made by the window router. From its creation it drifts down `scroll` units
// a second and runs `alpha` from 2 down to 0 at 3 / `duration` a second,
// fading in over the first half and out over the second (opacity 2 − alpha
// above 1, alpha below); the first frame after alpha has reached 0 it
// destroys itself. Its picture (the image on its object or below it) is
// white at that opacity; its text keeps its colour.

#include <memory>

#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"

namespace engine {
class Image;
class RichText;
class Sprite;
}  // namespace engine

class ConsumeAnimUpdate : public MegaBehavior {
 public:
  float scroll = 350;
  float duration = 1;
  float alpha = 2;
  // The pictures the router chooses between: food, and everything else.
  std::shared_ptr<engine::Sprite> foodSprite;
  std::shared_ptr<engine::Sprite> healthSprite;
  engine::Ref<engine::RichText> damage;

  // The picture that fades.
  engine::Image* icon();

 protected:
  // Image and text clear white, before the first frame.
  void Start() override;
  void Update() override;

 private:
  void Show(float opacity);
};
