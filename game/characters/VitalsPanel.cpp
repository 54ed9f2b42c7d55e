/*
 * Looks the panel up afresh on each call and caches nothing.
 */
#include "game/characters/VitalsPanel.h"

VitalsPanel* VitalsPanel::Of(const engine::World& world) {
  engine::GameObject* holder = world.Find(kPanelObject);
  return holder ? holder->GetComponent<VitalsPanel>() : nullptr;
}
