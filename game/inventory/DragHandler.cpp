/*
 * Follows an item cell from press to release and writes the result to its inventory row. A press
 * goes to ObjectClick: a double tap wears, takes off or eats the item, a single one selects it and
 * starts a delayed lift (DragZoom). The drag methods then move the cell under the top canvas or
 * scroll the list, and the release brings it home unless a slot took it. All cells share
 * itemToDrag, the cell pressed, and itemBeingDragged, the one that follows the pointer.
 * startParent is the home slot and must be noted before the cell goes to the top level.
 */
#include "game/inventory/DragHandler.h"

#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/CountText.h"
#include "game/events/DressingEvent.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/inventory/ConsumeAnimations.h"
#include "game/inventory/InventoryCount.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/PickupSmall.h"
#include "game/inventory/PlacementBatch.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/Slot.h"
#include "game/inventory/SlotMover.h"
#include "game/ui/SimpleObjectMove.h"

namespace {

// The item windows a cell reports to, in the order it looks for them.
constexpr const char* kHostWindows[] = {"InventoryWindow", "PickupFull", "Production",
                                        "TaskCharWin", "ShopWindow"};
// The lift is started and stopped under this one name, so a release can cancel it.
constexpr const char* kLiftRoutine = "DragZoom";
// A first tap older than this is forgotten at the next press.
constexpr float kStaleTap = 1.0f;
// Where a collected money cell flies (anchored position) and how small it gets.
constexpr int kMoneyFlightX = 850;
constexpr int kMoneyFlightY = -70;
constexpr float kMoneyFlightScale = 0.1f;

engine::Color Bytes(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1.0f};
}

engine::Image* ImageOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

void SetAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  engine::Color color = image->color();
  color.a = alpha;
  image->SetColor(color);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

PlayerData& Player() {
  if (!G::O || !G::O->PlayerData)
    throw engine::InvalidOperationException("No player state for the items");
  return *G::O->PlayerData;
}

