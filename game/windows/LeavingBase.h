#pragma once

// LeavingBase: the leave-base warning under "Windows". When the Raid gate
// stays shut for a hungry or a tired player, the router shows it in one of
// two forms, each with one way out: hungry, the campfire button opens the
// campfire's shop 0.2 s after the press (the window already hidden); tired,
// the bed button sends the player to bed ("gotoBed"). Showing and hiding
// switch the window's own object on and off.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/MegaBehavior.h"

class LeavingBase : public MegaBehavior {
 public:
  // Seconds between the campfire button's press and the shop opening.
  static constexpr float kShopDelay = 0.2f;
  // The campfire's shop and its building type.
  static constexpr int kCampfireShop = 1;
  static constexpr int kCampfireBuildingType = 1;

  LeavingBase();

  std::shared_ptr<engine::Sprite> iconEnergy;
  std::shared_ptr<engine::Sprite> iconFood;
  // Shows one of the two icons.
  engine::Ref<engine::GameObject> typeIcon;
  engine::Ref<engine::GameObject> buttonObjectFood;
  engine::Ref<engine::GameObject> buttonObjectEnergy;
  engine::Ref<engine::GameObject> buttonTextObjectFood;
  engine::Ref<engine::GameObject> buttonTextObjectEnergy;
  engine::Ref<engine::GameObject> textObject;
  // The hungry form is shown.
  bool isFoodWindow = false;

  // Fills the window in its hungry (true) or tired form and shows it.
  void showBaseWarningWindow(bool isFood);
  // Both buttons: the way out of the form shown, and the window hidden at once.
  void clickButton();
  // Asks the router on "Windows" for the campfire's shop.
  void showCamp();

 protected:
  void Start() override;
  void OnEnable() override;
};
