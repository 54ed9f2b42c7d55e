/*
 * Supplies the builders for inventory cells and slots and the sprites they show. ItemCellTemplate
 * picks one of three variants, and all three go through BuildCell, which makes the object tree and
 * stores the parts in the DragHandler on its root. Slots come from BuildSlot in the same way. The
 * builders load sprites by name when they run, so RegisterItemSprites has to be called before the
 * first cell or slot is made.
 */
#include "content/scenes/InventoryTemplates.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/Slot.h"

namespace {

// The pictures of the sample dictionary's items (Equipment.pic).
constexpr const char* kItemPictures[] = {"knife",     "axe",          "pistol",      "canned_food",
                                         "bandage",   "plank",        "nails",       "helmet",
                                         "small_bag", "gold_compass", "body_armour", "gas_mask",
                                         "boots",     "rifle",        "grenade",     "herbal_tea"};
// Each colour stands for four sprites, for example "slot-red", "slot-red 2", "qty-red" and
// "glow-red". The builders below name "glow-blue", "qty-blue" and "glow-orange" directly, so blue
// and orange must stay in this list.
constexpr const char* kColours[] = {"red", "green", "orange", "blue"};
// The frame of a slot, and of a cell whose colour type has no frame of its own.
constexpr const char* kPlainFrame = "slot-empty";
constexpr const char* kCheck = "check";
// The money cell's icon.
constexpr const char* kCoins = "Inventory/coins";
constexpr int kIconSize = 128;
constexpr float kCellSize = 120.0f;
constexpr float kSlotSize = 130.0f;

engine::GameObject* Panel(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vector2 size, engine::Vector2 at = {0.0f, 0.0f}) {
  // Creating the object with a RectTransform is what makes the cast on the next line valid.
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return go;
}

engine::Image* Picture(engine::World& world, engine::GameObject* go, const std::string& sprite) {
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(world.resources().Load<engine::Sprite>(sprite));
  return image;
}

// The landing bounce returns to rest; the lift holds until the next bounce.
std::shared_ptr<const engine::AnimatorController> CellAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "ItemCell";
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  // The state's name also serves as its clip's name. Lengths are in seconds.
  for (const auto& [state, length] :
       {std::pair{"Idle", 1.0f}, std::pair{"ItemBounce", 0.25f}, std::pair{"ItemPickup", 0.2f}}) {
    engine::AnimatorState s;
    s.name = state;
    s.clip.name = state;
    s.clip.length = length;
    layer.states.push_back(s);
  }
  // This is the only transition: after its 0.25 seconds the bounce goes back to "Idle". Nothing
  // leads out of "ItemPickup", and nothing leads into either of the two, so they have to be played
  // by name.
  engine::AnimatorTransition rest;
  rest.from = "ItemBounce";
  rest.to = "Idle";
  rest.hasExitTime = true;
  layer.transitions.push_back(rest);
  // `push_back` stores a copy, so the layer must have all its states and transitions by now; later
  // changes to `layer` would not reach the controller.
  controller->layers.push_back(layer);
  return controller;
}

// The defaults describe the grid cell, which has every optional part, so the grid builder passes
// empty braces.
struct CellParts {
  bool durability = true;
  bool selectorBadges = true;  // the level badge and check mark of the selectors
  const char* icon = nullptr;  // a picture of its own (the money cell's coins)
};

