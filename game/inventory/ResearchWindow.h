#pragma once

// ResearchWindow: the research window "Research" under "Windows", which the
// router switches on from the HUD's research button. It shows one tab per
// kind of gear (weapons for the placements 9 to 12, outfits below), each with
// a strip of filter buttons, one row (ResearchItem) per AmmoUpgrade row of
// the placement chosen, by the level they need, and a status block of the
// player's four stats. Every enabling draws placement 9 afresh; a row's
// purchase or equip redraws its placement ("AmmoUpgrade" status events).
//
// The weapon tutorial: the first enabling with weapon_tutorial_status 0, the
// player past level 1, 100 wood_rubles or more and item 188 not yet bought
// asks for popup 25 and sets the status to 1. When popup 25 or 26 closes,
// the router's tutorial finger glides to "Research/FingerTarget1", taps it
// after 3 s and hides after 4 s.

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/events/PopupEvent.h"
#include "game/events/UpdateStatusEvent.h"

class ResearchWindow : public MegaBehavior {
 public:
  static constexpr int kFirstWeaponPlacement = 9;
  static constexpr int kTutorialPopup = 25;
  static constexpr int kTutorialMoney = 100;
  static constexpr const char* kFingerTarget = "Research/FingerTarget1";

  ResearchWindow();

  // ---- fields, in the order the window's data declares them
  // Parent of the rows; emptied and filled at every drawing.
  engine::Ref<engine::GameObject> contentView;
  std::shared_ptr<engine::Template> ResearchItemPrefab;
  // The tab buttons: an image, and as first child the caption.
  engine::Ref<engine::GameObject> weaponButton;
  engine::Ref<engine::GameObject> armorButton;
  // The filter strips; every child carries an InventoryFilter.
  engine::Ref<engine::GameObject> weaponSwitch;
  engine::Ref<engine::GameObject> armorSwitch;
  engine::Ref<engine::GameObject> weaponText;
  engine::Ref<engine::GameObject> armorText;
  std::shared_ptr<engine::Sprite> spriteTabActive;
  std::shared_ptr<engine::Sprite> spriteTabInactive;
  // The placement last drawn.
  int placementType = 8;
  std::string gearType = "weapon";  // not read
  // The status block: attack, speed × 10, accuracy, health.
  std::array<int, 4> stuffStats{};

  // The captions and the two listeners (kept for the life of the window).
  void Start() override;
  // Placement 9 drawn, the background fitted, the weapon tutorial checked.
  void OnEnable() override;
  void OnDestroy() override;

  // The tab, filter strip, rows and status block of one placement.
  void drawAvailableEquipment(int placementId);
  // "AmmoUpgrade" redraws its placement.
  void OnUpdateStatusEvent(UpdateStatusEvent& ev);
  // The finger after popup 25 or 26 closed.
  void PopupStatusListner(PopupEvent& ev);
  void updateStuffStats(int value1, int value2, int value3, int value4);
  // Compares the levels the two rows need: negative, 0 or positive.
  static int SortByLevel(const DictTypes::AmmoUpgrade& p1, const DictTypes::AmmoUpgrade& p2);
  void fingerClick();
  void fingerHide();

 private:
  void Listen();
  void CheckTutorial();
  bool listening_ = false;
};
