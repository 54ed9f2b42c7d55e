/*
 * Reads the profile panel's labels, bar positions and cell sprites off the live scene objects and
 * joins them into single lines of text, and does the same for the calls kept by the headless
 * advertising backend. PanelLine and AdvertsLine are snapshots that keep nothing, while PanelTrace
 * remembers the last line it gave so that a change is told once. A label or bar that is absent
 * becomes "-" and leaves the rest of the line intact.
 */
#include "HudLines.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Advertising.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/VitalsPanel.h"
#include "game/hud/BalanceUpdateListener.h"
#include "game/hud/PlayerStatusGUI.h"

namespace {

std::string TextOf(const engine::Ref<engine::GameObject>& holder) {
  auto* text = holder ? holder->GetComponent<engine::TextGraphic>() : nullptr;
  return text ? text->text() : std::string("-");
}

// The figure is the bar's local x position, not a percentage: an x of -38.24 gives "-38.2".
std::string BarOf(const engine::Ref<engine::GameObject>& bar) {
  if (!bar) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f",
                static_cast<double>(bar->transform()->localPosition().x));
  return text;
}

// The text without its colour markup.
std::string Plain(std::string text) {
  // Each pass cuts one tag, from '<' to the next '>'. An opening sign with no closing one ends the
  // loop, which would otherwise find the same sign for ever.
  for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<')) {
    const std::size_t close = text.find('>', open);
    if (close == std::string::npos) break;
    text.erase(open, close - open + 1);
  }
  return text;
}

}  // namespace

std::string PanelLine(engine::World& world) {
  // A panel of another class fails the cast and reads as none, like a missing one.
  auto* panel = dynamic_cast<PlayerStatusGUI*>(VitalsPanel::Of(world));
  if (!panel) return "panel: none";
  int full = 0;
  int cells = 0;
  if (panel->enCellParent)
    for (std::size_t i = 0; i < panel->enCellParent->childCount(); ++i) {
      auto* image = panel->enCellParent->GetChild(i)->GetComponent<engine::Image>();
      // A child without an Image is no cell and enters neither count.
      if (!image) continue;
      ++cells;
      full += image->sprite() && image->sprite()->name() == PlayerStatusGUI::kCellFull ? 1 : 0;
    }
  std::string line = "panel: health " + TextOf(panel->healthValue) + " (bar " +
                     BarOf(panel->healthBar) + "), food " + TextOf(panel->foodValue) + " (bar " +
                     BarOf(panel->foodBar) + "), air bar " + BarOf(panel->oxyBar) + ", cells " +
                     std::to_string(full) + " of " + std::to_string(cells) + ", level " +
                     Plain(TextOf(panel->levelText)) + ", experience " +
                     Plain(TextOf(panel->expText));
  if (auto* balances = panel->GetComponent<BalanceUpdateListener>())
    line += ", money " + TextOf(balances->moneyValue) + ", gold " + TextOf(balances->goldValue);
  return line;
}

std::string PanelTrace::Change(engine::World& world) {
  auto* panel = dynamic_cast<PlayerStatusGUI*>(VitalsPanel::Of(world));
  // Not drawn yet: the panel has not started.
  if (!panel || TextOf(panel->healthValue).empty()) return {};
  const bool warned = panel->radIcon && panel->radIcon->activeSelf();
  std::string now = "panel health: " + TextOf(panel->healthValue) + " (bar " +
                    BarOf(panel->healthBar) + "), radiation " + (warned ? "shown" : "hidden");
  // last_ starts empty, so the first drawn state is told. It is kept while no panel is there, so a
  // panel that returns with the same values gives nothing.
  if (now == last_) return {};
  last_ = now;
  return now;
}

std::string AdvertsLine(engine::World& world) {
  const engine::HeadlessAdvertisingBackend* network = engine::Advertising::Of(world).headless();
  if (!network || network->calls().empty()) return "adverts: none";
  std::string line = "adverts:";
  const char* separator = " ";
  for (const std::string& call : network->calls()) {
    line += separator + call;
    separator = ", ";
  }
  return line;
}
