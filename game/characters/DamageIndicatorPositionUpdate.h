#pragma once

// DamageIndicatorPositionUpdate: the floating number that ShowDamage creates
// over a hit creature. It rises at `scroll` units a second, fades from full
// opacity to nothing in `duration` seconds (the face colour of its text) and
// then goes, and it turns to face the game camera every frame. An experience
// number (SetExp) is green, smaller, three times as slow to fade, and its
// text's own animation plays at a fifth of the speed.

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel3D.h"
#include "game/core/MegaBehavior.h"
#include "game/events/HeroEvent.h"

class DamageIndicatorPositionUpdate : public MegaBehavior {
 public:
  float scroll = 0.05f;
  float duration = 1.5f;
  // Set to 1 at creation.
  float alpha = 0;
  // The number's text; its object carries the text's own Animator.
  engine::Ref<engine::TextLabel3D> damage;
  // The main camera at creation, and again when the game starts.
  engine::Ref<engine::Camera> gameCamera;

  void SetExp();
  void OnGameStarted(HeroEvent& ev);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FaceCamera();
  bool listening_ = false;
};
