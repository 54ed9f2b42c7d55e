#pragma once

// Money on the ground that a dying creature leaves (CollectableMoneyHandler,
// of the levels): the dropper hands it the amount and the body it lies by,
// which goes with the money when the player picks it up. The levels stand
// above the characters, so the dropper reaches the pickup through this seam.

namespace engine {
class GameObject;
}

class MoneyPickup {
 public:
  virtual ~MoneyPickup() = default;

  virtual void SetDrop(int moneyAmount, engine::GameObject* corpse) = 0;
};
