#pragma once

// Bullet: fades the trail of a flying bullet, a fixed 0.03 of opacity a
// frame. It takes its own copy of the trail's material at creation, since
// renderers share materials: fading the shared one would fade every bullet
// made from the same template, and the template itself.

#include <memory>

#include "engine/render/Material.h"
#include "game/core/MegaBehavior.h"

class Bullet : public MegaBehavior {
 public:
  static constexpr float kFadeStep = 0.03f;

  // The trail renderer's material (this bullet's own copy).
  std::shared_ptr<engine::Material> material;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TakeMaterial();
};
