#pragma once

// CollectableMoneyHandler: money on the ground, a trigger that only the
// player picks up: the body it lay by goes, a pickup effect shows, the money
// is the player's, the coins sound, and the money goes.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "game/characters/MoneyPickup.h"
#include "game/core/MegaBehavior.h"

class CollectableMoneyHandler : public MegaBehavior, public MoneyPickup {
 public:
  // Removed on pickup; may be absent.
  engine::Ref<engine::GameObject> corpse;
  // Created where the money lay; may be absent.
  std::shared_ptr<engine::Template> collectMoneyEffect;
  int moneyAmount = 0;

  void SetDrop(int amount, engine::GameObject* body) override;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool collected_ = false;
};
