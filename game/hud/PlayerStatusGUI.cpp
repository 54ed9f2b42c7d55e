/*
 * Draws the player's vital state: level, experience, air, health, food and energy cells. Start
 * works out the air limit, subscribes to two events and draws once; after that a "Profile" status
 * event redraws the whole panel, while a dressing event only renews the air limit. Each redraw
 * reads the current player data, slides the bars by their local x, and compares food and health
 * with the values kept from the previous redraw to decide which bar flashes. Parts of the panel
 * that are not set are skipped.
 */
#include "game/hud/PlayerStatusGUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/data/CountText.h"
#include "game/events/EventsServer.h"

namespace {

constexpr engine::Color kFlashColour{1.0f, 1.0f, 1.0f, 200.0f / 255.0f};
constexpr engine::Color kBarColour{1.0f, 1.0f, 1.0f, 1.0f};
// The gas mask's placement.
constexpr int kMaskPlacement = 3;

// Resets the local z to 0 and does not check for null, so callers test the object first.
void MoveTo(engine::GameObject* object, float x, float y) {
  object->transform()->SetLocalPosition({x, y, 0.0f});
}

}  // namespace

// The limit is the mask count rounded up to whole masks, 100 units each: a count of 2.4 gives 300,
// and with 240 units of air left the bar stands at 0.8 of its length. Without a mask the limit is
// 100.
float PlayerStatusGUI::AirLimitOf(const std::string* maskCount) {
  if (!maskCount) return 100.0f;
  return std::ceil(CountFromText(*maskCount)) * 100.0f;
}

// The negated test also catches a NaN maximum, so the division never sees zero. The value is not
// clamped: one above the maximum lands beyond the bar's length.
float PlayerStatusGUI::BarX(float value, float maximum, float length, float start) {
  if (!(maximum > 0.0f)) return start;
  return value / maximum * length + start;
}

// Rich text rounds up, so 0.2 shows as 1; plain text rounds to nearest and shows 0.
std::string PlayerStatusGUI::WholeNumber(float value, bool richText) {
  const float whole = richText ? std::ceil(value) : std::nearbyint(value);
  return std::to_string(static_cast<long long>(whole));
}

engine::TextGraphic* PlayerStatusGUI::TextOn(engine::GameObject* holder) {
  if (!holder) return nullptr;
  if (auto* rich = holder->GetComponent<engine::RichText>()) return rich;
  return holder->GetComponent<engine::Text>();
}

engine::TextGraphic* PlayerStatusGUI::TextOn(HeldComponent<engine::TextGraphic>& held,
                                             engine::GameObject* holder) {
  return held.On(holder, [](engine::GameObject* object) { return TextOn(object); });
}

void PlayerStatusGUI::Start() {
  // Must precede the first draw, which divides the air by this limit.
  ComputeAirLimit();
  if (EventsServer* bus = character_services::Bus()) {
    bus->AddListener(this, &PlayerStatusGUI::onDressingEvent);
    bus->AddListener(this, &PlayerStatusGUI::OnUpdateStatusEvent);
    listening_ = true;
  }
  updateVitalState();
}

void PlayerStatusGUI::OnDestroy() {
  if (!listening_) return;
  if (EventsServer* bus = character_services::Bus()) {
    bus->RemoveListener(this, &PlayerStatusGUI::onDressingEvent);
    bus->RemoveListener(this, &PlayerStatusGUI::OnUpdateStatusEvent);
  }
}

void PlayerStatusGUI::ComputeAirLimit() {
  PlayerData* player = character_services::Player();
  if (!player) return;
  const auto mask = player->wornRow(kMaskPlacement);
  airLimit = AirLimitOf(mask ? &mask->count : nullptr);
}

void PlayerStatusGUI::onDressingEvent(DressingEvent&) {
  ComputeAirLimit();
}

void PlayerStatusGUI::OnUpdateStatusEvent(UpdateStatusEvent& ev) {
  if (ev.type == "Profile") updateVitalState();
}

