#pragma once

// DragHandler: the item cell, the framed icon that stands for one inventory
// row in every item grid. It shows the row's count and durability, answers
// the finger and writes what it did into the row at once:
// - a tap selects (or unselects) the cell in its host window and highlights
//   the slots it fits; a tap on a loot, money, recipe or article cell takes,
//   collects or chooses it;
// - a double tap wears, swaps or takes off a wearable item, or eats a piece;
// - holding 0.15 s lifts the cell above the grids; dragging moves it, and the
//   slot under the finger at the release decides what the drop does (Slot);
//   a swipe that starts earlier scrolls the grid instead.
//
// The host window is the first active item window (GetInvetoryWindow); with
// none the cell skips every window notice and still moves, counts and stores.
//
// The row: `rowData` is the cell's own copy (the store's cached rows are
// shared), written back through InventoryRows only while the stored row under
// its id still holds the same item. A count shown without writing stays on the
// screen: the copy keeps the stored text. Rows with id 0 (loot entries) move
// and count on the screen only; their windows keep them. Count arithmetic
// (eating a piece, a split) works on the stored text (InventoryCount), so the
// durability fraction survives digit for digit; a count that is not a number
// is refused with a log line.
//
// One press and one drag at a time across all cells: `itemToDrag` and
// `itemBeingDragged` are class-wide, one pair per world (Shared). A held cell
// that has been removed meanwhile counts as none.
//
// Removal: a cell that goes (its row deleted, its count at 0) is detached,
// switched off at once and destroyed at the end of the frame, so grids, tag
// lookups and free-slot tests in the same step no longer see it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"

class ShowInventory;
class Slot;

