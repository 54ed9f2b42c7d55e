/*
 * Builds the research window under the router's object and provides the template for its list
 * rows. The row template has to be registered before the window is built, because the window loads
 * it by path and keeps it for filling "ContentView". Tabs and filter buttons share one route: each
 * passes a placement number to ResearchWindow::drawAvailableEquipment. In a row, every button,
 * label and sprite is stored in a field of its ResearchItem, and the button callbacks lead back to
 * that same item.
 */
#include "content/scenes/ResearchWindowBuilder.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "content/scenes/UiPanels.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/ResearchItem.h"
#include "game/inventory/ResearchWindow.h"
#include "game/windows/WindowProcessor.h"

namespace {

using Ui = UiPanels;
using Layout = ResearchWindowLayout;

// The window panel and its background both cover this area; the layout's positions are offsets
// from its centre.
constexpr engine::Vector2 kScreen{2000.0f, 1200.0f};
constexpr int kSpriteSize = 64;

// These strings are resource keys and also the names given to sprites created here, so a change to
// one changes which registered picture is found.
constexpr const char* kTabActive = "research/tab-active";
constexpr const char* kTabInactive = "research/tab-inactive";
constexpr const char* kFilterOn = "research/filter-on";
constexpr const char* kFilterOff = "research/filter-off";
constexpr const char* kPower = "research/power";
constexpr const char* kAccuracy = "research/accuracy";
// BuildRow reads these by index: 0 is yellow, 1 red and 2 green. Reordering them would swap the
// bar colours without any compile error.
constexpr const char* kFills[] = {"research/fill-yellow", "research/fill-red",
                                  "research/fill-green"};
// The order is again fixed by BuildRow, which assigns entries 0 to 3 to SlotVariant1 to
// SlotVariant4.
constexpr const char* kFrames[] = {"research/slot-bought", "research/slot-equipped",
                                   "research/slot-buyable", "research/slot-locked"};

std::shared_ptr<engine::Sprite> SpriteOf(engine::World& world, const char* name) {
  // A sprite already registered under the name is returned as it is, so all rows share one object
  // per name and the size used below matters only on first creation.
  if (auto known = world.resources().Load<engine::Sprite>(name)) return known;
  auto made = engine::Sprite::Create(name, kSpriteSize, kSpriteSize);
  world.resources().Register(name, made);
  return made;
}

// One stat line of a row: its icon, its bar's fill and the difference text.
void StatLine(engine::World& world, engine::GameObject* row, int line,
              engine::Ref<engine::GameObject>& icon, engine::Ref<engine::GameObject>& fill,
              engine::Ref<engine::GameObject>& value) {
  const std::string n = std::to_string(line);
  const float y = 50.0f - 50.0f * static_cast<float>(line - 1);
  engine::GameObject* holder = Ui::Panel(world, "Stat" + n, row, {420.0f, 40.0f}, {-150.0f, y});
  // The three reference parameters are the item's own fields, so these assignments connect the
  // line to the row directly.
  icon = Ui::Picture(world, "StatIcon" + n, holder, {40.0f, 40.0f}, {-190.0f, 0.0f});
  // The bar and its fill have the same width of 297, so the fill at its built size stands for a
  // full bar.
  engine::GameObject* bar = Ui::Panel(world, "StatBar" + n, holder, {297.0f, 20.0f}, {0.0f, 0.0f});
  fill = Ui::Picture(world, "StatFill" + n, bar, {297.0f, 20.0f});
  value = Ui::Label(world, "StatValue" + n, holder, {80.0f, 40.0f}, {190.0f, 0.0f});
}

// One parameter line of a row: its caption, icon, value and upgrade button with the price.
void ParamLine(engine::World& world, engine::GameObject* row, int line, engine::Vector2 button,
               ResearchItem* item) {
  const std::string n = std::to_string(line);
  // The holder is placed 150 to the left of the requested button position and the button 150 to
  // the right of the holder's centre, so the two cancel out. For kUpgrade1 at (250, 40) the holder
  // is at (100, 40) and the button ends up at x = 100 + 150 = 250. Change both offsets together,
  // or taps aimed at the layout position will miss.
  engine::GameObject* holder =
      Ui::Panel(world, "Param" + n, row, {600.0f, 70.0f}, {button.x - 150.0f, button.y});
  engine::GameObject* name =
      Ui::Label(world, "ParamName" + n, holder, {200.0f, 60.0f}, {-200.0f, 0.0f});
  engine::GameObject* icon =
      Ui::Picture(world, "ParamIcon" + n, holder, {50.0f, 50.0f}, {-70.0f, 0.0f});
  engine::GameObject* value =
      Ui::Label(world, "ParamValue" + n, holder, {100.0f, 60.0f}, {20.0f, 0.0f});
  // The callback may run long after this function returns, so it keeps a reference that can be
  // tested, and a copy of the line number, which tells upgradeParam which parameter was pressed.
  engine::Ref<ResearchItem> ref(item);
  engine::GameObject* press = Ui::Button(world, "ParamButton" + n, holder, Layout::kUpgradeSize,
                                         {150.0f, 0.0f}, [ref, line] {
                                           if (ref) ref->upgradeParam(line);
                                         });
  // The price is a child of the button, so it is hidden together with it.
  engine::GameObject* price = Ui::Label(world, "ParamPrice" + n, press, Layout::kUpgradeSize);
  // The item has separate numbered fields instead of an array. Any line other than 1 goes to the
  // second set, so a third line would overwrite the second one's fields.
  if (line == 1) {
    item->ParamName1 = name;
    item->ParamIcon1 = icon;
    item->ParamValue1 = value;
    item->ParamButton1 = press;
    item->ParamPrice1 = price;
  } else {
    item->ParamName2 = name;
    item->ParamIcon2 = icon;
    item->ParamValue2 = value;
    item->ParamButton2 = press;
    item->ParamPrice2 = price;
  }
}

engine::GameObject* BuildRow(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* row = Ui::Panel(world, "ResearchItem", parent, Layout::kRowSize);
  row->AddComponent<engine::Image>();
  // The item component is added early because the buttons and lines created below need it for
  // their callbacks and fields.
  auto* item = row->AddComponent<ResearchItem>();
  engine::Ref<ResearchItem> ref(item);
  item->itemImage = Ui::Picture(world, "ItemImage", row, {140.0f, 140.0f}, {-600.0f, 0.0f});
  item->itemName = Ui::Label(world, "ItemName", row, {300.0f, 60.0f}, {-400.0f, 50.0f});
  item->levelBlock = Ui::Panel(world, "LevelBlock", row, {120.0f, 60.0f}, {-400.0f, -40.0f});
  item->levelBlockValue = Ui::Label(world, "LevelValue", item->levelBlock.get(), {120.0f, 60.0f});
  // The outer lambda captures by reference and is used only inside this function. The inner one,
  // which stays with the button, copies the reference and the method pointer.
  const auto button = [&](const char* name, void (ResearchItem::*press)()) {
    return Ui::Button(world, name, row, Layout::kRowButtonSize, Layout::kRowButton, [ref, press] {
      if (ref) (ref.get()->*press)();
    });
  };
  // The buy, use, using and locked objects all occupy kRowButton, and none is switched off here.
  // They represent alternative states of the item, so only one of them should be visible at a
  // time.
  item->buyButton = button("BuyButton", &ResearchItem::unlockWeapon);
  item->useButton = button("UseButton", &ResearchItem::selectWeapon);
  item->textEquip = Ui::Label(world, "EquipText", item->useButton.get(), {200.0f, 60.0f});
  // This state is a plain panel with an image and no callback, as is the locked one below: there
  // is nothing to press in either.
  item->usingButton =
      Ui::Panel(world, "UsingButton", row, Layout::kRowButtonSize, Layout::kRowButton);
  item->usingButton->AddComponent<engine::Image>();
  item->textEquipped = Ui::Label(world, "EquippedText", item->usingButton.get(), {200.0f, 60.0f});
  item->lockedButton =
      Ui::Panel(world, "LockedButton", row, Layout::kRowButtonSize, Layout::kRowButton);
  item->lockedButton->AddComponent<engine::Image>();
  item->textLocked =
      Ui::Label(world, "LockedText", item->lockedButton.get(), {200.0f, 50.0f}, {0.0f, 30.0f});
  item->lockedButtonLevel =
      Ui::Label(world, "LockedLevel", item->lockedButton.get(), {100.0f, 50.0f}, {-50.0f, -30.0f});
  item->lockedButtonPrice =
      Ui::Label(world, "LockedPrice", item->lockedButton.get(), {100.0f, 50.0f}, {50.0f, -30.0f});
  // The line number sets the height and the object names, and has to agree with the number of the
  // fields passed along with it.
  StatLine(world, row, 1, item->StatIcon1, item->StatFill1, item->StatValue1);
  StatLine(world, row, 2, item->StatIcon2, item->StatFill2, item->StatValue2);
  StatLine(world, row, 3, item->StatIcon3, item->StatFill3, item->StatValue3);
  ParamLine(world, row, 1, Layout::kUpgrade1, item);
  ParamLine(world, row, 2, Layout::kUpgrade2, item);
  // Each item holds the full set of sprites, so it can change icons, bar colours and its slot
  // frame without looking anything up again.
  item->SpritePower = SpriteOf(world, kPower);
  item->SpriteAccuracy = SpriteOf(world, kAccuracy);
  item->FillYellow = SpriteOf(world, kFills[0]);
  item->FillRed = SpriteOf(world, kFills[1]);
  item->FillGreen = SpriteOf(world, kFills[2]);
  item->SlotVariant1 = SpriteOf(world, kFrames[0]);
  item->SlotVariant2 = SpriteOf(world, kFrames[1]);
  item->SlotVariant3 = SpriteOf(world, kFrames[2]);
  item->SlotVariant4 = SpriteOf(world, kFrames[3]);
  return row;
}

// A tab button: an image whose first child is its caption; a tap draws `placement`.
engine::GameObject* Tab(engine::World& world, const char* name, engine::GameObject* window,
                        engine::Vector2 at, int placement, engine::Ref<ResearchWindow> ref) {
  engine::GameObject* tab = Ui::Button(world, name, window, Layout::kTabSize, at, [ref, placement] {
    if (ref) ref->drawAvailableEquipment(placement);
  });
  // The caption must remain the first child added to the tab, because BuildResearchWindow fetches
  // it from the front of the child list.
  Ui::Label(world, std::string(name) + "Caption", tab, Layout::kTabSize);
  return tab;
}

// A filter strip below the tabs: one button per placement.
engine::GameObject* Strip(engine::World& world, const char* name, engine::GameObject* window,
                          std::initializer_list<int> placements, engine::Ref<ResearchWindow> ref) {
  engine::GameObject* strip = Ui::Panel(world, name, window, {300.0f, 800.0f}, {-850.0f, -50.0f});
  // Buttons run downwards from y = 300 at a step of 140, which leaves 20 between them at a height
  // of 120. The strip {9, 10, 12} gives y = 300, 160 and 20.
  float y = 300.0f;
  for (int placement : placements) {
    engine::GameObject* button = Ui::Button(world, "Filter" + std::to_string(placement), strip,
                                            {200.0f, 120.0f}, {0.0f, y}, [ref, placement] {
                                              if (ref) ref->drawAvailableEquipment(placement);
                                            });
    y -= 140.0f;
    auto* filter = button->AddComponent<InventoryFilter>();
    // The same number goes to the filter and to the press callback, so the button that is marked
    // and the equipment that is drawn stay in agreement.
    filter->filterColore = placement;
    filter->iconObject = Ui::Picture(world, "Icon", button, {80.0f, 80.0f});
    // The button and its icon use the same pair of sprites, one for the selected and one for the
    // unselected state.
    filter->selectedButton = SpriteOf(world, kFilterOn);
    filter->unselectedButton = SpriteOf(world, kFilterOff);
    filter->selectedIcon = SpriteOf(world, kFilterOn);
    filter->unselectedIcon = SpriteOf(world, kFilterOff);
  }
  return strip;
}

}  // namespace