// A part that is switched off is not created, and its DragHandler fields are not assigned here: a
// money cell gets no `durabiltyCurrent`, and neither pickup gets `levelBlock` or `checkImage`.
engine::GameObject* BuildCell(engine::World& world, engine::GameObject* parent,
                              const std::string& name, const CellParts& parts,
                              const std::shared_ptr<const engine::AnimatorController>& animations) {
  engine::GameObject* root = Panel(world, name, parent, {kCellSize, kCellSize});
  root->SetTag(DragHandler::kTag);
  Picture(world, root, kPlainFrame);
  root->AddComponent<engine::CanvasGroup>();
  root->AddComponent<engine::Animator>()->SetController(animations);
  // Added after the image, the canvas group and the animator, so these are already on the object
  // when the handler arrives.
  auto* cell = root->AddComponent<DragHandler>();

  // At 136 against the cell's 120, the glow shows 8 beyond each side.
  engine::GameObject* glow = Panel(world, "Glow", root, {136.0f, 136.0f});
  Picture(world, glow, "glow-blue");
  glow->SetActive(false);
  cell->itemGlow = glow;
  engine::GameObject* icon = Panel(world, "Icon", root, {96.0f, 96.0f});
  Picture(world, icon, parts.icon ? parts.icon : "");
  cell->itemImage = icon;
  // Centred at x 38 and 44 wide, the badge ends at 60, exactly the cell's right edge.
  engine::GameObject* badge = Panel(world, "CountBlock", root, {44.0f, 30.0f}, {38.0f, -38.0f});
  Picture(world, badge, "qty-blue");
  cell->countBlock = badge;
  engine::GameObject* count = Panel(world, "Count", badge, {44.0f, 30.0f});
  count->AddComponent<engine::Text>()->SetFontSize(24.0f);
  cell->countCurrent = count;
  if (parts.durability) {
    engine::GameObject* block =
        Panel(world, "DurabilityBlock", root, {96.0f, 8.0f}, {0.0f, -52.0f});
    engine::GameObject* bar = Panel(world, "DurabilityBar", block, {96.0f, 8.0f});
    bar->AddComponent<engine::Image>();
    cell->durabiltyCurrent = bar;
  }
  if (parts.selectorBadges) {
    // The level badge covers x -60 to 0 in the upper left and the check mark 18 to 58 in the upper
    // right, so both can be shown together. Inside the badge, label and value take one half of 30
    // each.
    engine::GameObject* level = Panel(world, "LevelBlock", root, {60.0f, 30.0f}, {-30.0f, 38.0f});
    Picture(world, level, "qty-blue");
    engine::GameObject* label = Panel(world, "LevelLabel", level, {30.0f, 30.0f}, {-15.0f, 0.0f});
    label->AddComponent<engine::Text>()->SetFontSize(18.0f);
    engine::GameObject* value = Panel(world, "LevelValue", level, {30.0f, 30.0f}, {15.0f, 0.0f});
    value->AddComponent<engine::Text>()->SetFontSize(18.0f);
    level->SetActive(false);
    cell->levelBlock = level;
    cell->levelLabel = label;
    cell->levelValue = value;
    engine::GameObject* check = Panel(world, "CheckImage", root, {40.0f, 40.0f}, {38.0f, 38.0f});
    Picture(world, check, kCheck);
    check->SetActive(false);
    cell->checkImage = check;
  }
  return root;
}

// A slot of 130 leaves a margin of 5 around a centred cell of 120.
engine::GameObject* BuildSlot(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* root = Panel(world, "Slot", parent, {kSlotSize, kSlotSize});
  root->SetTag(Slot::kTag);
  Picture(world, root, kPlainFrame);
  auto* slot = root->AddComponent<Slot>();
  engine::GameObject* frame = Panel(world, "Highlighter", root, {kSlotSize + 8, kSlotSize + 8});
  engine::Image* image = Picture(world, frame, "glow-orange");
  // The frame covers the whole slot and 4 more on each side, so it would catch the pointer in the
  // slot's place if it took raycasts.
  image->SetRaycastTarget(false);
  // White with zero alpha: the frame stays active but invisible, and raising the alpha is enough
  // to show it.
  image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  slot->highlighter = frame;
  return root;
}

}  // namespace

// The controller is made once per call and shared by every cell the returned builder makes; the
// captured pointer keeps it alive as long as the builder. A grid cell is also the result for a
// value outside the listed kinds, because the switch then falls through to the last return.
engine::TemplateBuilder ItemCellTemplate(ItemCellKind kind) {
  const std::shared_ptr<const engine::AnimatorController> animations = CellAnimations();
  switch (kind) {
    case ItemCellKind::Pickup:
      return [animations](engine::World& w, engine::GameObject* parent) {
        return BuildCell(w, parent, "ItemPickup", {true, false, nullptr}, animations);
      };
    case ItemCellKind::MoneyPickup:
      return [animations](engine::World& w, engine::GameObject* parent) {
        return BuildCell(w, parent, "ItemMoneyPickup", {false, false, kCoins}, animations);
      };
    case ItemCellKind::Grid:
      break;
  }
  return [animations](engine::World& w, engine::GameObject* parent) {
    return BuildCell(w, parent, "Item", {}, animations);
  };
}

engine::TemplateBuilder ItemSlotTemplate() {
  return BuildSlot;
}

// Registers 35 sprites of 128 by 128: 16 item pictures, 4 for each of the 4 colours, and the plain
// frame, the check mark and the coins. It does not look for sprites already under these names.
void RegisterItemSprites(engine::World& world) {
  engine::Resources& resources = world.resources();
  const auto sprite = [&resources](const std::string& name) {
    resources.Register(name, engine::Sprite::Create(name, kIconSize, kIconSize));
  };
  for (const char* picture : kItemPictures) sprite(std::string("Equipment/") + picture);
  for (const char* colour : kColours) {
    sprite(std::string("slot-") + colour);
    sprite(std::string("slot-") + colour + " 2");
    sprite(std::string("qty-") + colour);
    sprite(std::string("glow-") + colour);
  }
  sprite(kPlainFrame);
  sprite(kCheck);
  sprite(kCoins);
}
