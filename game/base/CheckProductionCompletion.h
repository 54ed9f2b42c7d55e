#pragma once

// CheckProductionCompletion: the picture over a building while its most
// recently queued unit is finished and not taken (now after its end), shown
// only while the player's body is within `distance`. It is worked out afresh
// every frame from the clock and the orders; the pictures change only when
// the indicator goes from hidden to shown. The body is found by the tag
// "Player" at the start and again at every level start (HeroEvent Ready).

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/core/MegaBehavior.h"
#include "game/events/HeroEvent.h"

class CheckProductionCompletion : public MegaBehavior {
 public:
  float distance = 7.0f;
  int buildingID = 0;
  bool isActive = false;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> front;
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::Renderer> indicatorRenderer;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnGameStarted(HeroEvent& ev);
  // "Equipment/" + spriteName on both pictures.
  void SetNewSprite(const std::string& spriteName);

 private:
  void Show(bool shown);
  bool listening_ = false;
  // Past the start step, whose hiding is not told.
  bool started_ = false;
};