class DragHandler : public MegaBehavior,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  // The tag of every item cell.
  static constexpr const char* kTag = "Item Object";
  // Seconds a press must last before it lifts the cell or starts its drag.
  static constexpr float kLiftDelay = 0.15f;
  static constexpr int kFood = 31;
  static constexpr int kMedicine = 32;
  // Strength type of items that can be neither sold nor thrown away.
  static constexpr int kKeptStrength = 5;

  // The two class-wide fields of the cells, one pair per world.
  struct ClassWide {
    // The cell whose drag has begun; set at drag begin, cleared at drag end.
    engine::Ref<engine::GameObject> itemBeingDragged;
    // The cell pressed last; set at pointer down, cleared at pointer up, by a
    // scroll swipe and at drag end.
    engine::Ref<engine::GameObject> itemToDrag;
  };
  static ClassWide& Shared(engine::World& world);
  // The cell on a held object; none when it is destroyed, switched off or no cell.
  static DragHandler* Live(const engine::Ref<engine::GameObject>& held);

  DragHandler();

  // ---- scene objects of the cell (set by its template and its window)
  // The grid content a swipe on this cell scrolls (none for loot cells).
  engine::Ref<engine::GameObject> scrollContent;
  engine::Ref<engine::GameObject> durabiltyCurrent;
  engine::Ref<engine::GameObject> countCurrent;
  engine::Ref<engine::GameObject> countBlock;
  engine::Ref<engine::GameObject> itemGlow;
  engine::Ref<engine::GameObject> itemImage;
  engine::Ref<engine::GameObject> itemName;
  engine::Ref<engine::GameObject> slotMover;
  engine::Ref<engine::GameObject> levelValue;
  engine::Ref<engine::GameObject> levelBlock;
  engine::Ref<engine::GameObject> levelLabel;
  engine::Ref<engine::GameObject> checkImage;

  // ---- data
  // The cell's own copy of its inventory row (none: no row); id 0: not stored.
  std::shared_ptr<MetricsTypes::Inventory> rowData;
  // A copy of the item's dictionary row, its name localised; "Money" for money cells.
  DictTypes::Equipment dictData;
  std::shared_ptr<engine::Sprite> premiumItemCorner;
  // World position of the cell when its drag began.
  engine::Vector3 startPosition{0.0f, 0.0f, 0.0f};
  int durabiltyValue = 0;
  // Index of the loot entry in the small loot window.
  int pickIndex = 0;
  // The slot the cell belongs to; a lift or drag without a drop returns it there.
  engine::Ref<engine::Transform> startParent;
  // The count as shown, durability fraction included.
  float countValue = 0.0f;
  // The inventory row id the cell was made for (0 for loot).
  int itemID = 0;
  int recipeID = 0;
  // The item's place_type (0: not wearable).
  int placeType = 0;
  // The item's colore_type (31 food, 32 medicine), and as read from the dictionary.
  int coloreType = 0;
  int coloreTypeDigit = 0;
  // Game time of the last press that may lift the cell; 0 after a drag.
  float dragStarted = 0.0f;
  // Last pointer coordinate of a scroll swipe (0: not scrolling).
  float mouseStartY = 0.0f;
  // The count badge hides at or below this count.
  float countLimiter = 1.0f;
  std::vector<engine::Ref<engine::GameObject>> SlotItems;
  std::vector<engine::Ref<engine::GameObject>> inventoryItems;
  // The double-tap detector: presses counted, time of the first, the window.
  float clicked = 0.0f;
  float clicktime = 0.0f;
  float clickdelay = 0.8f;
  bool isZoomed = false;
  bool isPickupItem = false;
  bool isDraggable = false;
  bool isMoneyItem = false;
  bool isProductionSelector = false;
  bool isShopSelector = false;
  bool isReadyToSell = false;
  bool isRecipeLocked = false;
  engine::Ref<engine::Animator> m_Animator;
  // Declared and unused.
  int itemTargetX = 0;
  int itemTargetY = 0;
  engine::Vector3 buttonVelocity{0.0f, 0.0f, 0.0f};
  float smoothTime = 0.05f;

  // ---- operations
  // Shows the count and, with writeData, stores it: above 0 the row is
  // written, at 0 or less the row is deleted and the cell removed. forceShow
  // shows the badge whatever the count.
  void setCount(float value, bool writeData, bool forceShow);
  // The same with the count's exact text (see InventoryCount). False when the
  // stored row is no longer the cell's: nothing changes.
  bool SetCountText(const std::string& countText, bool writeData, bool forceShow);
  void setDurability(int value);
  // Stores the row's new placement with its follow-ups (PlacementFollowUps).
  void setPlacement(int placementNumber);
  // setPlacement with the placement of the start slot (unless that is the top level).
  void updatePlacement();
  void dressingEvent();
  // The landing and the lift animations.
  void bounceItem();
  void pickupItem();
  void hideItemFrame();
  void showItemFrame();
  void selfDestroy();
  // The host window: the first active of "InventoryWindow", "PickupFull",
  // "Production", "TaskCharWin", "ShopWindow"; none when none is.
  ShowInventory* GetInvetoryWindow() const;
  // True on the press that completes a double tap.
  bool DoubleClick();
  // Everything a press does.
  void ObjectClick();
  // Eats one piece of food or medicine: the count less one (or the row gone),
  // then the vitals, the consume animation and "ConsumeItem". `beforeLastPiece`
  // runs before the last piece's row and cell go. False when nothing was
  // eaten (the row is no longer the cell's, its count is no number).
  bool ConsumeOnePiece(const std::function<void()>& beforeLastPiece = {});
  // Collects a money cell: its amount (from 1 up) to wood_rubles, once; the
  // cell flies away to the balance.
  void CollectMoney();
  // The lift after a press held kLiftDelay seconds.
  engine::Routine DragZoom();

  // ---- for the slots
  // The Slot of the cell's parent, and of its start slot (none when not in one).
  Slot* CurrentSlot() const;
  Slot* StartSlot() const;
  // Puts the cell into a slot (or under another parent), centred, at scale 1.
  void MoveInto(Slot& slot);
  void MoveUnder(engine::Transform& parent);
  // The root of the cell's canvas, where a lifted or dragged cell lies.
  engine::Transform* TopLevel() const;
  // The image of the cell's own object (its frame), or none.
  engine::Image* FrameImage() const;
  // Detaches the cell, switches it off and destroys it at the end of the frame.
  void RemoveFromScene();
  // Whether the item's dictionary row forbids selling and throwing away.
  bool IsKept() const { return dictData.strength_type == kKeptStrength; }
  bool IsFoodOrMedicine() const { return coloreType == kFood || coloreType == kMedicine; }
  // The stored count text as a number; false (logged) when it is no number.
  bool ReadCount(float& value, std::string& text, const std::string& action);

  void Start() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  void ShowCount(float value, bool forceShow);
  // Switches off the selection glow of every cell.
  void GlowsOff();
  void WearOrTakeOff();
  void SinglePress(ShowInventory* host);
  void OtherPress();
  void Scroll(const engine::Vector2& pointer, bool vertical);
  engine::Animator* AnimatorOf();
  void PlayState(float speed, const char* state);
  ClassWide& shared() { return Shared(world()); }
};