// Drops the fraction and clamps: 7.9 gives 7, -7.9 gives -7, 1e12 gives the largest int, and NaN
// or infinity gives 0. Casting a float outside the range of int would be undefined behaviour.
int WholeAmount(float value) {
  if (!std::isfinite(value)) return 0;
  const float whole = std::trunc(value);
  // As a float the largest int rounds up to 2147483648, so the test needs >= to catch that value
  // too, which no longer fits.
  if (whole >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (whole <= static_cast<float>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

}  // namespace

// ---------------------------------------------------------------- class-wide

DragHandler::ClassWide& DragHandler::Shared(engine::World& world) {
  return world.GetService<ClassWide>();
}

DragHandler* DragHandler::Live(const engine::Ref<engine::GameObject>& held) {
  engine::GameObject* go = held.get();
  // An inactive object counts as gone, so a cell stops being live as soon as RemoveFromScene
  // switches it off.
  if (!go || !go->activeInHierarchy()) return nullptr;
  return go->GetComponent<DragHandler>();
}

DragHandler::DragHandler() {
  engine::Operations::Register("dressingEvent", &DragHandler::dressingEvent);
  engine::Operations::Register("bounceItem", &DragHandler::bounceItem);
  engine::Operations::Register("pickupItem", &DragHandler::pickupItem);
  engine::Operations::Register("hideItemFrame", &DragHandler::hideItemFrame);
  engine::Operations::Register("showItemFrame", &DragHandler::showItemFrame);
  engine::Operations::Register("selfDestroy", &DragHandler::selfDestroy);
}

void DragHandler::Start() {
  m_Animator = GetComponent<engine::Animator>();
  // Stays off until PlayState enables it for a pickup or a bounce.
  if (m_Animator) m_Animator->SetEnabled(false);
  if (ShowInventory* host = GetInvetoryWindow(); host && host->slotMover)
    slotMover = host->slotMover;
}

// ---------------------------------------------------------------- count

void DragHandler::setCount(float value, bool writeData, bool forceShow) {
  SetCountText(CountToText(value), writeData, forceShow);
}

// Takes the count as text so that the row keeps its exact digits; the float serves only for
// display and comparison. Returns false only when the row to be written is no longer stored, and
// then neither the cell nor the row has changed.
bool DragHandler::SetCountText(const std::string& countText, bool writeData, bool forceShow) {
  const float value = CountFromText(countText);
  const bool stored = rowData && InventoryRows::IsStored(*rowData);
  if (writeData && stored && !InventoryRows::StillStored(world(), *rowData, "setCount"))
    return false;
  ShowCount(value, forceShow);
  if (!rowData || !writeData) return true;
  rowData->count = countText;
  // A count of 0.5 keeps the row, while 0 or less deletes it and removes the cell.
  if (value > 0.0f) {
    if (stored) InventoryRows::Update(*rowData);
    return true;
  }
  // Read before the row is deleted, for the follow-ups at the end.
  const int placement = rowData->placement;
  ShowInventory* host = GetInvetoryWindow();
  if (stored) InventoryRows::Delete(*rowData);
  RemoveFromScene();
  SetShown(slotMover, false);
  if (stored) PlacementFollowUps::Deleted(placement, host);
  return true;
}

void DragHandler::ShowCount(float value, bool forceShow) {
  if (auto* label = countCurrent ? countCurrent->GetComponent<engine::TextGraphic>() : nullptr)
    label->SetText(InventoryCount::WholeText(value));
  // The value alone can only hide the block; a count above the limit does not show it again.
  // forceShow comes afterwards and so wins over the limit.
  if (value <= countLimiter) SetShown(countBlock, false);
  if (forceShow) {
    SetShown(countBlock, true);
    SetShown(countCurrent, true);
  }
  setDurability(InventoryCount::Durability(value));
  countValue = value;
}

// A value of 45 scales the bar to 0.45 of its length and colours it orange. Below 30 it is red,
// from 70 up green.
void DragHandler::setDurability(int value) {
  durabiltyValue = value;
  if (!durabiltyCurrent) return;
  durabiltyCurrent->transform()->SetLocalScale({static_cast<float>(value) / 100.0f, 1.0f, 1.0f});
  if (engine::Image* bar = ImageOf(durabiltyCurrent)) {
    if (value < 30)
      bar->SetColor(Bytes(224, 35, 7));
    else if (value < 70)
      bar->SetColor(Bytes(249, 154, 3));
    else
      bar->SetColor(Bytes(108, 204, 90));
  }
}

// Prefers the row's stored text to the number on the cell, which serves only a cell without a row.
// On false the caller must leave the row alone, as the value does not stand for a real count.
bool DragHandler::ReadCount(float& value, std::string& text, const std::string& action) {
  text = rowData ? rowData->count : CountToText(countValue);
  bool readable = false;
  value = CountFromText(text, &readable);
  if (!readable)
    world().log().Error(action + ": the count '" + text + "' of inventory row " +
                        std::to_string(rowData ? rowData->id : 0) +
                        " is not a number; nothing changed");
  return readable;
}

// ---------------------------------------------------------------- placement

void DragHandler::setPlacement(int placementNumber) {
  PlacementBatch batch;
  batch.Add(*this, placementNumber);
  // The follow-ups run only after a successful write, so they do not react to a placement that was
  // refused.
  if (batch.Write()) batch.Follow();
}

void DragHandler::updatePlacement() {
  Slot* start = StartSlot();
  // While the home is the top level the cell has no place to store, so the row keeps its
  // placement.
  if (rowData && start && startParent.get() != TopLevel()) setPlacement(start->itemPlacing);
  PlacementFollowUps::RefreshStats(GetInvetoryWindow());
}

void DragHandler::dressingEvent() {
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the items");
  G::O->EventsServer->Invoke(DressingEvent{.status = true});
}

// ---------------------------------------------------------------- animations

engine::Animator* DragHandler::AnimatorOf() {
  if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
  return m_Animator.get();
}

void DragHandler::PlayState(float speed, const char* state) {
  engine::Animator* animator = AnimatorOf();
  if (!animator) return;
  animator->SetEnabled(true);
  animator->speed = speed;
  animator->Rebind();
  animator->Play(state);
}

// Undoes a lift: DragZoom made the frame transparent and pickupItem set isZoomed and hid the
// count. OnPointerUp reads isZoomed to tell a lifted cell from one merely tapped.
void DragHandler::bounceItem() {
  AnimatorOf();
  isZoomed = false;
  if (countValue > 1.0f) SetShown(countBlock, true);
  if (engine::Image* frame = FrameImage()) frame->SetColor(engine::Color::White());
  world().log().Info("try to bounce");
  PlayState(2.0f, "ItemBounce");
}

void DragHandler::pickupItem() {
  AnimatorOf();
  SetShown(countBlock, false);
  isZoomed = true;
  world().log().Info("try to pickup");
  PlayState(3.0f, "ItemPickup");
}

void DragHandler::hideItemFrame() {
  if (DragHandler* dragged = Live(shared().itemBeingDragged)) {
    if (engine::Image* frame = dragged->FrameImage()) {
      engine::Color clear = frame->color();
      clear.a = 0.0f;
      frame->SetColor(clear);
      if (engine::Image* glow = ImageOf(itemGlow)) glow->SetColor(clear);
    }
  }
  SetShown(countBlock, false);
}

void DragHandler::showItemFrame() {}

void DragHandler::selfDestroy() {
  RemoveFromScene();
}

// ---------------------------------------------------------------- places

ShowInventory* DragHandler::GetInvetoryWindow() const {
  // The first window found decides. If it carries no ShowInventory the result is null, and the
  // later names are not tried.
  for (const char* name : kHostWindows)
    if (engine::GameObject* window = world().Find(name))
      return window->GetComponent<ShowInventory>();
  return nullptr;
}

Slot* DragHandler::CurrentSlot() const {
  engine::Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponent<Slot>() : nullptr;
}

Slot* DragHandler::StartSlot() const {
  return startParent ? startParent->gameObject()->GetComponent<Slot>() : nullptr;
}

void DragHandler::MoveInto(Slot& slot) {
  MoveUnder(*slot.transform());
}

void DragHandler::MoveUnder(engine::Transform& parent) {
  engine::Transform* t = transform();
  t->SetParent(&parent, false);
  t->SetLocalPosition({0.0f, 0.0f, 0.0f});
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
}

engine::Transform* DragHandler::TopLevel() const {
  engine::Transform* top = nullptr;
  // Climbs to the root and keeps the last canvas met, so a canvas nested in a window loses to the
  // outermost one.
  for (engine::Transform* t = transform(); t; t = t->parent())
    if (t->gameObject()->GetComponent<engine::Canvas>()) top = t;
  return top ? top : transform()->root();
}

engine::Image* DragHandler::FrameImage() const {
  return GetComponent<engine::Image>();
}

// Switching the cell off ends its being live, and taking it out of its parent empties the slot
// without waiting for the destruction. SetCountText and ConsumeOnePiece go on using the cell after
// this call, so they rely on Destroy not freeing it at once.
void DragHandler::RemoveFromScene() {
  engine::GameObject* go = gameObject();
  go->SetActive(false);
  transform()->SetParent(nullptr, true);
  world().Destroy(go);
}

// ---------------------------------------------------------------- presses

bool DragHandler::DoubleClick() {
  // The time runs from the first press: with a clickdelay of 0.5, presses at 10.0 and 10.2 make a
  // double tap, while presses at 10.0 and 10.8 do not.
  const float now = world().time().time();
  if (engine::Input::Of(world()).PrimaryPointerWentDown()) {
    clicked += 1.0f;
    if (clicked == 1.0f) clicktime = now;
  }
  if (clicked > 1.0f && now - clicktime < clickdelay) {
    clicked = 0.0f;
    clicktime = 0.0f;
    return true;
  }
  if (clicked > 2.0f || now - clicktime > kStaleTap) clicked = 0.0f;
  return false;
}

void DragHandler::GlowsOff() {
  inventoryItems.clear();
  for (engine::GameObject* go : world().FindGameObjectsWithTag(kTag)) {
    inventoryItems.emplace_back(go);
    if (auto* cell = go->GetComponent<DragHandler>()) SetShown(cell->itemGlow, false);
  }
}

void DragHandler::ObjectClick() {
  // Asked before isDraggable is looked at, so presses on other cells are counted too.
  const bool doubleTap = DoubleClick();
  if (doubleTap && isDraggable) {
    world().log().Info("DoubleClick");
    shared().itemToDrag = gameObject();
    // Wearing comes before eating: food that also has a place type is worn. An item that is
    // neither worn nor eaten only loses its highlights.
    if (placeType > 0)
      WearOrTakeOff();
    else if (IsFoodOrMedicine())
      ConsumeOnePiece();
    if (ShowInventory* host = GetInvetoryWindow()) host->highlightSlot(0);
    GlowsOff();
    return;
  }
  if (isDraggable) {
    SinglePress(GetInvetoryWindow());
    return;
  }
  OtherPress();
}

// Picks the target in three steps: a free slot of the item's type; else, when another cell holds
// the last such slot, a swap with it; else, when this cell holds that slot itself, the first free
// backpack slot. For an item from the backpack (placement 0) and a single occupied slot of
// placement 4, the batch gets 4 for this item and 0 for the other.
void DragHandler::WearOrTakeOff() {
  SlotItems.clear();
  std::vector<Slot*> fitting;
  for (engine::GameObject* go : world().FindGameObjectsWithTag(Slot::kTag)) {
    SlotItems.emplace_back(go);
    if (auto* slot = go->GetComponent<Slot>(); slot && slot->slotType == placeType)
      fitting.push_back(slot);
  }
  Slot* target = nullptr;
  for (Slot* slot : fitting)
    if (!target && slot->IsFree()) target = slot;
  Slot* last = fitting.empty() ? nullptr : fitting.back();
  Slot* current = CurrentSlot();
  DragHandler* occupant = nullptr;
  if (!target && last && last->ItemCell() != this) {
    // A swap needs a slot to send the other item to, so without a current slot there is no target.
    if (current) {
      occupant = last->ItemCell();
      target = last;
    }
  } else if (!target && last) {
    target = Slot::FirstFreeBackpackSlot(world());
  }
  PlacementBatch batch;
  if (target) {
    batch.Add(*this, target->itemPlacing);
    // `occupant` is set only when `current` is, so `current` cannot be null here.
    if (occupant) batch.Add(*occupant, current->itemPlacing);
  }
  // No cell moves unless the write succeeds, so the scene does not show places the rows do not
  // have.
  if (!target || !batch.Write()) {
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    return;
  }
  bounceItem();
  if (occupant) {
    occupant->bounceItem();
    occupant->MoveInto(*current);
    occupant->startParent = current->transform();
  }
  // startParent has to follow the move, or the next release would send the cell back to its old
  // slot.
  MoveInto(*target);
  startParent = target->transform();
  batch.Follow();
}

void DragHandler::SinglePress(ShowInventory* host) {
  shared().itemToDrag = gameObject();
  // OnBeginDrag measures the lift delay from this time, and DragZoom takes 0 to mean that the
  // press is over.
  dragStarted = world().time().time();
  // A cell already at the top level keeps the home noted earlier; overwriting it would lose the
  // slot.
  if (transform()->parent() != TopLevel()) startParent = transform()->parent();
  // Clears the glow of every cell before this one may be lit below.
  GlowsOff();
  const int itemId = rowData ? rowData->item_id : dictData.id;
  if (host) {
    // A press on the cell already selected takes the selection back, so the highlight and stats
    // steps further down are skipped for it.
    if (Live(host->selectedItem) != this) {
      host->selectedItem = gameObject();
      host->itemUnselected();
      host->itemSelected(itemId);
      SetShown(itemGlow, true);
      if (isReadyToSell) host->selectSellItem(itemId, rowData ? rowData->id : 0);
    } else {
      host->selectedItem = nullptr;
      host->itemUnselected();
      SetShown(itemGlow, false);
      host->highlightSlot(0);
      if (isReadyToSell) host->switchOffButtons();
    }
  }
  // A lift still waiting from an earlier press is dropped first, so that this cell has one at a
  // time.
  StopRoutine(kLiftRoutine);
  StartRoutine(kLiftRoutine, DragZoom());
  if (host && Live(host->selectedItem)) {
    host->highlightSlot(placeType);
    PlacementFollowUps::RefreshStats(host);
    // Only an item still in the backpack passes its id on for the second refresh.
    if (rowData && rowData->placement == 0) PlacementFollowUps::RefreshStats(host, itemId);
  }
}

// Serves the cells that cannot be dragged. The kinds are tested one by one, not as alternatives,
// and money is left out of the first test because CollectMoney reports the pick itself.
void DragHandler::OtherPress() {
  if (isPickupItem && !isMoneyItem) {
    // The loot window is expected two levels above the cell, with the direct parent in between.
    engine::Transform* parent = transform()->parent();
    engine::Transform* window = parent ? parent->parent() : nullptr;
    if (auto* loot = window ? window->gameObject()->GetComponent<PickupSmall>() : nullptr)
      loot->pickIndex(pickIndex);
  }
  if (isProductionSelector && !isRecipeLocked) {
    if (engine::GameObject* production = world().Find("Production"))
      if (auto* window = production->GetComponent<ShowInventory>())
        window->showProductCreate(recipeID, countBlock && countBlock->activeSelf());
  }
  if (isShopSelector && !isRecipeLocked) {
    world().log().Info("dictData.id = " + std::to_string(dictData.id));
    if (engine::GameObject* shop = world().Find("ShopWindow"))
      if (auto* window = shop->GetComponent<ShowInventory>()) window->selectShopItem(dictData.id);
  }
  if (isMoneyItem) CollectMoney();
}

void DragHandler::CollectMoney() {
  // A money row carries its amount in `placement`: 250 there pays 250. Less than 1 pays nothing
  // and leaves the cell as it is.
  const int amount = rowData ? rowData->placement : 0;
  if (!isMoneyItem || amount < 1) return;
  // Cleared before the payment, so a second press during the flight cannot pay again.
  isMoneyItem = false;
  Player().changeMoney(amount);
  engine::Transform* parent = transform()->parent();
  engine::Transform* window = parent ? parent->parent() : nullptr;
  // The window is found through the cell's parent, so it has to be told before the cell moves to
  // the top level.
  if (auto* loot = window ? window->gameObject()->GetComponent<PickupSmall>() : nullptr)
    loot->pickIndex(pickIndex);
  transform()->SetParent(TopLevel(), true);
  auto* flight = gameObject()->AddComponent<SimpleObjectMove>();
  flight->targetX = kMoneyFlightX;
  flight->targetY = kMoneyFlightY;
  flight->targetLocalScaleX = kMoneyFlightScale;
  flight->targetLocalScaleY = kMoneyFlightScale;
  flight->selfDestroyOnComplete = true;
  flight->selfDestroyType = "XY";
  SetAlpha(FrameImage(), 0.0f);
  SetAlpha(ImageOf(itemGlow), 0.0f);
}

bool DragHandler::ConsumeOnePiece(const std::function<void()>& beforeLastPiece) {
  // Fetched first: without a player state this throws before a piece is used up.
  PlayerData& player = Player();
  float value = 0.0f;
  std::string text;
  if (!ReadCount(value, text, "Eating")) return false;
  const bool stored = rowData && InventoryRows::IsStored(*rowData);
  // Placement, item and position are copied now because the last piece takes the row and the cell
  // away, while the effect, the popup and the follow-ups come later.
  const int placement = rowData ? rowData->placement : 0;
  const int itemId = rowData ? rowData->item_id : dictData.id;
  const engine::Vector3 at = transform()->position();
  ShowInventory* host = GetInvetoryWindow();
  // A count of 3 is written back as 2; a count of 1 or 0.5 is the last piece and deletes the row.
  if (value > 1.0f) {
    // ReadCount has already accepted the text whose result is dereferenced here. When the row is
    // gone this returns before the player gains anything.
    if (!SetCountText(*InventoryCount::MinusWhole(text, 1), true, false)) return false;
  } else {
    // Checked before the callback, so beforeLastPiece does not run for a piece that is then
    // refused.
    if (stored && !InventoryRows::StillStored(world(), *rowData, "Eating")) return false;
    if (beforeLastPiece) beforeLastPiece();
    if (stored) InventoryRows::Delete(*rowData);
    RemoveFromScene();
  }
  // The fraction is lost: an influence of 12.7 changes the vitals by 12.
  const int amount = WholeAmount(dictData.influence_common);
  if (coloreType == kFood)
    player.changeFood(static_cast<float>(amount));
  else if (coloreType == kMedicine)
    player.changeHealth(static_cast<float>(amount));
  ConsumeAnimations::Show(world(), itemId, at.x, at.y);
  // The end of a stored row may empty an equipment place, so it takes the follow-ups of a deletion
  // instead of the plain status.
  if (stored && value <= 1.0f)
    PlacementFollowUps::Deleted(placement, host);
  else
    PlacementFollowUps::Status("ConsumeItem");
  return true;
}

engine::Routine DragHandler::DragZoom() {
  co_await engine::Wait(kLiftDelay);
  DragHandler* pressed = Live(shared().itemToDrag);
  // A release or a scroll during the wait clears itemToDrag, and the end of a drag sets
  // dragStarted to 0; each of them calls the lift off.
  if (dragStarted <= 0.0f || !pressed) co_return;
  world().log().Info("DragZoom");
  engine::Transform* top = pressed->TopLevel();
  // The home must be noted before the cell is moved to the top level two steps below.
  if (pressed->transform()->parent() != top) pressed->startParent = pressed->transform()->parent();
  print("SET START PARENT", pressed->startParent ? pressed->startParent->name() : std::string());
  pressed->transform()->SetParent(top, true);
  SetShown(pressed->itemGlow, false);
  if (engine::Image* frame = pressed->FrameImage()) frame->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  pressed->pickupItem();
  world().log().Info("PARENT TO ROOT");
}

// ---------------------------------------------------------------- pointer

void DragHandler::OnPointerDown(engine::PointerEventData&) {
  ObjectClick();
}

void DragHandler::OnBeginDrag(engine::PointerEventData&) {
  if (!isDraggable) return;
  // A drag that begins before the lift delay has passed is a scroll: itemBeingDragged is not set
  // to this cell, and OnDrag takes its other branch.
  if (!(world().time().time() - dragStarted > kLiftDelay)) return;
  shared().itemBeingDragged = gameObject();
  startPosition = transform()->position();
  engine::Transform* top = TopLevel();
  // DragZoom has usually lifted the cell by now, and then its parent is no longer the home.
  if (transform()->parent() != top) startParent = transform()->parent();
  Slot* start = StartSlot();
  if (auto* mover = slotMover ? slotMover->GetComponent<SlotMover>() : nullptr) {
    mover->StartAt(start ? start->transform()->position() : startPosition);
    const float scale = start ? start->slotScale : 1.0f;
    mover->transform()->SetLocalScale({scale, scale, scale});
  }
  // The cell lies under the pointer, so it has to let raycasts through for a slot below to receive
  // the drop. OnEndDrag switches them on again.
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(false);
  transform()->SetParent(top, true);
  if (start && start->HoldsAnyItem()) SetShown(slotMover, true);
  if (auto* image = start ? start->GetComponent<engine::Image>() : nullptr)
    image->SetColor(engine::Color::Clear());
  if (ShowInventory* host = GetInvetoryWindow()) host->highlightSlot(placeType);
}

void DragHandler::OnDrag(engine::PointerEventData& eventData) {
  const engine::Vector2 pointer = eventData.position;
  if (isDraggable && Live(shared().itemBeingDragged) == this) {
    const engine::Vector3 at = transform()->position();
    // Only x and y follow the pointer; z keeps the cell's depth.
    transform()->SetPosition({pointer.x, pointer.y, at.z});
    if (auto* mover = slotMover ? slotMover->GetComponent<SlotMover>() : nullptr;
        mover && !mover->lockTarget) {
      mover->targetX = pointer.x;
      mover->targetY = pointer.y;
    }
    return;
  }
  if (isDraggable) {
    // A lifted cell has no slot as its parent, so it does not scroll the list.
    if (Slot* slot = CurrentSlot(); slot && slot->HoldsAnyItem()) Scroll(pointer, true);
  } else if (isProductionSelector) {
    // The production list scrolls sideways, the shop and the backpack up and down.
    Scroll(pointer, false);
  } else if (isShopSelector) {
    Scroll(pointer, true);
  }
}

void DragHandler::Scroll(const engine::Vector2& pointer, bool vertical) {
  const float coordinate = vertical ? pointer.y : pointer.x;
  // 0 means that no scroll has begun, so the first event only notes the start and moves nothing.
  // Despite its name the field holds x for a sideways scroll.
  if (mouseStartY == 0.0f) mouseStartY = coordinate;
  // Takes the pressed cell away from a lift still waiting, so a scroll does not turn into a drag.
  shared().itemToDrag = nullptr;
  if (scrollContent) {
    engine::Transform* content = scrollContent->transform();
    const engine::Vector3 at = content->localPosition();
    const float moved = coordinate - mouseStartY;
    content->SetLocalPosition(vertical ? engine::Vector3(at.x, at.y + moved, 0.0f)
                                       : engine::Vector3(at.x + moved, at.y, 0.0f));
  }
  // Each event moves the content by its own step only: from 300 to 320 adds 20, and the next event
  // counts from 320.
  mouseStartY = coordinate;
}

void DragHandler::OnPointerUp(engine::PointerEventData&) {
  if (!isDraggable) return;
  if (DragHandler* held = Live(shared().itemToDrag)) {
    held->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::Transform* home = held->startParent.get()) held->MoveUnder(*home);
    // A plain tap keeps its selection; only a cell that was lifted bounces back and loses it.
    if (held->isZoomed) {
      held->bounceItem();
      if (ShowInventory* host = held->GetInvetoryWindow()) {
        PlacementFollowUps::RefreshStats(host);
        host->highlightSlot(0);
        host->selectedItem = nullptr;
        host->itemUnselected();
      }
    }
  }
  shared().itemToDrag = nullptr;
  StopRoutine(kLiftRoutine);
}

void DragHandler::OnEndDrag(engine::PointerEventData&) {
  if (!isDraggable) return;
  // False after a scroll, which skips the way home but still needs the resets below.
  if (Live(shared().itemBeingDragged) == this) {
    SetShown(slotMover, false);
    dragStarted = 0.0f;
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    shared().itemBeingDragged = nullptr;
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
    engine::Transform* parent = transform()->parent();
    engine::Transform* home = startParent.get();
    // Any other parent means that a slot has taken the cell during the drop, and it stays there.
    if (home && (parent == home || parent == TopLevel())) {
      MoveUnder(*home);
      world().log().Info("PARENT TO START");
    }
  }
  // Ends a scroll as well, so the next one starts from its own first point.
  mouseStartY = 0.0f;
  // OnBeginDrag made the home slot's image clear; a backpack slot gets its white back here.
  if (Slot* start = StartSlot(); start && start->slotType == Slot::kBackpack) start->Whiten();
  if (ShowInventory* host = GetInvetoryWindow()) {
    host->highlightSlot(0);
    host->selectedItem = nullptr;
    host->itemUnselected();
  }
  SetShown(itemGlow, false);
  shared().itemToDrag = nullptr;
}
