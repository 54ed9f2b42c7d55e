#pragma once

// The builders of the item grids' templates, which the level template
// registry (LevelTemplateRegistry) registers under LevelTemplatePaths: the
// item cell of the backpack and equipment grids, the loot cell, the money cell
// and the empty slot. And the sprites they show: "Equipment/" + pic for every
// item of the sample dictionary, the rarity frames, recipe frames, count
// badges and glows by colour ("slot-red", "slot-red 2", "qty-red",
// "glow-red", ...), and the money cell's coins.

#include "engine/core/Resources.h"

namespace engine {
class World;
}

enum class ItemCellKind { Grid, Pickup, MoneyPickup };

engine::TemplateBuilder ItemCellTemplate(ItemCellKind kind);
engine::TemplateBuilder ItemSlotTemplate();

// Registers the sprites above with the world's resources.
void RegisterItemSprites(engine::World& world);
