/*
 * Builds a research window and its row template in code, fills the stores it reads from, and gives
 * tests short calls to add data, open the window and read back what it drew. SetUp lays the ground
 * on top of the base fixture and leaves the window switched off. A test then puts in its
 * AmmoUpgrade and EquipmentUnlock rows, calls OpenResearch, and looks at the result through RowOf
 * with TextOf or SpriteOf. The row template is wired field by field, so a drawn row is read
 * through the same ResearchItem fields that the window writes.
 */
#pragma once

// The research window as a base level lays it out, on the item windows'
// fixture (ItemWindowsCanvas: the stores, the player state, the item
// factory, the router with its tutorial finger under "Windows"):
//
//   "Windows"
//     "Research" (switched off; ResearchWindow)
//       "WeaponTab", "ArmorTab" (images; first child the caption)
//       "WeaponSwitch" (filters 9, 10, 12), "ArmorSwitch" (filters 1, 2, 3)
//       "ContentView" (the rows), "Status/Stat 1" to "4" (Text, Arrow)
//       "FingerTarget1" at (300, 200)
//
// The row template "Test/ResearchRow" holds every part a row draws into.
// The research items of the tests (on top of ItemWindowsCanvas's): the
// pistol 3 (gun type 4), the rifle 14 (gun type 7), 188 (gun type 4, clip
// 12), 190 (placement 10, clip 6), 191 (grenade, placement 12) and 192
// (placement 11); AmmoUpgrade rows are put in by each test (Upgrade).

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/ResearchItem.h"
#include "game/inventory/ResearchWindow.h"
#include "support/ItemWindowsCanvas.h"

namespace inventory_test {

class ResearchCanvas : public ItemWindowsCanvas {
 protected:
  // The order matters: the base fixture makes the stores, sprites and the row template are
  // registered next, and BuildResearch comes last because it loads them by name.
  void SetUp() override {
    ItemWindowsCanvas::SetUp();
    for (const char* sprite : {"tab-active", "tab-inactive", "power", "accuracy", "fill-red",
                               "fill-green", "frame-1", "frame-2", "frame-3", "frame-4"})
      world.resources().Register(sprite, engine::Sprite::Create(sprite, 8, 8));
    // Returns a row edit that holds its own copy of the type, so it stays valid after this call
    // ends: gun(3) sets gun_type to 3.
    const auto gun = [](int type) {
      return [type](DictTypes::Equipment& e) { e.gun_type = type; };
    };
    // The edit goes through one fetch and the update through a second, so both rely on GetRowData
    // giving the same row object.
    dictionary().GetRowData<DictTypes::Equipment>(3)->gun_type = 4;
    dictionary().UpdateRowData(dictionary().GetRowData<DictTypes::Equipment>(3));
    dictionary().GetRowData<DictTypes::Equipment>(14)->gun_type = 7;
    dictionary().UpdateRowData(dictionary().GetRowData<DictTypes::Equipment>(14));
    // The fourth argument is the clip size: 12 here, 6 for the revolver, and 0 for the grenade and
    // the bow. The 8 is the same for all four, so what tells their placements apart is the gun
    // type set in the last argument.
    Item(188, "Hunting rifle", 8, 12, [](DictTypes::Equipment& e) {
      e.gun_type = 4;
      e.influence_shoot = 1.2f;
    });
    Item(190, "Revolver", 8, 6, gun(3));
    Item(191, "Grenade", 8, 0, [](DictTypes::Equipment& e) {
      e.gun_type = 6;
      e.influence_attack = 3.0f;
    });
    Item(192, "Bow", 8, 0, gun(1));
    // The vector type is spelled out because nested braces alone give the loop no pair type to
    // unpack into key and text.
    for (const auto& [key, text] :
         std::vector<std::pair<std::string, std::string>>{{"weapon", "Weapons"},
                                                          {"outfit", "Outfit"},
                                                          {"clip_size", "Clip"},
                                                          {"total_ammo", "Ammo"},
                                                          {"needed_level", "Level"},
                                                          {"equip", "Equip"},
                                                          {"equipped", "Equipped"}})
      Text(key, text);
    // The builder keeps a pointer to this fixture, so the template can only be instantiated while
    // the fixture lives.
    world.resources().RegisterTemplate(
        "Test/ResearchRow",
        [this](engine::World& w, engine::GameObject* p) { return RowTemplate(w, p); });
    BuildResearch();
  }

