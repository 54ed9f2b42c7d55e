#pragma once

// ItemWindowsBuilder: the item windows of a level under its "Windows" canvas,
// with what a scene editor would set on them: "InventoryWindow" (windowType
// "inventory"), "ShopWindow" ("shop"), "TaskCharWin" ("tasks"),
// "PickupFull" ("pickup", its loot panel laid by LootObjects) and
// "Production" ("production"), each switched off. Every window holds the
// objects its ShowInventory draws into, by their paths: the backpack grid
// "Inventory/Scroll View/Viewport/Content" (a grid layout of six cells a
// row), the capacity header, the Eat, Split and Delete buttons, the stats
// with their texts, arrows and pulse, the item caption, the location title
// and the money and gold bars; the equipment slots 1 to 12, the eat, split,
// trash and any-item zones, "Slot Mover", the
// weapon marker and the backpack filter tabs 0, 1, 3, 5, 31 and 32. The shop
// window also holds the building tabs 1, 6 and 7, the shop filter tabs 0, 3
// and 5, the list "ProdSelectContent", the "SellButton" with its icon, label
// and price, and the two balance texts. The production window holds the
// same building tabs, its recipe list "ProdSelectContent", the building's
// name, the four ingredient slots "RequiredItems/RequireItemSlot1" to 4 (each
// with "ItemImage", "CountFrame/CountItem" and "CountNeeded") and the plus
// signs between them, "CreateButton" with "CreateText", "TakeAllButton" with
// its "Image" and "PickAllText", and "WIPContent", where the blocks of the
// units in progress (WipBlockTemplate) stand one under another. Every button is bound to its
// operation; each window has a "CloseButton" that switches it off.
//
// The router gets its inventory, shop, tasks, loot panel and production
// windows, the tutorial finger and the preview camera.
//
// Everything a finger presses lies at a fixed rectangle, written down here
// (Where, GridCell, ShopCell) so recorded input can press it: rectangles are
// in canvas units, measured from the centre of "Windows", y upwards.

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class ShowInventory;
class WindowProcessor;

class ItemWindowsBuilder {
 public:
  struct Rect {
    engine::Vector2 centre;
    engine::Vector2 size;
  };

  explicit ItemWindowsBuilder(engine::World& world) : world_(world) {}

  // Builds the windows under `windows` and sets the router's fields.
  void Build(engine::GameObject* windows, WindowProcessor& router);

  // Where the object of `path` stands in any item window ("Inventory/Eat",
  // "Slot 9", "EatZone", "Filter switches/Tab 5", "SellButton",
  // "ShopSwitches/Tab 3", "CloseButton"); none for a path that is no
  // pressable object.
  static std::optional<Rect> Where(std::string_view path);
  // The cell `index` (from 0) of the backpack grid, and of the shop list.
  static Rect GridCell(int index);
  static Rect ShopCell(int index);
  // The production window's recipe cell `index`, its work-in-progress block
  // `index` (from the top) and that block's speed-up button.
  static Rect RecipeCell(int index);
  static Rect WipBlock(int index);
  static Rect SpeedUpButton(int index);

  // The preview camera, which the level template registry registers, and the
  // sprites the windows show. The characters' tasks panel is the story's
  // template (CharsTaskController::kTemplatePath).
  static engine::TemplateBuilder PreviewCameraTemplate();
  // The production window's work-in-progress block (WIPBlock), its speed-up
  // button bound to the block.
  static engine::TemplateBuilder WipBlockTemplate();
  static void RegisterSprites(engine::World& world);

 private:
  engine::GameObject* Window(engine::GameObject* windows, const char* name, const char* type);
  void Frame(engine::GameObject* window);
  void ShopPanel(engine::GameObject* window);
  void ProductionPanel(engine::GameObject* window);
  // The building tabs 1, 6 and 7, each pressing `press` with its building.
  void BuildingTabs(engine::GameObject* window, void (*press)(ShowInventory&, int building));
  void Slots(engine::GameObject* window);

  engine::World& world_;
};
