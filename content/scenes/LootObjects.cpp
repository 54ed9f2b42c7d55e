/*
 * Builds the loot windows and the objects in a level that can be searched. The rectangles at the
 * top are the single source of the layout: Windows places the real parts from them, and Where
 * answers from the same constants without looking at any object. RegisterTemplates has to run
 * before Windows, which loads the background sprites by name. Chests and notes share one base
 * object and one handler component, and differ only in the fields set on it.
 */
#include "content/scenes/LootObjects.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/inventory/GenericResourceHandler.h"
#include "game/inventory/PickupSmall.h"
#include "game/inventory/ShowInventory.h"
#include "game/windows/WindowProcessor.h"

namespace {

using Rect = LootObjects::Rect;
using engine::Vector2;

// The small window, centred on "Windows"; its parts from its centre.
constexpr Vector2 kSmallWindow{1000.0f, 420.0f};
// The two background sizes differ only in width. The background object is always laid out at the
// big one; the small one sizes the small sprite.
constexpr Vector2 kSmallBack{600.0f, 420.0f};
constexpr Vector2 kBigBack{1000.0f, 420.0f};
constexpr float kCell = 180.0f;
constexpr float kCellGap = 20.0f;
// The row is three cells and two gaps wide: 3 * 180 + 2 * 20 = 580. Centred at -150, it runs from
// -440 to 140.
constexpr Rect kSmallCells{{-150.0f, 40.0f}, {3 * kCell + 2 * kCellGap, kCell}};
// The x comes from PickupSmall, so that class and this layout agree on where the button stands.
constexpr Rect kPickButton{{PickupSmall::kPlainPickX, -140.0f}, {260.0f, 90.0f}};
constexpr Rect kSmallClose{{440.0f, 170.0f}, {80.0f, 80.0f}};
// The loot panel's parts, from the centre of its window.
constexpr Rect kPanelCells{{-410.0f, -330.0f}, {3 * kCell + 2 * kCellGap, kCell}};
// As wide as the cell row and centred over it. The row's top edge is at -240 and the title's
// bottom edge at -220, which leaves a gap of 20.
constexpr Rect kFoundTitle{{-410.0f, -190.0f}, {580.0f, 60.0f}};
constexpr Rect kPickAll{{110.0f, -330.0f}, {300.0f, 100.0f}};

// The cast is unchecked, so it holds only for objects created with a RectTransform, as Part does.
engine::RectTransform* RectOf(engine::GameObject* object) {
  return static_cast<engine::RectTransform*>(object->transform());
}

engine::GameObject* Part(engine::World& world, engine::GameObject* parent, const char* name,
                         const Rect& rect) {
  engine::GameObject* part = world.CreateObject<engine::RectTransform>(name, parent);
  RectOf(part)->SetSizeDelta(rect.size);
  RectOf(part)->SetAnchoredPosition(rect.centre);
  return part;
}

// The image gives the button both its look and the area that receives the press. The sprite is
// loaded by name, so it has to be registered beforehand.
void Pressable(engine::World& world, engine::GameObject* object, const char* sprite,
               std::function<void()> press) {
  object->AddComponent<engine::Image>()->SetSprite(world.resources().Load<engine::Sprite>(sprite));
  object->AddComponent<engine::Button>()->onClick.AddListener(std::move(press));
}

// Lays the children out in the grid that CellOf computes by hand, so size, gap and column count
// must change in both places. A fourth child would start a second row, directly below the first
// because the vertical gap is 0.
void CellRow(engine::GameObject* row) {
  auto* layout = row->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {kCell, kCell};
  layout->spacing = {kCellGap, 0.0f};
  layout->columns = 3;
}

// Starts at the row's left edge, goes half a cell in, then 200 further per index. For the small
// window the edge is -440, so the cells are centred at -350, -150 and 50. The index is not
// checked; Where passes only 0 to 2.
Rect CellOf(const Rect& row, int index) {
  const float left = row.centre.x - row.size.x * 0.5f;
  return {{left + kCell * 0.5f + (kCell + kCellGap) * static_cast<float>(index), row.centre.y},
          {kCell, kCell}};
}

}  // namespace