  // An AmmoUpgrade row.
  void Upgrade(int id, int placement, int item, int level, int price, int ammo) {
    auto row = startup_test::Row<DictTypes::AmmoUpgrade>(id);
    row->placement = placement;
    row->item_id = item;
    row->player_level = level;
    row->price = price;
    row->ammo_num = ammo;
    dictionary().AddRowData(row);
  }
  // An EquipmentUnlock row; returns its id.
  int Bought(int item, int level1 = 0, int level2 = 0) {
    // No id is passed, unlike in Upgrade where the test picks it; the store's AddRowData supplies
    // the one returned. Both levels default to 0, an item bought with no upgrades yet.
    auto row = startup_test::Row<MetricsTypes::EquipmentUnlock>();
    row->item_id = item;
    row->param1_level = level1;
    row->param2_level = level2;
    return metrics().AddRowData(row);
  }
  // Counted as int, so a test can compare it with plain literals without mixing signed and
  // unsigned.
  int Unlocks() {
    return static_cast<int>(metrics().GetTableData<MetricsTypes::EquipmentUnlock>().size());
  }

  // The window switched on (drawing placement 9), with a frame for its start.
  void OpenResearch() {
    // Rows a test wants drawn must be in the stores before this call, since switching on is what
    // draws.
    research->gameObject()->SetActive(true);
    world.Frames(1, kFrame);
  }
  // Rows in child order, leaving out switched-off children. Each active child of the content view
  // must carry a ResearchItem, because RowOf reads itemId from every entry unchecked.
  std::vector<ResearchItem*> Rows() {
    std::vector<ResearchItem*> rows;
    for (engine::Transform* child : research->contentView->transform()->children())
      if (child->gameObject()->activeSelf())
        rows.push_back(child->gameObject()->GetComponent<ResearchItem>());
    return rows;
  }
  // The row drawn for an item.
  ResearchItem& RowOf(int item) {
    // With two rows for one item, the first in child order wins.
    for (ResearchItem* row : Rows())
      if (row->itemId == item) return *row;
    // ADD_FAILURE records the failure and carries on; the fatal gtest macros need a void function,
    // and this one returns a reference. Checks after this failure therefore read another item's
    // row.
    ADD_FAILURE() << "no row for item " << item;
    return *Rows().front();
  }
  static std::string TextOf(const engine::Ref<engine::GameObject>& object) {
    auto* text = ItemWindowPaint::TextOf(object.get());
    return text ? text->text() : std::string("<none>");
  }
  static std::string SpriteOf(const engine::Ref<engine::GameObject>& object) {
    auto* image = ItemWindowPaint::ImageOf(object.get());
    return image && image->sprite() ? image->sprite()->name() : std::string("<none>");
  }

  // Set by BuildResearch during SetUp; null before that.
  ResearchWindow* research = nullptr;

 private:
  // Part::Plain matches neither test and leaves a bare box, which is what the Param holders need.
  engine::GameObject* Piece(engine::World& w, engine::GameObject* parent, const std::string& name,
                            Part kind) {
    engine::GameObject* made = Box(w, name, parent, {100.0f, 40.0f}, false);
    if (kind == Part::Image) made->AddComponent<engine::Image>()->SetRaycastTarget(false);
    if (kind == Part::Text) made->AddComponent<engine::Text>();
    return made;
  }

  engine::GameObject* RowTemplate(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* row = Box(w, "ResearchRow", parent, {1200.0f, 160.0f}, false);
    row->AddComponent<engine::Image>()->SetRaycastTarget(false);
    auto* item = row->AddComponent<ResearchItem>();
    // Without a second argument the piece hangs directly under the row; `under` nests it deeper.
    const auto image = [&](const std::string& name, engine::GameObject* under = nullptr) {
      return Piece(w, under ? under : row, name, Part::Image);
    };
    const auto text = [&](const std::string& name, engine::GameObject* under = nullptr) {
      return Piece(w, under ? under : row, name, Part::Text);
    };
    item->itemImage = image("ItemImage");
    item->itemName = text("ItemName");
    item->levelBlock = image("LevelBlock");
    item->levelBlockValue = text("LevelValue");
    item->buyButton = image("BuyButton");
    item->useButton = image("UseButton");
    item->usingButton = image("UsingButton");
    item->lockedButton = image("LockedButton");
    // Placed under the locked button so that it shows and hides with it; lockedButton must already
    // be assigned, as its pointer is read here.
    item->lockedButtonLevel = text("LockedLevel", item->lockedButton.get());
    item->lockedButtonPrice = text("LockedPrice", item->lockedButton.get());
    item->StatIcon1 = image("StatIcon1");
    item->StatFill1 = image("StatFill1");
    item->StatValue1 = text("StatValue1");
    item->StatIcon2 = image("StatIcon2");
    item->StatFill2 = image("StatFill2");
    item->StatValue2 = text("StatValue2");
    item->StatIcon3 = image("StatIcon3");
    item->StatFill3 = image("StatFill3");
    item->StatValue3 = text("StatValue3");
    for (int line = 1; line <= 2; ++line) {
      const std::string n = std::to_string(line);
      engine::GameObject* holder = Piece(w, row, "Param" + n, Part::Plain);
      holder->transform()->SetLocalPosition({0.0f, line == 1 ? 40.0f : -40.0f, 0.0f});
      // Kept in a local because the price text below is nested under the button, not under the
      // holder.
      engine::GameObject* button = image("ParamButton" + n, holder);
      (line == 1 ? item->ParamName1 : item->ParamName2) = text("ParamName" + n, holder);
      (line == 1 ? item->ParamIcon1 : item->ParamIcon2) = image("ParamIcon" + n, holder);
      (line == 1 ? item->ParamValue1 : item->ParamValue2) = text("ParamValue" + n, holder);
      (line == 1 ? item->ParamButton1 : item->ParamButton2) = button;
      (line == 1 ? item->ParamPrice1 : item->ParamPrice2) = text("ParamPrice" + n, button);
    }
    item->textLocked = text("LockedText", item->lockedButton.get());
    item->textEquip = text("EquipText", item->useButton.get());
    item->textEquipped = text("EquippedText", item->usingButton.get());
    const auto sprite = [&w](const char* name) { return w.resources().Load<engine::Sprite>(name); };
    item->SpritePower = sprite("power");
    item->SpriteAccuracy = sprite("accuracy");
    item->FillRed = sprite("fill-red");
    item->FillGreen = sprite("fill-green");
    item->SlotVariant1 = sprite("frame-1");
    item->SlotVariant2 = sprite("frame-2");
    item->SlotVariant3 = sprite("frame-3");
    item->SlotVariant4 = sprite("frame-4");
    return row;
  }

