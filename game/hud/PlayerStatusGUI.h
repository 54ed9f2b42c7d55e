#pragma once

// PlayerStatusGUI: the vitals panel of the in-level HUD, on the scene object
// "GUI Layer/Profile": the health and food bars with their numbers, the air
// bar of the worn gas mask, thirteen energy cells, the level and experience
// texts and the radiation warning (shown in "Street" while no gas mask is
// worn). It redraws from the player state at its start and on every
// UpdateStatusEvent "Profile"; the player's body hands it the health in
// percent (setHP). A bar whose value changed flashes for 0.1 s.
//
// A bar sits at x = value / maximum × 442 − 436 (the air bar at air /
// capacity × 296 − 298): a maximum or capacity of 0 or less draws it empty.
// The numbers are whole: rounded up on a rich text, to the nearest (halves
// to even) on a plain one. Cells beyond the thirteenth are left alone, and
// fewer than thirteen are all drawn.

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/characters/VitalsPanel.h"
#include "game/core/HeldComponent.h"
#include "game/events/DressingEvent.h"
#include "game/events/UpdateStatusEvent.h"

namespace engine {
class Image;
class Sprite;
class TextGraphic;
}  // namespace engine

class PlayerStatusGUI : public VitalsPanel {
 public:
  static constexpr int kCells = 13;
  static constexpr float kBarLength = 442.0f;
  static constexpr float kBarStart = -436.0f;
  static constexpr float kHealthBarY = 30.6f;
  static constexpr float kFoodBarY = -29.7f;
  static constexpr float kAirBarLength = 296.0f;
  static constexpr float kAirBarStart = -298.0f;
  static constexpr float kFlashTime = 0.1f;
  static constexpr const char* kCellFull = "energy-seg-full";
  static constexpr const char* kCellEmpty = "energy-seg-def";
  static constexpr const char* kGasScene = "Street";

  engine::Ref<engine::GameObject> expText;
  engine::Ref<engine::GameObject> oxyBar;
  engine::Ref<engine::GameObject> oxyBarMask;
  engine::Ref<engine::GameObject> foodBar;
  engine::Ref<engine::GameObject> foodValue;
  engine::Ref<engine::GameObject> enCellParent;
  engine::Ref<engine::GameObject> levelText;
  engine::Ref<engine::GameObject> healthBar;
  engine::Ref<engine::GameObject> healthValue;
  engine::Ref<engine::GameObject> radIcon;
  float oldFoodVal = 0;
  float oldHealthVal = 0;
  float airLimit = 100;

  // The air capacity, the listeners, then a redraw.
  void Start() override;
  void OnDestroy() override;

  // Redraws on "Profile" only.
  void OnUpdateStatusEvent(UpdateStatusEvent& ev);
  // A change of clothes: the air capacity again.
  void onDressingEvent(DressingEvent& ev);
  // The whole panel from the player state.
  void updateVitalState();
  // The health bar and "<percent>%" from the health in percent.
  void setHP(float valueHealth) override;
  // The end of the bars' flash.
  void returnHealthBar();
  void returnFoodBar();

  // The air capacity of the worn mask: its count rounded up, × 100; 100 without a mask.
  static float AirLimitOf(const std::string* maskCount);
  // A bar's x for `value` of `maximum`: empty for a maximum of 0 or less.
  static float BarX(float value, float maximum, float length, float start);
  // A whole number as the text kind shows it: rounded up on a rich text,
  // else to the nearest with halves to even.
  static std::string WholeNumber(float value, bool richText);

 private:
  // The parts' texts and images, found once: the panel redraws on every hit.
  struct HeldParts {
    HeldComponent<engine::TextGraphic> level, exp, health, food;
    HeldComponent<engine::Image> healthBar, foodBar;
    std::array<HeldComponent<engine::Image>, kCells> cells;
  };

  void ComputeAirLimit();
  // The text on `holder`, rich or plain; none without one.
  static engine::TextGraphic* TextOn(engine::GameObject* holder);
  static engine::TextGraphic* TextOn(HeldComponent<engine::TextGraphic>& held,
                                     engine::GameObject* holder);
  void DrawBar(engine::GameObject* bar, HeldComponent<engine::TextGraphic>& text,
               engine::GameObject* number, float value, float maximum, float y);
  void DrawCells(int energy);
  // `back` (which ends the flash) runs after kFlashTime.
  template <class Back>
  void Flash(engine::GameObject* bar, HeldComponent<engine::Image>& image, const char* key,
             Back back);

  bool listening_ = false;
  std::shared_ptr<engine::Sprite> cellFull_;
  std::shared_ptr<engine::Sprite> cellEmpty_;
  HeldParts held_;
};
