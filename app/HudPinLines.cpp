/*
 * Looks up the Odin component on the HUD object and describes the minimap's pins and the two
 * quick-use buttons as text. PinLines and QuickUseLine each find the HUD afresh, keep nothing
 * between calls and still give a line when it is absent.
 */
#include "HudPinLines.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/characters/PinDataStore.h"
#include "game/hud/Odin.h"

namespace {

const Odin* Hud(const engine::World& world) {
  const engine::GameObject* layer = world.Find(MapPins::kHudObject);
  return layer ? layer->GetComponent<Odin>() : nullptr;
}

// A missing holder, Image or sprite all read as "none".
std::string SpriteOf(const engine::GameObject* holder) {
  const auto* image = holder ? holder->GetComponent<engine::Image>() : nullptr;
  return image && image->sprite() ? image->sprite()->name() : "none";
}

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

std::vector<std::string> PinLines(engine::World& world) {
  std::vector<std::string> lines;
  const Odin* hud = Hud(world);
  if (hud) {
    // Without an arrow the origin stands in, so the offsets are then the pins' own positions.
    const engine::Vector3 arrow =
        hud->playerArrow ? hud->playerArrow->transform()->position() : engine::Vector3{};
    for (const PinDataStore* store : world.FindObjectsOfType<PinDataStore>()) {
      if (!store->pin) continue;
      // A pin at (10, 5) with the arrow at (4, 8) is told as (6.0, -3.0).
      const engine::Vector3 at = store->pin->transform()->position() - arrow;
      lines.push_back("pin: " + store->gameObject()->name() + " " + SpriteOf(store->pin.get()) +
                      (store->pin->activeSelf() ? " shown (" : " hidden (") + OneDecimal(at.x) +
                      ", " + OneDecimal(at.y) + ")");
    }
  }
  if (lines.empty()) lines.push_back("pins: none");
  return lines;
}

std::string QuickUseLine(engine::World& world) {
  const Odin* hud = Hud(world);
  if (!hud) return "quick-use: none";
  return "quick-use: food " + SpriteOf(hud->foodButton.get()) + ", medicine " +
         SpriteOf(hud->healButton.get());
}