void PlayerStatusGUI::updateVitalState() {
  PlayerData* player = character_services::Player();
  if (!player) {
    world().log().Warning("PlayerStatusGUI: no player state to draw");
    return;
  }
  // Writes the cap back into the player's data, not just into the picture.
  if (player->energy > kCells) player->energy = kCells;
  const auto mask = player->wornRow(kMaskPlacement);

  if (radIcon) {
    const engine::Scene* scene = world().scenes().GetActiveScene();
    radIcon->SetActive(scene && scene->name() == kGasScene && !mask);
  }
  const float air = mask ? std::floor(CountFromText(mask->count) * 100.0f) : 0.0f;
  if (engine::TextGraphic* text = TextOn(held_.level, levelText.get()))
    text->SetText("<color=#FF9900>" + std::to_string(player->level) + "</color> lvl");
  if (engine::TextGraphic* text = TextOn(held_.exp, expText.get()))
    text->SetText("<color=#E1B155>" + std::to_string(player->exp) + "</color>/" +
                  std::to_string(player->expMax));
  // Keeps the bar's own y and z. The limit stays put as the mask wears down, so the bar shrinks
  // against it until the next dressing event.
  if (oxyBar && oxyBarMask) {
    engine::Vector3 at = oxyBar->transform()->localPosition();
    at.x = BarX(air, airLimit, kAirBarLength, kAirBarStart);
    oxyBar->transform()->SetLocalPosition(at);
  }
  DrawBar(healthBar.get(), held_.health, healthValue.get(), player->health, player->healthMax,
          kHealthBarY);
  DrawBar(foodBar.get(), held_.food, foodValue.get(), player->food, player->foodMax, kFoodBarY);
  DrawCells(player->energy);

  // Any difference flashes the bar, a gain as well as a loss. The old values must be stored after
  // both comparisons.
  if (player->food != oldFoodVal)
    Flash(foodBar.get(), held_.foodBar, "returnFoodBar", [this] { returnFoodBar(); });
  if (player->health != oldHealthVal)
    Flash(healthBar.get(), held_.healthBar, "returnHealthBar", [this] { returnHealthBar(); });
  oldFoodVal = player->food;
  oldHealthVal = player->health;
}

void PlayerStatusGUI::DrawBar(engine::GameObject* bar, HeldComponent<engine::TextGraphic>& held,
                              engine::GameObject* number, float value, float maximum, float y) {
  if (bar) MoveTo(bar, BarX(value, maximum, kBarLength, kBarStart), y);
  if (engine::TextGraphic* text = TextOn(held, number))
    text->SetText(WholeNumber(value, dynamic_cast<engine::RichText*>(text) != nullptr));
}

void PlayerStatusGUI::DrawCells(int energy) {
  if (!enCellParent) return;
  // Loaded at the first drawing: the panel redraws on every hit the player takes.
  if (!cellFull_) cellFull_ = world().resources().Load<engine::Sprite>(kCellFull);
  if (!cellEmpty_) cellEmpty_ = world().resources().Load<engine::Sprite>(kCellEmpty);
  // Bounds the index for both the held cells and the children. With an energy of 3, children 0 to
  // 2 are full and the rest empty.
  const int cells = std::min<int>(kCells, static_cast<int>(enCellParent->childCount()));
  for (int i = 0; i < cells; ++i) {
    engine::Image* cell = held_.cells[static_cast<std::size_t>(i)].On(
        enCellParent->GetChild(static_cast<std::size_t>(i)));
    const std::shared_ptr<engine::Sprite>& sprite = i < energy ? cellFull_ : cellEmpty_;
    // Most redraws leave the cells as they are; a picture set again costs two counter updates.
    if (cell && cell->sprite() != sprite) cell->SetSprite(sprite);
  }
}

template <class Back>
void PlayerStatusGUI::Flash(engine::GameObject* bar, HeldComponent<engine::Image>& held,
                            const char* key, Back back) {
  engine::Image* image = held.On(bar);
  if (!image) return;
  image->SetColor(kFlashColour);
  // Drops the pending return of an earlier flash, which would otherwise end this one too soon.
  CancelInvoke(key);
  // A callback holding only `this` is kept without an allocation.
  Invoke(key, kFlashTime, back);
}

void PlayerStatusGUI::returnHealthBar() {
  if (engine::Image* image = held_.healthBar.On(healthBar.get())) image->SetColor(kBarColour);
}

void PlayerStatusGUI::returnFoodBar() {
  if (engine::Image* image = held_.foodBar.On(foodBar.get())) image->SetColor(kBarColour);
}

// Takes a percentage, so 50 puts the bar halfway. It neither flashes nor updates the remembered
// health, and the next full redraw replaces what it drew.
void PlayerStatusGUI::setHP(float valueHealth) {
  if (healthBar)
    MoveTo(healthBar.get(), valueHealth / 100.0f * kBarLength + kBarStart, kHealthBarY);
  if (engine::TextGraphic* text = TextOn(held_.health, healthValue.get()))
    text->SetText(WholeNumber(valueHealth, false) + "%");
}
