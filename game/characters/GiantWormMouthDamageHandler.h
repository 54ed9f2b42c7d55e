#pragma once

// GiantWormMouthDamageHandler: the trigger on the giant worm's mouth. Once
// `biteDelay` has run out, every entry of the player's body bites 50; a dead
// worm (the nearest GiantWormManager above the mouth, when inactive) bites no
// more.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/characters/LevelController.h"
#include "game/core/MegaBehavior.h"

class GiantWormMouthDamageHandler : public MegaBehavior {
 public:
  engine::Ref<LevelController> gameManager;
  engine::Ref<engine::GameObject> player;
  // Seconds before the mouth may bite; set per scene.
  float biteDelay = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
