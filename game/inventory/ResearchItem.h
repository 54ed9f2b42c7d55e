#pragma once

// ResearchItem: one row of the research window, standing for one row of the
// dictionary table AmmoUpgrade: an item the player buys for wood_rubles,
// wears, and (for firearms) upgrades in clip size and total ammunition. The
// window makes the rows from its template and draws each with InitItem; the
// row's buttons call unlockWeapon, selectWeapon and upgradeParam.
//
// A row draws the item's picture and name, the level it needs and its price,
// three stat lines comparing the player's stats with the item fitted and
// without it (bars scaled over the items of the same placement), and the
// two parameter lines of the weapon placements with their next prices. Its
// state (locked, buyable, bought, equipped) follows the metrics tables.
//
// Store rules:
// - buying writes the price and the new EquipmentUnlock row in one
//   transaction; an item the player has bought already is refused free of
//   charge (its row stays the only one);
// - an upgrade writes the price and the raised level in one transaction; an
//   EquipmentUnlock row that has gone leaves the money alone;
// - equipping wears a fresh row of the item in its placement and moves the
//   row worn there before: one bought through research (an item with an
//   EquipmentUnlock row) is deleted, since research hands it out again free;
//   any other goes to the backpack, and with the backpack full the equip is
//   refused. Rows in the backpack stay where they are. All in one
//   transaction, then the events and the placement follow-ups;
// - researched gear is never sold (IsResearched, which the shop asks).
// A price below 1 or a balance short of it opens the no-money window in
// money mode and stores nothing.

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/MegaBehavior.h"

class DataManager;

class ResearchItem : public MegaBehavior {
 public:
  // The first weapon of the weapon tutorial; its purchase asks for popup 26.
  static constexpr int kTutorialWeapon = 188;
  static constexpr int kTutorialPopup = 26;

  // ---- fields, in the order the row's data declares them
  int itemId = 0;
  int ammoId = 0;
  int unlockPrice = 0;
  int param1_price = 0;
  int param2_price = 0;
  // The player's EquipmentUnlock row of the item; 0 while not bought.
  int rowId = 0;
  int itemPlacement = 0;
  engine::Ref<engine::GameObject> itemImage;
  engine::Ref<engine::GameObject> itemName;
  engine::Ref<engine::GameObject> levelBlock;
  engine::Ref<engine::GameObject> levelBlockValue;
  engine::Ref<engine::GameObject> buyButton;
  engine::Ref<engine::GameObject> useButton;
  engine::Ref<engine::GameObject> usingButton;
  engine::Ref<engine::GameObject> lockedButton;
  engine::Ref<engine::GameObject> lockedButtonLevel;
  engine::Ref<engine::GameObject> lockedButtonPrice;
  engine::Ref<engine::GameObject> StatIcon1;
  engine::Ref<engine::GameObject> StatFill1;
  engine::Ref<engine::GameObject> StatValue1;
  engine::Ref<engine::GameObject> StatIcon2;
  engine::Ref<engine::GameObject> StatFill2;
  engine::Ref<engine::GameObject> StatValue2;
  engine::Ref<engine::GameObject> StatIcon3;
  engine::Ref<engine::GameObject> StatFill3;
  engine::Ref<engine::GameObject> StatValue3;
  engine::Ref<engine::GameObject> ParamName1;
  engine::Ref<engine::GameObject> ParamIcon1;
  engine::Ref<engine::GameObject> ParamValue1;
  engine::Ref<engine::GameObject> ParamButton1;
  engine::Ref<engine::GameObject> ParamPrice1;
  engine::Ref<engine::GameObject> ParamName2;
  engine::Ref<engine::GameObject> ParamIcon2;
  engine::Ref<engine::GameObject> ParamValue2;
  engine::Ref<engine::GameObject> ParamButton2;
  engine::Ref<engine::GameObject> ParamPrice2;
  std::shared_ptr<engine::Sprite> SpritePower;
  std::shared_ptr<engine::Sprite> SpriteAccuracy;
  std::shared_ptr<engine::Sprite> FillYellow;  // not used
  std::shared_ptr<engine::Sprite> FillRed;
  std::shared_ptr<engine::Sprite> FillGreen;
  // The row's frame: bought, equipped, buyable, locked.
  std::shared_ptr<engine::Sprite> SlotVariant1;
  std::shared_ptr<engine::Sprite> SlotVariant2;
  std::shared_ptr<engine::Sprite> SlotVariant3;
  std::shared_ptr<engine::Sprite> SlotVariant4;
  engine::Ref<engine::GameObject> textLocked;
  engine::Ref<engine::GameObject> textEquip;
  engine::Ref<engine::GameObject> textEquipped;
  bool isEquipped = false;
  bool isPurchased = false;
  bool isLocked = true;
  // Per placement: total ammunition gained per level, and clip size.
  std::array<int, 13> ammoMultipliers = {0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 10, 0, 1};
  std::array<int, 13> clipMultipliers = {0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 3, 0, 0};

  // The captions from the generic texts.
  void Start() override;

  // Draws the row of AmmoUpgrade row `ammoUpgradeId` for item `itemIdLocal`
  // (a positive id replaces itemId). The drawing proper needs both ids
  // positive; the buttons and the frame are always set. A dictionary row
  // that does not exist fails with the store's "No row with ID".
  void InitItem(int itemIdLocal, int ammoUpgradeId);
  // The buy button.
  void unlockWeapon();
  // The equip button.
  void selectWeapon();
  // The upgrade buttons: 1 clip size, 2 total ammunition; others do nothing.
  void upgradeParam(int paramIndex);

  // Whether the player has bought the item through research.
  static bool IsResearched(DataManager& metrics, int itemId);
  // A number's shortest decimal text, with "+" when above 0.
  static std::string Difference(float value);

 private:
  void DrawButtons();
  void Grey();
  int Multiplier(const std::array<int, 13>& table) const;
};
