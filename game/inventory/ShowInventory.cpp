// ShowInventory: the frame every item window shares (opening and closing, the
// backpack grid and the equipment slots, header, stats, highlights, captions,
// the tutorial finger, the currency bars and the characters' tasks panel).
// The item actions are in ShowInventoryActions.cpp, the shop view in
// ShowInventoryShop.cpp.

#include "game/inventory/ShowInventory.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Operations.h"
#include "engine/core/Scene.h"
#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/inventory/BackpackGrid.h"
#include "game/inventory/CharTasksPanel.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/FingerHint.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/NoMoneyPrompt.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/Slot.h"
#include "game/l10n/LocalizationManager.h"
#include "game/l10n/LocalizationManagerException.h"

namespace {

using Paint = ItemWindowPaint;

// The paths from here to kBackground go to FindInWindow, which matches them as the end of an
// object's path at any depth in the window. kRouterObject and kPlayerBody are looked up in the
// whole world, and kFlyReceipt is a tag.
constexpr const char* kGridPath = "Scroll View/Viewport/Content";
constexpr const char* kFilterTabs = "Filter switches";
constexpr const char* kHeader = "Inventory/Inventory title";
constexpr const char* kEatButton = "Inventory/Eat";
constexpr const char* kStat = "Status/Stat ";
constexpr const char* kItemDesc = "ItemInfo/ItemDesc";
// The order counts: doLocalize takes the first of these it finds.
constexpr const char* kTitles[] = {"ProductionSelect/ProdTitle", "ShopSelector/ProdTitle"};
constexpr const char* kBackground = "BackgroundImage";
constexpr const char* kRouterObject = "Windows";
constexpr const char* kPlayerBody = "PlayerMain";
constexpr const char* kFlyReceipt = "FlyReceipt";

// Where the chosen backpack filter tab slides, and where the others.
constexpr int kChosenTabX = 1158;
constexpr int kOtherTabX = 1128;
// A filter above 0 shows the place types above 10 only under this one.
constexpr int kOddPlacesFilter = 3;
constexpr int kOddPlaceTypes = 10;
// The first weapon placement; the marker sits on the one in hand.
constexpr int kFirstWeaponPlacement = 9;

// The front camera: ahead of the body, above it, looking at its chest.
constexpr float kCameraAhead = 1.5f;
constexpr float kCameraAbove = 1.0f;
constexpr float kCameraLookHeight = 0.6f;

// Where the tasks panel lies in its window.
constexpr float kTasksPanelX = -651.0f;

// Captions and their generic text keys.
constexpr std::pair<const char*, const char*> kCaptions[] = {
    {"FoundItemsTitle", "found_items"},
    {"PickAllText", "take_all"},
    {"ProductionSelect/AvailTitle", "available_for_production"},
    {"RequiredItemsTitle", "required"},
    {"CreateText", "fill"},
    {"SocialTextValue", "social_join"},
    {"SubscribeTextValue", "subscribe_text"},
    {"ContinueTextValue", "continue_desc"},
    {"ContinueText/ContinueText", "continue"},
};

ObjectsGenerator& Factory() {
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the item windows");
  return *G::O->ObjectsGenerator;
}

// Splits at each slash, so "Inventory/Eat" gives "Inventory" and "Eat"; an empty path gives no
// parts, and a slash at the end adds none. The parts are views into the caller's text and must not
// outlive it.
std::vector<std::string_view> PathParts(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// Whether the object ends the path, every part of it below `root`.
bool EndsPath(const engine::GameObject& object, const std::vector<std::string_view>& parts,
              const engine::GameObject* root) {
  // Compares from the last part upwards: for "Inventory/Eat" the object must be called "Eat" and
  // its parent "Inventory". Reaching `root` before the parts run out is a mismatch, so the
  // window's own name cannot be part of a path.
  const engine::GameObject* at = &object;
  for (std::size_t i = parts.size(); i-- > 0;) {
    if (!at || at == root || at->name() != parts[i]) return false;
    at = at->parent();
  }
  return true;
}

engine::GameObject* SearchPath(const engine::Transform& under,
                               const std::vector<std::string_view>& parts,
                               const engine::GameObject* root) {
  // Searches depth first, testing an object before its children, so the first match in child order
  // wins. A switched-off object is passed over with all that lies below it.
  for (engine::Transform* child : under.children()) {
    engine::GameObject* object = child->gameObject();
    if (!object->activeInHierarchy()) continue;
    if (EndsPath(*object, parts, root)) return object;
    if (engine::GameObject* found = SearchPath(*child, parts, root)) return found;
  }
  return nullptr;
}

// A number as text with a point before its last three digits when it has more.
std::string Thousands(int value) {
  std::string text = std::to_string(value);
  // The sign is left out of the digit count: -999 has four characters but three digits and stays
  // as it is, -1234 becomes "-1.234" and 12345 becomes "12.345".
  const std::size_t sign = text.front() == '-' ? 1 : 0;
  if (text.size() - sign > 3) text.insert(text.size() - 3, ".");
  return text;
}

}  // namespace

PlayerData& ShowInventory::Player() {
  // This accessor and the two below throw when their service is missing, so callers can use the
  // reference without a test.
  if (!G::O || !G::O->PlayerData)
    throw engine::InvalidOperationException("No player state for the item windows");
  return *G::O->PlayerData;
}

DataManager& ShowInventory::Dictionary() {
  if (!G::O || !G::O->Dictionary) throw DataManagerException("No dictionary for the item windows");
  return *G::O->Dictionary;
}

LocalizationManager& ShowInventory::L10n() {
  if (!G::O || !G::O->L10n) throw LocalizationManagerException("No localization for the windows");
  return *G::O->L10n;
}

ShowInventory::ShowInventory() {
  // Puts methods under names by which they can be run later. PopupStatusListner passes the first
  // two names to Invoke, so a method renamed here must be renamed there as well.
  engine::Operations::Register("fingerClick", &ShowInventory::fingerClick);
  engine::Operations::Register("fingerHide", &ShowInventory::fingerHide);
  engine::Operations::Register("setSelectedItemShop", &ShowInventory::setSelectedItemShop);
  engine::Operations::Register("returnMoneyColor", &ShowInventory::returnMoneyColor);
  engine::Operations::Register("returnSlotColor", &ShowInventory::returnSlotColor);
  engine::Operations::Register("killFlyItems", &ShowInventory::killFlyItems);
  engine::Operations::Register("OnButtonAnimation", &ShowInventory::OnButtonAnimation);
  engine::Operations::Register("dressingEvent", &ShowInventory::dressingEvent);
}

// ---------------------------------------------------------------- lookups

engine::GameObject* ShowInventory::FindInWindow(std::string_view path) const {
  const std::vector<std::string_view> parts = PathParts(path);
  // Without this test an empty path would match the first active object, since EndsPath accepts
  // anything when there are no parts to compare.
  if (parts.empty()) return nullptr;
  return SearchPath(*transform(), parts, gameObject());
}

std::vector<engine::GameObject*> ShowInventory::TaggedInWindow(std::string_view tag) const {
  std::vector<engine::GameObject*> found;
  // Takes active objects only. redrawInventoryItems counts on this to leave out slots it has just
  // removed.
  gameObject()->ForEachDescendant([&](engine::GameObject& object) {
    if (object.activeInHierarchy() && object.CompareTag(tag)) found.push_back(&object);
  });
  return found;
}

DragHandler* ShowInventory::SelectedCell() const {
  return DragHandler::Live(selectedItem);
}

// ---------------------------------------------------------------- opening and closing

void ShowInventory::Listen() {
  // OnEnable calls this at each enabling, so the guard keeps the window from subscribing again.
  // The flag is set last, so a missing bus does not count as subscribed.
  if (listening_) return;
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the windows");
  G::O->EventsServer->AddListener(this, &ShowInventory::OnUpdateStatusEvent);
  G::O->EventsServer->AddListener(this, &ShowInventory::PopupStatusListner);
  listening_ = true;
}

void ShowInventory::OnEnable() {
  Listen();
  // OnDisable raises this flag and the full path below lowers it. An enabling that finds it down
  // refreshes the captions and nothing else.
  if (!isScriptDisabled) {
    doLocalize();
    return;
  }
  isScriptDisabled = false;
  world().log().Info("SHOW INVENTORY Enable");
  world().log().Info(
      "FOUND ITEMS: " +
      std::to_string(InventoryRows::Metrics().GetTableData<MetricsTypes::Inventory>().size()));
  // Filter 0 lets every item through, so a window that was closed with a filter chosen opens again
  // with the whole backpack.
  redrawInventoryItems(0);
  DrawCurrentStats();
  Utils::adjustImageSize(FindInWindow(kBackground), world().Find(kRouterObject));
  if (windowType == "production") redrawFactoryItems(productionId, locationId);
  // The Eat button starts grey; itemSelected turns it white once food or medicine is chosen.
  Paint::Tint(FindInWindow(kEatButton), Paint::Grey());
  if (windowType == "inventory") DrawFrontCamera();
  const double goldUnlocked = InventoryRows::Metrics().GetVariable("gold_unlocked").number;
  // The variable is a floating-point number and its fraction is dropped: 1.7 counts as 1 and shows
  // the block, 0.9 and 2.0 do not. The block is only ever switched on here.
  if (std::trunc(goldUnlocked) == 1.0 && goldBlock) goldBlock->SetActive(true);
  doLocalize();
}

void ShowInventory::OnDisable() {
  // A loot panel switched off by any hand ends its search as its close does.
  if (loot_.isOpen() && G::O && G::O->Metrics && G::O->EventsServer) closePickup();
  isScriptDisabled = true;
  // The camera hangs on the player's body, not on this window, so closing the window would leave
  // it running if it were not destroyed here.
  if (pCam) world().Destroy(pCam.get());
  pCam = nullptr;
}

void ShowInventory::DrawFrontCamera() {
  engine::GameObject* body = world().Find(kPlayerBody);
  if (!body) return;
  cc = body->GetComponent<engine::ThirdPersonController>();
  // The old camera goes before the template is checked, so there is at most one, and none when the
  // template is missing.
  if (pCam) world().Destroy(pCam.get());
  pCam = nullptr;
  if (!PreviewCamera) {
    world().log().Info("SHOW INVENTORY: no preview camera template");
    return;
  }
  engine::Transform* at = body->transform();
  engine::GameObject* camera = world().Instantiate(*PreviewCamera);
  engine::Transform* view = camera->transform();
  view->SetParent(at, false);
  view->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // The camera starts at the body's origin and is moved along the body's own axes. With the body
  // at (0, 0, 0), forward (0, 0, 1) and up (0, 1, 0) it ends at (0, 1, 1.5) and looks back at a
  // point 0.6 above the origin. LookAt must follow the move, since the direction depends on where
  // the camera stands.
  view->SetPosition(view->position() + at->forward() * kCameraAhead + at->up() * kCameraAbove);
  view->LookAt(at->position() + engine::kUp * kCameraLookHeight);
  pCam = camera;
}

void ShowInventory::DrawCurrentStats() {
  PlacementFollowUps::RefreshStats(this);
}

// ---------------------------------------------------------------- the grid

void ShowInventory::redrawInventoryItems(int filterType) {
  // An open loot panel is synchronised before any row is read, because InPanel decides below which
  // rows stay out of the grid. The panel itself is drawn near the end, after the grid.
  if (loot_.isOpen()) SyncLoot();
  CurrentFilterType = filterType;
  PlayerData& player = Player();
  ObjectsGenerator& factory = Factory();
  const int capacity = player.getPlayerEquipment().backpackSlotsTotal;
  // Replaced only when the lookup succeeds; otherwise the content found earlier stays in use.
  if (engine::GameObject* content = FindInWindow(kGridPath)) invetoryContent = content;
  if (slotMover) slotMover->SetActive(false);

  if (engine::GameObject* tabs = FindInWindow(kFilterTabs)) {
    const auto& children = tabs->transform()->children();
    for (std::size_t i = children.size(); i-- > 0;) {
      auto* tab = children[i]->gameObject()->GetComponent<InventoryFilter>();
      if (!tab) continue;
      const bool chosen = tab->filterColore == filterType;
      Paint::SetSprite(tab->gameObject(), chosen ? tab->selectedButton : tab->unselectedButton);
      Paint::SetSprite(tab->iconObject.get(), chosen ? tab->selectedIcon : tab->unselectedIcon);
      tab->targetX = chosen ? kChosenTabX : kOtherTabX;
    }
  }

  // Clearing: the grid's slots and every cell of this window. A cell in a
  // grid slot is switched off and destroyed with its slot; the others (the
  // worn ones) are removed one by one.
  const std::vector<engine::GameObject*> cells = TaggedInWindow(DragHandler::kTag);
  inventoryItems.assign(cells.begin(), cells.end());
  if (invetoryContent) {
    // The child list is copied because removing slots may change the original during the walk.
    const std::vector<engine::Transform*> grid = invetoryContent->transform()->children();
    for (engine::Transform* slot : grid) Paint::Remove(slot->gameObject());
  }
  for (engine::GameObject* cell : cells)
    if (cell->activeInHierarchy()) Paint::Remove(cell);

  // The worn items into the equipment slots; the backpack rows in table order.
  SlotItems.clear();
  // Gathered after the old grid slots were switched off and before new ones are made, so neither
  // kind gets in here or into SlotItems.
  std::vector<Slot*> slots;
  for (engine::GameObject* object : TaggedInWindow(Slot::kTag)) {
    SlotItems.emplace_back(object);
    if (auto* slot = object->GetComponent<Slot>()) slots.push_back(slot);
  }
  // Makes the cell of one inventory row and moves it into the slot. A row the dictionary cannot
  // serve is logged and gives null, so one bad row does not stop the rest of the window; other
  // kinds of exception pass through.
  const auto put = [&](int rowId, Slot& slot) -> DragHandler* {
    engine::GameObject* made = nullptr;
    try {
      made = factory.GenerateItemObject(rowId, nullptr, false, false);
    } catch (const DataManagerException& failed) {
      world().log().Error("redrawInventoryItems: inventory row " + std::to_string(rowId) +
                          " is not drawn: " + failed.what());
    }
    auto* cell = made ? made->GetComponent<DragHandler>() : nullptr;
    if (!cell) return nullptr;
    cell->MoveInto(slot);
    cell->isDraggable = true;
    cell->scrollContent = invetoryContent;
    return cell;
  };
  std::vector<int> backpack;
  for (const auto& row : InventoryRows::Metrics().GetTableData<MetricsTypes::Inventory>()) {
    // A row on show in the loot panel is left out, or it would appear twice.
    if (InPanel(row->id)) continue;
    // Placement 0 means the backpack; any other value is matched against the equipment slots.
    if (row->placement == 0) {
      backpack.push_back(row->id);
      continue;
    }
    for (Slot* slot : slots) {
      if (slot->itemPlacing != row->placement) continue;
      put(row->id, *slot);
      // The marker moves only when a row is worn in the placement of the weapon in hand; otherwise
      // it stays where it was. The local position is copied, so marker and slots need a common
      // parent to line up.
      if (weaponSelector && slot->itemPlacing >= kFirstWeaponPlacement &&
          slot->itemPlacing == player.currentWeaponSlot)
        weaponSelector->transform()->SetLocalPosition(slot->transform()->localPosition());
    }
  }

  // A slot joins the grid once its cell is known to pass the filter; one
  // that does not is removed where it was made, never laid out in the grid.
  const auto join = [&](engine::GameObject* slotObject) {
    slotObject->transform()->SetParent(invetoryContent->transform(), false);
    slotObject->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  };
  // Runs over the capacity, not over the items: slots past the last item stay empty, and rows past
  // the capacity are not drawn. With 20 slots and 22 rows the last two rows are left out.
  for (int i = 0; i < capacity && invetoryContent; ++i) {
    engine::GameObject* slotObject = factory.GenerateSlotObject(Slot::kBackpack);
    auto* slot = slotObject ? slotObject->GetComponent<Slot>() : nullptr;
    if (!slot) break;
    DragHandler* cell = static_cast<std::size_t>(i) < backpack.size()
                            ? put(backpack[static_cast<std::size_t>(i)], *slot)
                            : nullptr;
    // Empty slots join under any filter, while the slot of a filtered item disappears, so a
    // filtered grid is shorter. Five slots with three items, one of them passing, leave 1 + 2 = 3
    // slots.
    if (!cell) {
      join(slotObject);
      continue;
    }
    // Only backpack cells are marked here; the worn ones were placed above without it.
    if (windowType == "shop") cell->isReadyToSell = true;
    // An item passes when either its place type or its colour type equals the filter. The next
    // branch then takes out place types above 10 unless the filter is 3: place type 12 with colour
    // type 2 passes this test under filter 2 but is still removed, while with colour type 3 it
    // stays under filter 3.
    if (filterType > 0 && cell->placeType != filterType && cell->coloreTypeDigit != filterType) {
      world().log().Info("DO DEST 1");
      Paint::Remove(slotObject);
    } else if (cell->placeType > kOddPlaceTypes && filterType != 0 &&
               filterType != kOddPlacesFilter) {
      world().log().Info("DO DEST 2");
      Paint::Remove(slotObject);
    } else {
      join(slotObject);
    }
  }
  if (loot_.isOpen()) DrawLoot();
  updateInventoryHeader();
}

void ShowInventory::updateInventoryHeader() {
  engine::GameObject* title = FindInWindow(kHeader);
  // Windows without this title have no header to fill and stop here.
  if (!title) return;
  const gearData gear = Player().getPlayerEquipment();
  Paint::Write(title, L10n().GetText("backpack") + "    <color=#E1B155>" +
                          std::to_string(gear.backpackSlotsUsed) + "</color>/" +
                          std::to_string(gear.backpackSlotsTotal));
}

// ---------------------------------------------------------------- stats

void ShowInventory::updateStuffStats(int value1, int value2, int value3, int value4, bool isInitial,
                                     int fitItemId) {
  // The old numbers are copied before being overwritten, since the arrows below compare new
  // against old.
  const std::array<int, 4> before = stuffStats;
  stuffStats = {value1, value2, value3, value4};
  std::array<bool, 4> marked{};
  if (fitItemId > 0) {
    const auto item = Dictionary().GetRowData<DictTypes::Equipment>(fitItemId);
    // The order must follow the stats: attack, speed, shoot, health. An influence of 0 or 1 counts
    // as no effect, so 1.2, 1, 0 and 0.9 mark the first and the last stat. Without an item to fit,
    // nothing is marked.
    const float influences[] = {item->influence_attack, item->influence_speed,
                                item->influence_shoot, item->influence_health};
    for (std::size_t k = 0; k < marked.size(); ++k)
      marked[k] = influences[k] != 0.0f && influences[k] != 1.0f;
  }
  const auto up = world().resources().Load<engine::Sprite>("arrow-increase");
  const auto down = world().resources().Load<engine::Sprite>("arrow-decrease");
  for (std::size_t k = 0; k < stuffStats.size(); ++k) {
    engine::GameObject* stat = FindInWindow(kStat + std::to_string(k + 1));
    // The arrow is hidden between previews, so it is looked up switched off too.
    engine::GameObject* arrow = stat ? stat->Find("Arrow") : nullptr;
    if (!arrow) continue;
    const int value = stuffStats[k];
    // The second stat, speed, arrives multiplied by ten, so 12 is turned back into 1.2 for
    // display. The comparison with the old number still uses the whole values.
    const std::string shown =
        k == 1 ? engine::ToText(static_cast<float>(value) / 10.0f) : std::to_string(value);
    Paint::Write(stat->Find("Text"), shown);
    auto* pulse = stat->GetComponent<engine::Animator>();
    // An initial drawing sets a resting state: arrow hidden, scale back to 1 in case a pulse left
    // it changed, animation off. The arrow and pulse logic below is for previews.
    if (isInitial) {
      arrow->SetActive(false);
      stat->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      if (pulse) pulse->SetEnabled(false);
      continue;
    }
    // From 40 to 45 shows the up arrow, from 45 to 40 the down arrow, and an equal value hides it.
    if (value == before[k]) {
      arrow->SetActive(false);
    } else {
      arrow->SetActive(true);
      Paint::SetSprite(arrow, value > before[k] ? up : down);
    }
    if (!pulse) continue;
    // The pulse depends on the item's influence, not on the arrow, so a stat can pulse although
    // its whole number stayed the same.
    if (marked[k]) {
      pulse->Rebind();
      pulse->SetEnabled(true);
    } else {
      pulse->SetEnabled(false);
    }
  }
}

// ---------------------------------------------------------------- highlights and the Eat tint

void ShowInventory::highlightSlot(int slotType) {
  world().log().Info("highlightSlot: " + std::to_string(slotType));
  // SlotItems is the list filled by the last redrawInventoryItems, so the grid has to be drawn
  // before slots can be highlighted.
  BackpackGrid::Highlight(TaggedInWindow(Slot::kTag), slotType, SlotItems);
  // A type of 0 or below ends a highlight, so the stats are drawn again in place of a preview.
  if (slotType <= 0) DrawCurrentStats();
}

void ShowInventory::itemSelected(int item_id) {
  engine::GameObject* eat = FindInWindow(kEatButton);
  if (!eat) return;
  // Only food and medicine change the tint. Any other item leaves the button as it is; the grey
  // comes from itemUnselected and OnEnable.
  const int colour = Dictionary().GetRowData<DictTypes::Equipment>(item_id)->colore_type;
  if (colour == DragHandler::kFood || colour == DragHandler::kMedicine)
    Paint::Tint(eat, engine::Color::White());
}

void ShowInventory::itemUnselected() {
  Paint::Tint(FindInWindow(kEatButton), Paint::Grey());
}

// ---------------------------------------------------------------- captions

void ShowInventory::doLocalize() {
  // One table serves all item windows: a caption that this window lacks, or that is switched off,
  // is passed over.
  for (const auto& [path, key] : kCaptions)
    if (engine::GameObject* caption = FindInWindow(path))
      Paint::Write(caption, L10n().GetText(key));
  if (engine::GameObject* desc = FindInWindow(kItemDesc))
    Paint::Write(desc, "<color=#FF9A00>" + L10n().GetText("information") +
                           "</color>: " + L10n().GetText("item_desc_info"));
  engine::GameObject* title = nullptr;
  for (const char* path : kTitles)
    if (!title) title = FindInWindow(path);
  if (!title) return;
  const engine::Scene* scene = world().scenes().GetActiveScene();
  const std::string sceneName = scene ? scene->name() : std::string();
  // The title is the localised name of the location whose scene is the active one; with no such
  // row it keeps its text.
  for (const auto& location : Dictionary().GetTableData<DictTypes::Locations>())
    if (location->scene_name == sceneName)
      Paint::Write(title, L10n().GetText<L10nTypes::Locations>(location->id));
}

// ---------------------------------------------------------------- events

void ShowInventory::OnUpdateStatusEvent(UpdateStatusEvent& ev) {
  // Disabling the window does not unsubscribe it, so events still arrive while it is hidden. They
  // can be dropped, since the next enabling after OnDisable redraws the window.
  if (!gameObject()->activeInHierarchy()) return;
  if (ev.type == "ProductionBlock" && windowType == "production") {
    // A number of 0 or below asks for a redraw only and keeps the selection made before.
    if (ev.number > 0) selectedItemTemper = ev.number;
    world().log().Info("REDRAW COMPLETE: " + std::to_string(productionId) + " = " +
                       std::to_string(locationId));
    redrawFactoryItems(productionId, locationId);
  } else if (ev.type == "Inventory") {
    // Passes the current filter on, so a change to the inventory does not throw the player back to
    // the full list.
    redrawInventoryItems(CurrentFilterType);
  }
}

void ShowInventory::PopupStatusListner(PopupEvent& ev) {
  if (ev.action != PopupEvent::Actions::Close) return;
  const char* targetName = nullptr;
  // Each of these popups sends the finger to its own target; any other popup returns before the
  // finger is touched.
  switch (ev.popupID) {
    case 13:
      targetName = "Production/CreateButton";
      break;
    case 16:
      targetName = "FingerTarget1";
      break;
    case 17:
      targetName = "Production/TakeAllButton";
      break;
    default:
      return;
  }
  // When the finger cannot be pointed, neither the tap nor the hiding is scheduled.
  if (!FingerHint::Point(FingerHint::Of(*gameObject()), world().Find(targetName))) return;
  Invoke("fingerClick", FingerHint::kTapDelay);
  Invoke("fingerHide", FingerHint::kHideDelay);
}

void ShowInventory::fingerClick() {
  FingerHint::Tap(FingerHint::Of(*gameObject()));
}

void ShowInventory::fingerHide() {
  FingerHint::Hide(FingerHint::Of(*gameObject()));
}

// ---------------------------------------------------------------- bars, tasks, production steps

void ShowInventory::moneyBarClick() {
  NoMoneyPrompt::Show(world(), NoMoneyPrompt::kMoney);
}

void ShowInventory::goldBarClick() {
  NoMoneyPrompt::Show(world(), NoMoneyPrompt::kGoldenShop);
}

void ShowInventory::showCharTask(const std::string& charName) {
  if (charTasksEl) world().Destroy(charTasksEl.get());
  // Cleared at once, so the early return for a missing template does not leave a reference to the
  // destroyed panel.
  charTasksEl = nullptr;
  if (!charTasksPrefab) {
    world().log().Info("showCharTask: no tasks panel template for '" + charName + "'");
    return;
  }
  engine::GameObject* panel = world().Instantiate(*charTasksPrefab);
  if (auto* tasks = panel->GetComponent<CharTasksPanel>()) tasks->SelectTarget(charName);
  panel->transform()->SetParent(transform(), false);
  // Scale and position are relative to the parent, so they are set after the panel has joined the
  // window.
  panel->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  panel->transform()->SetLocalPosition({kTasksPanelX, 0.0f, 0.0f});
  charTasksEl = panel;
}

void ShowInventory::returnSlotColor() {
  std::vector<engine::GameObject*> slots;
  for (int i = 1; i <= 4; ++i)
    if (engine::GameObject* slot = FindInWindow("RequireItemSlot" + std::to_string(i)))
      slots.push_back(slot);
  // All four slots or none: if one is missing or switched off, no slot is tinted.
  if (slots.size() != 4) return;
  for (engine::GameObject* slot : slots) Paint::Tint(slot, engine::Color::White());
}

void ShowInventory::killFlyItems() {
  inventoryItems.clear();
  // Searches the whole world by tag, so receipts lying outside this window are destroyed too.
  // Afterwards inventoryItems lists these receipts and no longer the cells that
  // redrawInventoryItems stored.
  for (engine::GameObject* receipt : world().FindGameObjectsWithTag(kFlyReceipt)) {
    inventoryItems.emplace_back(receipt);
    world().Destroy(receipt);
  }
}

void ShowInventory::OnButtonAnimation() {
  world().log().Info("OnButAnim");
}

void ShowInventory::setFinancialState(int valueM, int valueG) {
  // Both amounts get the point before the last three digits, so 12500 reads "12.500".
  Paint::Write(FindInWindow("Status/Money Back/Money Value"), Thousands(valueM));
  Paint::Write(FindInWindow("Status/Gold Back/Gold Value"), Thousands(valueG));
}