void RegisterResearchTemplates(engine::World& world) {
  // BuildRow is registered under the same constant that BuildResearchWindow loads, so the two
  // cannot drift apart.
  world.resources().RegisterTemplate(Layout::kRowTemplate, BuildRow);
}

void BuildResearchWindow(WindowProcessor& router) {
  engine::World& world = router.world();
  engine::GameObject* window = Ui::Panel(world, "Research", router.gameObject(), kScreen);
  // The window is hidden while it is being filled. Unlike the windows made by FixedWindow, it has
  // no popup and no opening fade.
  window->SetActive(false);
  Ui::Panel(world, "BackgroundImage", window, kScreen)->AddComponent<engine::Image>();
  auto* research = window->AddComponent<ResearchWindow>();
  engine::Ref<ResearchWindow> ref(research);
  // RegisterResearchTemplates has to have run for this world by now, otherwise there is no row
  // template to load under this path.
  research->ResearchItemPrefab = world.resources().LoadTemplate(Layout::kRowTemplate);
  research->spriteTabActive = SpriteOf(world, kTabActive);
  research->spriteTabInactive = SpriteOf(world, kTabInactive);
  // Each tab opens the first placement of its strip below: 9 for weapons and 1 for outfits.
  research->weaponButton = Tab(world, "WeaponTab", window, Layout::kWeaponTab, 9, ref);
  research->armorButton = Tab(world, "ArmorTab", window, Layout::kArmorTab, 1, ref);
  // Relies on Tab having added the caption as the first child; front() would be invalid on a tab
  // without children.
  research->weaponText = research->weaponButton->transform()->children().front()->gameObject();
  research->armorText = research->armorButton->transform()->children().front()->gameObject();
  // Both strips are built at the same place, so only the one that belongs to the chosen tab should
  // be showing.
  research->weaponSwitch = Strip(world, "WeaponSwitch", window, {9, 10, 12}, ref);
  research->armorSwitch = Strip(world, "ArmorSwitch", window, {1, 2}, ref);
  engine::GameObject* list =
      Ui::Panel(world, "ContentView", window, Layout::kListSize, Layout::kListCentre);
  // With one column, each row takes 180 plus a gap of 20, so rows repeat every 200 units. Four
  // rows need 4 * 180 + 3 * 20 = 780 and fit into the list's height of 800; a fifth would reach
  // beyond it.
  auto* layout = list->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = Layout::kRowSize;
  layout->spacing = {0.0f, Layout::kRowGap};
  layout->columns = 1;
  research->contentView = list;
  engine::GameObject* status =
      Ui::Panel(world, "Status", window, {1400.0f, 100.0f}, {100.0f, 480.0f});
  for (int i = 1; i <= 4; ++i) {
    // These names contain a space ("Stat 1"), unlike the "Stat1" holders inside a row. The four
    // blocks are 300 wide at a step of 300, so they touch, with centres from x = -450 to 450.
    engine::GameObject* stat =
        Ui::Panel(world, "Stat " + std::to_string(i), status, {300.0f, 100.0f},
                  {-450.0f + 300.0f * static_cast<float>(i - 1), 0.0f});
    Ui::Label(world, "Text", stat, {200.0f, 80.0f});
    Ui::Picture(world, "Arrow", stat, {40.0f, 40.0f}, {120.0f, 0.0f});
  }
  // The target lies over the button of the first row. In x that is 100 + 550 = 650; in y it is the
  // list's top edge, -50 + 400 = 350, less half a row, 90, which gives 260. As it is computed from
  // the layout constants, it follows when the list or the row button is moved.
  Ui::Panel(world, "FingerTarget1", window, Layout::kRowButtonSize,
            {Layout::kListCentre.x + Layout::kRowButton.x,
             Layout::kListCentre.y + Layout::kListSize.y * 0.5f - Layout::kRowSize.y * 0.5f});
  Ui::Button(world, "CloseButton", window, Layout::kCloseSize, Layout::kClose, [ref] {
    // Closing only deactivates the window, to whose object the component belongs. The window and
    // its contents stay in place, and the router's field remains usable for showing it again.
    if (ref) ref->gameObject()->SetActive(false);
  });
  router.researchWindow = window;
}
