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

void MoveTo(engine::GameObject* object, float x, float y) {
  object->transform()->SetLocalPosition({x, y, 0.0f});
}

}  // namespace

float PlayerStatusGUI::AirLimitOf(const std::string* maskCount) {
  if (!maskCount) return 100.0f;
  return std::ceil(CountFromText(*maskCount)) * 100.0f;
}

float PlayerStatusGUI::BarX(float value, float maximum, float length, float start) {
  if (!(maximum > 0.0f)) return start;
  return value / maximum * length + start;
}

std::string PlayerStatusGUI::WholeNumber(float value, bool richText) {
  const float whole = richText ? std::ceil(value) : std::nearbyint(value);
  return std::to_string(static_cast<long long>(whole));
}

engine::TextGraphic* PlayerStatusGUI::TextOn(engine::GameObject* holder) {
  if (!holder) return nullptr;
  if (auto* rich = holder->GetComponent<engine::RichText>()) return rich;
  return holder->GetComponent<engine::Text>();
}

void PlayerStatusGUI::Start() {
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
  const gearData gear = player->getPlayerEquipment();
  airLimit = AirLimitOf(gear.mask ? &gear.mask->count : nullptr);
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
  if (player->energy > kCells) player->energy = kCells;
  const gearData gear = player->getPlayerEquipment();

  if (radIcon) {
    const engine::Scene* scene = world().scenes().GetActiveScene();
    radIcon->SetActive(scene && scene->name() == kGasScene && !gear.mask);
  }
  const float air = gear.mask ? std::floor(CountFromText(gear.mask->count) * 100.0f) : 0.0f;
  if (engine::TextGraphic* text = TextOn(levelText.get()))
    text->SetText("<color=#FF9900>" + std::to_string(player->level) + "</color> lvl");
  if (engine::TextGraphic* text = TextOn(expText.get()))
    text->SetText("<color=#E1B155>" + std::to_string(player->exp) + "</color>/" +
                  std::to_string(player->expMax));
  if (oxyBar && oxyBarMask) {
    engine::Vector3 at = oxyBar->transform()->localPosition();
    at.x = BarX(air, airLimit, kAirBarLength, kAirBarStart);
    oxyBar->transform()->SetLocalPosition(at);
  }
  DrawBar(healthBar.get(), healthValue.get(), player->health, player->healthMax, kHealthBarY);
  DrawBar(foodBar.get(), foodValue.get(), player->food, player->foodMax, kFoodBarY);
  DrawCells(player->energy);

  if (player->food != oldFoodVal)
    Flash(foodBar.get(), "returnFoodBar", &PlayerStatusGUI::returnFoodBar);
  if (player->health != oldHealthVal)
    Flash(healthBar.get(), "returnHealthBar", &PlayerStatusGUI::returnHealthBar);
  oldFoodVal = player->food;
  oldHealthVal = player->health;
}

void PlayerStatusGUI::DrawBar(engine::GameObject* bar, engine::GameObject* number, float value,
                              float maximum, float y) {
  if (bar) MoveTo(bar, BarX(value, maximum, kBarLength, kBarStart), y);
  if (engine::TextGraphic* text = TextOn(number))
    text->SetText(WholeNumber(value, dynamic_cast<engine::RichText*>(text) != nullptr));
}

void PlayerStatusGUI::DrawCells(int energy) {
  if (!enCellParent) return;
  // Loaded at the first drawing: the panel redraws on every hit the player takes.
  if (!cellFull_) cellFull_ = world().resources().Load<engine::Sprite>(kCellFull);
  if (!cellEmpty_) cellEmpty_ = world().resources().Load<engine::Sprite>(kCellEmpty);
  const int cells = std::min<int>(kCells, static_cast<int>(enCellParent->childCount()));
  for (int i = 0; i < cells; ++i)
    if (auto* cell =
            enCellParent->GetChild(static_cast<std::size_t>(i))->GetComponent<engine::Image>())
      cell->SetSprite(i < energy ? cellFull_ : cellEmpty_);
}

void PlayerStatusGUI::Flash(engine::GameObject* bar, const char* key,
                            void (PlayerStatusGUI::*back)()) {
  auto* image = bar ? bar->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  image->SetColor(kFlashColour);
  CancelInvoke(key);
  Invoke(key, kFlashTime, [this, back] { (this->*back)(); });
}

void PlayerStatusGUI::returnHealthBar() {
  if (auto* image = healthBar ? healthBar->GetComponent<engine::Image>() : nullptr)
    image->SetColor(kBarColour);
}

void PlayerStatusGUI::returnFoodBar() {
  if (auto* image = foodBar ? foodBar->GetComponent<engine::Image>() : nullptr)
    image->SetColor(kBarColour);
}

void PlayerStatusGUI::setHP(float valueHealth) {
  if (healthBar)
    MoveTo(healthBar.get(), valueHealth / 100.0f * kBarLength + kBarStart, kHealthBarY);
  if (engine::TextGraphic* text = TextOn(healthValue.get()))
    text->SetText(WholeNumber(valueHealth, false) + "%");
}
