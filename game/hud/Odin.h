#pragma once

// Odin: the in-level HUD, on the scene object "GUI Layer" of a level scene.
// So far it counts the refreshes of its map pins that the characters ask
// for, grants the prizes of a task when they are received, and opens the
// tasks window from its tasks button; the pins themselves, the info block
// and the weapon and ammunition texts come with the HUD's own work.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/characters/HudGoldBlock.h"
#include "game/characters/MapPins.h"
#include "game/core/MegaBehavior.h"
#include "game/events/PrizeEvent.h"

class Odin : public MegaBehavior, public MapPins, public HudGoldBlock {
 public:
  // The HUD's button that opens the tasks window.
  static constexpr const char* kTasksButton = "TasksButton";

  // Refreshes asked for since the HUD was made.
  int pinRefreshes = 0;
  // The gold balance block: hidden until gold is unlocked, switched on by
  // whoever unlocks it (a speed-up or a sleep the player cannot pay for).
  engine::Ref<engine::GameObject> goldBlock;
  engine::GameObject* goldBlockObject() const override { return goldBlock.get(); }

  Odin();

  // Listens to PrizeEvent.
  void Start() override;
  void OnDestroy() override;

  void UpdatePinnedObjects() override;

  // Received: the prizes in order (items into the backpack, money,
  // experience), then "Inventory", "Profile" and the balances are announced.
  void OnPrizeEvent(PrizeEvent& ev);
  // Makes the tasks window under "Windows" and opens it; the window goes
  // when it has closed.
  void showTasksWindow();

 private:
  bool listening_ = false;
};
