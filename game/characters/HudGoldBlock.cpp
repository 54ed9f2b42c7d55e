/*
 * Follows the chain from HUD object to component to gold block and stops quietly at the first
 * missing link.
 */
#include "game/characters/HudGoldBlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/MapPins.h"

void HudGoldBlock::SwitchOn(engine::World& world) {
  engine::GameObject* hud = world.Find(MapPins::kHudObject);
  const HudGoldBlock* owner = hud ? hud->GetComponent<HudGoldBlock>() : nullptr;
  if (engine::GameObject* block = owner ? owner->goldBlockObject() : nullptr)
    block->SetActive(true);
}