  // One button per placement, so {9, 10, 12} gives "Filter9", "Filter10" and "Filter12", each
  // carrying its placement in filterColore.
  engine::GameObject* Strip(engine::GameObject* window, const char* name,
                            std::vector<int> placements) {
    engine::GameObject* strip = Box(world, name, window, {200.0f, 600.0f}, false);
    for (int placement : placements) {
      engine::GameObject* button =
          Box(world, "Filter" + std::to_string(placement), strip, {100.0f, 60.0f});
      auto* filter = button->AddComponent<InventoryFilter>();
      filter->filterColore = placement;
      filter->iconObject = Box(world, "Icon", button, {40.0f, 40.0f});
      filter->selectedButton = world.resources().Load<engine::Sprite>("tab-on");
      filter->unselectedButton = world.resources().Load<engine::Sprite>("tab-off");
      filter->selectedIcon = world.resources().Load<engine::Sprite>("icon-on");
      filter->unselectedIcon = world.resources().Load<engine::Sprite>("icon-off");
    }
    return strip;
  }

  void BuildResearch() {
    engine::GameObject* window = Box(world, "Research", windows, {2000.0f, 1200.0f}, false);
    // Switched off before the component is added, so ResearchWindow does not start while its tabs,
    // strips and content view are still unset.
    window->SetActive(false);
    research = window->AddComponent<ResearchWindow>();
    research->ResearchItemPrefab = world.resources().LoadTemplate("Test/ResearchRow");
    research->spriteTabActive = world.resources().Load<engine::Sprite>("tab-active");
    research->spriteTabInactive = world.resources().Load<engine::Sprite>("tab-inactive");
    for (const char* tab : {"WeaponTab", "ArmorTab"}) {
      engine::GameObject* button = Box(world, tab, window, {200.0f, 80.0f});
      engine::GameObject* caption = Piece(world, button, "Caption", Part::Text);
      // Made a std::string because == on two char pointers would compare addresses, not text.
      if (std::string(tab) == "WeaponTab") {
        research->weaponButton = button;
        research->weaponText = caption;
      } else {
        research->armorButton = button;
        research->armorText = caption;
      }
    }
    // No button stands for placement 11, where the bow 192 belongs.
    research->weaponSwitch = Strip(window, "WeaponSwitch", {9, 10, 12});
    research->armorSwitch = Strip(window, "ArmorSwitch", {1, 2, 3});
    research->contentView = Box(world, "ContentView", window, {1200.0f, 800.0f}, false);
    engine::GameObject* status = Box(world, "Status", window, {1200.0f, 100.0f}, false);
    // No field of the window is pointed at these boxes here, nor at FingerTarget1, so their names
    // and places in the tree are the only way to find them. Keep "Stat 1" with its space, and
    // "Text" and "Arrow" as direct children.
    for (int i = 1; i <= 4; ++i) {
      engine::GameObject* stat = Box(world, "Stat " + std::to_string(i), status, {200.0f, 80.0f});
      Piece(world, stat, "Text", Part::Text);
      Piece(world, stat, "Arrow", Part::Image);
    }
    engine::GameObject* target = Box(world, "FingerTarget1", window, {100.0f, 60.0f});
    interface_test::RectOf(target)->SetAnchoredPosition({300.0f, 200.0f});
  }
};

}  // namespace inventory_test