// The small window is always made. The loot panel is only filled in, so the router must already
// hold a pickupFullWindow with a ShowInventory for that half to happen.
void LootObjects::Windows(engine::GameObject* windows, WindowProcessor& router) {
  engine::Resources& resources = world_.resources();
  engine::GameObject* smallWindow =
      Part(world_, windows, "PickupSmall", {{0.0f, 0.0f}, kSmallWindow});
  auto* small = smallWindow->AddComponent<PickupSmall>();
  engine::GameObject* back = Part(world_, smallWindow, "windowBack", {{0.0f, 0.0f}, kBigBack});
  // The background ignores touches, so it cannot take a press meant for another part.
  back->AddComponent<engine::Image>()->SetRaycastTarget(false);
  small->windowBack = back;
  small->winSmall = resources.Load<engine::Sprite>("loot-window-small");
  small->winBig = resources.Load<engine::Sprite>("loot-window-big");
  engine::GameObject* cells = Part(world_, smallWindow, "itemsContent", kSmallCells);
  CellRow(cells);
  small->itemsContent = cells;
  // The button handlers keep a Ref instead of a plain pointer and test it at each press, so a
  // press after the window has been destroyed does nothing.
  engine::Ref<PickupSmall> held = small;
  engine::GameObject* pick = Part(world_, smallWindow, "pickButton", kPickButton);
  Pressable(world_, pick, "button", [held] {
    if (held) held->pickAll();
  });
  small->pickButton = pick;
  Pressable(world_, Part(world_, smallWindow, "CloseButton", kSmallClose), "button-close", [held] {
    if (held) held->closePickup();
  });
  // The window starts hidden and is switched off only once its parts are in place.
  smallWindow->SetActive(false);
  router.pickupSmallWindow = smallWindow;

  engine::GameObject* panelWindow = router.pickupFullWindow.get();
  auto* panel = panelWindow ? panelWindow->GetComponent<ShowInventory>() : nullptr;
  // Without a loot panel the method ends here; the small window is complete by then and the router
  // already has it.
  if (!panel) return;
  engine::GameObject* panelCells = Part(world_, panelWindow, "itemsContent", kPanelCells);
  CellRow(panelCells);
  panel->itemsContent = panelCells;
  Part(world_, panelWindow, "FoundItemsTitle", kFoundTitle)->AddComponent<engine::Text>();
  engine::GameObject* pickAll = Part(world_, panelWindow, "PickAll", kPickAll);
  engine::Ref<ShowInventory> window = panel;
  Pressable(world_, pickAll, "button", [window] {
    if (window) window->pickAll();
  });
  // The caption is a child of the button, so its centre of 0 is the button's own centre and it
  // covers the whole face.
  Part(world_, pickAll, "PickAllText", {{0.0f, 0.0f}, kPickAll.size})->AddComponent<engine::Text>();
}

// The small window is centred on its parent at {0, 0}, so positions within it need no shift. A
// part that is moved or added in Windows must use the same constant here.
std::optional<Rect> LootObjects::Where(std::string_view path) {
  if (path == "PickupSmall/pickButton") return kPickButton;
  if (path == "PickupSmall/CloseButton") return kSmallClose;
  if (path == "PickupFull/PickAll") return kPickAll;
  // Matches "/Cell 0" to "/Cell 2" exactly; "PickupSmall/Cell 3" fits nothing and gives nullopt.
  for (int k = 0; k < 3; ++k) {
    const std::string cell = "/Cell " + std::to_string(k);
    if (path == "PickupSmall" + cell) return CellOf(kSmallCells, k);
    if (path == "PickupFull" + cell) return CellOf(kPanelCells, k);
  }
  return std::nullopt;
}

engine::GameObject* LootObjects::Searchable(const std::string& name, const engine::Vector3& at) {
  engine::GameObject* object = world_.CreateObject(name);
  // Unlike LevelBuilder::Crate, no half height is added: `at` is the object's own position. The
  // collider is 1.0 high, so on ground at height 0 the caller passes 0.5.
  object->transform()->SetPosition(at);
  object->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 1.0f, 0.8f});
  object->AddComponent<engine::OutlineHighlight>();
  return object;
}

GenericResourceHandler* LootObjects::Chest(const std::string& name, std::vector<int> prizes,
                                           int reloadTime, int openTime,
                                           const engine::Vector3& at) {
  auto* chest = Searchable(name, at)->AddComponent<GenericResourceHandler>();
  // The list is taken by value and moved in, so the caller's copy is left alone and no second copy
  // is made.
  chest->chestPrizes = std::move(prizes);
  chest->chestReloadTime = reloadTime;
  chest->chestOpenTime = openTime;
  return chest;
}

GenericResourceHandler* LootObjects::Note(const std::string& name, int popupID,
                                          const engine::Vector3& at) {
  auto* note = Searchable(name, at)->AddComponent<GenericResourceHandler>();
  // The same component as a chest; this flag marks it as a note, and itemID then carries the
  // popup's id instead of an item's.
  note->isNote = true;
  note->itemID = popupID;
  return note;
}

// Static, so it needs no LootObjects instance; RegisterLevelTemplates calls it with the world
// alone.
void LootObjects::RegisterTemplates(engine::World& world) {
  engine::Resources& resources = world.resources();
  // The sprites take their pixel sizes from the layout constants, 600 by 420 and 1000 by 420, so a
  // resized background keeps its proportions.
  resources.Register("loot-window-small",
                     engine::Sprite::Create("loot-window-small", static_cast<int>(kSmallBack.x),
                                            static_cast<int>(kSmallBack.y)));
  resources.Register("loot-window-big",
                     engine::Sprite::Create("loot-window-big", static_cast<int>(kBigBack.x),
                                            static_cast<int>(kBigBack.y)));
  resources.RegisterTemplate(kChestTimerPath, [](engine::World& w, engine::GameObject* parent) {
    engine::GameObject* timer = w.CreateObject("ChestTimer", parent);
    // The two labels are told apart by name alone and are created without text, which other code
    // has to fill in.
    for (const char* name : {"Timer", "TimerShadow"})
      w.CreateObject(name, timer)->AddComponent<engine::TextLabel3D>();
    return timer;
  });
}
