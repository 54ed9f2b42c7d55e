// The production view of ShowInventory: the recipe chosen, the create and
// take-all buttons and the blocks of the units in progress. Every state is
// read from the stored start and end times (ProductionOrders), with now read
// once from the world's clock per operation.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/base/ProductionOrders.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/ItemWindowsRouter.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/ShowInventory.h"
#include "game/inventory/WIPBlock.h"
#include "game/l10n/LocalizationManager.h"
#include "game/ui/SimpleObjectMove.h"

namespace {

using Paint = ItemWindowPaint;

// The variable moves the tutorial forward in steps. It is 0 until the create button is first
// pressed, when startProduction stores 1 and asks for popup 16. It becomes 2 when drawRecipeCells
// first finds a finished unit, with popup 17. Both steps test for the exact earlier value, so
// neither popup is requested again once the variable has moved on.
constexpr const char* kTutorialVariable = "food_tutorial_status";
constexpr int kCreatePopup = 16;
constexpr int kFinishedPopup = 17;
constexpr float kSlotFlashSeconds = 1.0f;
constexpr float kReceiptSeconds = 1.0f;

constexpr const char* kBuildingTabs = "Factory switches";
constexpr const char* kTitle = "ProductionSelect/ProdName";
constexpr const char* kRecipeList = "ProdSelectContent";
constexpr const char* kBlockList = "WIPContent";
constexpr const char* kCreateButton = "CreateButton";
constexpr const char* kCreateText = "CreateText";
constexpr const char* kTakeAllButton = "TakeAllButton";
constexpr const char* kTakeAllImage = "TakeAllButton/Image";
constexpr const char* kTakeAllText = "PickAllText";
constexpr const char* kBackground = "BackgroundImage";
constexpr const char* kRouterObject = "Windows";
constexpr const char* kFlyReceipt = "FlyReceipt";

// Where a building tab slides when it is the one shown, and where the others.
constexpr int kChosenBuildingX = -1185;
constexpr int kOtherBuildingX = -1150;
constexpr int kHalfAlpha = 128;
// A recipe cell's icon sits a little lower than an item cell's.
constexpr float kRecipeIconDrop = 8.0f;
// The blocks stand a little smaller than their template.
constexpr float kBlockScale = 0.96f;

// A receipt flies from the create button to its ingredient's slot.
struct Flight {
  // Both values are local x positions under the window. No height is kept per flight, since the
  // receipts start at y 0 and end at kReceiptToY.
  float fromX;
  int toX;
};
// flyReceipts indexes this table by ingredient slot, so it must have as many entries as
// IngredientsOf returns, in the same order.
constexpr std::array<Flight, 4> kReceiptFlights = {Flight{350.0f, -470}, Flight{370.0f, -178},
                                                   Flight{390.0f, 114}, Flight{410.0f, 406}};
constexpr int kReceiptToY = -785;
constexpr float kReceiptScale = 1.25f;

engine::Color Caption() {
  return Paint::Bytes(233, 235, 239);
}
engine::Color CountGrey() {
  return Paint::Bytes(204, 204, 204);
}
engine::Color Hidden() {
  return Paint::Bytes(255, 255, 255, 0);
}

// Hides an image or a text by its alpha (the scene keeps it active).
void Hide(engine::GameObject* object) {
  // Callers pass images and texts alike, so the tint and the text colour are both written with
  // alpha 0.
  Paint::Tint(object, Hidden());
  Paint::Write(object, Hidden());
}

using Ingredient = ProductionOrders::Ingredient;

// The length is fixed at four, and an unused slot keeps its place with an item below 1. Callers
// must therefore test slot.item first; in return, index k matches the scene object
// "RequireItemSlot" numbered k + 1.
std::array<Ingredient, 4> IngredientsOf(const DictTypes::Recipes& recipe) {
  return ProductionOrders::IngredientsOf(recipe);
}

// Throws when there is no event bus. startProduction therefore calls it after its commit, so that
// a missing bus cannot interrupt the storing of the order.
void RequestPopup(int popupId) {
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the production");
  G::O->EventsServer->Invoke(
      PopupEvent{.action = PopupEvent::Actions::Request, .popupID = popupId});
}

ObjectsGenerator& Factory() {
  // A missing factory is reported by exception, not by null. getProduced asks for it before
  // opening its transaction, so in that case no unit has been touched yet.
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the production");
  return *G::O->ObjectsGenerator;
}

// A worn row of an ingredient, as it was before the start took from it.
struct WornRow {
  int id = 0;
  int placement = 0;
  std::string count;
};

// Must run before the ingredients are removed, because a used-up row is gone afterwards and its
// placement can no longer be read. The values are copied out, so startProduction can compare them
// later with what is stored.
std::vector<WornRow> WornRowsOf(DataManager& metrics, int itemId) {
  std::vector<WornRow> worn;
  metrics.ForEachRow<MetricsTypes::Inventory>([&](const MetricsTypes::Inventory& row) {
    if (row.item_id == itemId && PlacementFollowUps::Dresses(row.placement))
      worn.push_back({row.id, row.placement, row.count});
  });
  return worn;
}

// An unstored inventory row of `count` pieces of the item, for a cell that
// only shows it.
MetricsTypes::Inventory ShownRow(int itemId, const std::string& count) {
  MetricsTypes::Inventory row;
  row.id = 0;
  row.item_id = itemId;
  row.count = count;
  row.placement = 0;
  return row;
}

void Shift(engine::GameObject* object, float dy) {
  if (!object) return;
  engine::Transform* t = object->transform();
  t->SetLocalPosition(t->localPosition() + engine::Vector3(0.0f, dy, 0.0f));
}

}  // namespace

// ---------------------------------------------------------------- the view

void ShowInventory::drawBuildingTabs(int chosenType) {
  engine::GameObject* tabs = FindInWindow(kBuildingTabs);
  if (!tabs) return;
  const auto buildings = InventoryRows::Metrics().GetTableData<MetricsTypes::Buildings>();
  const auto& children = tabs->transform()->children();
  // The first pass sets whether a tab can be pressed, the second which tab looks chosen. They are
  // separate because a tab whose type has no Buildings row is left alone here but still gets its
  // sprites and target position below.
  for (std::size_t i = children.size(); i-- > 0;) {
    auto* tab = children[i]->gameObject()->GetComponent<InventoryFilter>();
    if (!tab) continue;
    for (const auto& building : buildings) {
      if (building->id != tab->filterColore) continue;
      // A locked building's tab stays visible at half alpha and cannot be pressed. The tint and
      // the interactable flag are set together, so the look and the behaviour agree.
      const bool open = building->is_production_unlocked != 0;
      const engine::Color tint =
          open ? engine::Color::White() : Paint::Bytes(255, 255, 255, kHalfAlpha);
      Paint::Tint(tab->gameObject(), tint);
      Paint::Tint(tab->iconObject.get(), tint);
      if (auto* button = tab->GetComponent<engine::Button>()) button->SetInteractable(open);
    }
  }
  for (engine::Transform* child : children) {
    auto* tab = child->gameObject()->GetComponent<InventoryFilter>();
    if (!tab) continue;
    const bool chosen = tab->filterColore == chosenType;
    Paint::SetSprite(tab->gameObject(), chosen ? tab->selectedButton : tab->unselectedButton);
    Paint::SetSprite(tab->iconObject.get(), chosen ? tab->selectedIcon : tab->unselectedIcon);
    tab->targetX = chosen ? kChosenBuildingX : kOtherBuildingX;
  }
}

void ShowInventory::redrawFactoryItems(int factoryId, int bdId) {
  // A bdId of 0 means "keep the present location". startProduction relies on this when it redraws
  // with 0 after a press.
  if (bdId >= 1) locationId = bdId;
  world().log().Info("SEL " + std::to_string(factoryId));
  // The shop is drawn by another ShowInventory, the one on the shop window. This window switches
  // itself off and hands over, leaving its own productionId as it was. The other view receives
  // kShopBuilding and so draws itself instead of handing back.
  if (factoryId == kShopBuilding) {
    ItemWindowsRouter* router = ItemWindowsRouter::Of(gameObject()->parent());
    engine::GameObject* shop = router ? router->shopWindowObject() : nullptr;
    auto* view = shop ? shop->GetComponent<ShowInventory>() : nullptr;
    if (!view) {
      world().log().Info("redrawFactoryItems: no shop window");
      return;
    }
    gameObject()->SetActive(false);
    shop->SetActive(true);
    view->redrawShopTypes(kShopBuilding, bdId);
    view->redrawInventoryItems(0);
    Utils::adjustImageSize(view->FindInWindow(kBackground), world().Find(kRouterObject));
    view->doLocalize();
    return;
  }
  productionId = factoryId;
  // selectedItemTemper carries a choice across one redraw: startProduction and getProduced set it
  // just before calling here. It is read and cleared at once, so a later redraw does not pick up
  // an old recipe. A value of 0 lets drawRecipeCells fill in the building's first recipe through
  // the reference.
  int selection = selectedItemTemper < 0 ? 0 : selectedItemTemper;
  selectedItemTemper = 0;
  drawBuildingTabs(factoryId);

  const auto building = Dictionary().GetRowData<DictTypes::Buildings>(factoryId);
  if (engine::GameObject* title = FindInWindow(kTitle)) {
    bool named = false;
    const auto name = L10n().GetText<L10nTypes::Buildings>(building->name_text_id, named);
    Paint::Write(title, named ? *name : building->name);
    drawRecipeCells(factoryId, selection);
  }
  redrawProductionBlock();
  redrawInventoryItems(0);
  // The buttons start out grey, and showProductCreate repaints them for the chosen recipe. It must
  // therefore come last; with no selection, for a building without recipes, the grey stays.
  for (const char* path : {kTakeAllButton, kTakeAllImage, kCreateButton})
    Paint::Tint(FindInWindow(path), Paint::Grey());
  for (const char* path : {kTakeAllText, kCreateText})
    Paint::Write(FindInWindow(path), Paint::Grey());
  if (selection > 0) showProductCreate(selection, false);
}

void ShowInventory::drawRecipeCells(int factoryId, int& selection) {
  DataManager& metrics = InventoryRows::Metrics();
  PlayerData& player = Player();
  engine::GameObject* list = FindInWindow(kRecipeList);
  if (list) {
    // The child list is copied first, so removing cells cannot disturb the loop that walks it.
    const std::vector<engine::Transform*> shown = list->transform()->children();
    for (engine::Transform* cell : shown) Paint::Remove(cell->gameObject());
  }
  const auto finished = ProductionOrders(metrics).FinishedCounts(world().clock().now());
  for (const auto& entry : finished)
    world().log().Info("ADDING KEY " + std::to_string(entry.recipeId));
  const int level = player.getPlayerLevel();
  for (const auto& recipe : Dictionary().GetTableData<DictTypes::Recipes>()) {
    if (recipe->building != factoryId) continue;
    // A recipe with nothing finished has no entry in the list, so its count stays 0 and its icon
    // is drawn grey below.
    int count = 0;
    for (const auto& entry : finished)
      if (entry.recipeId == recipe->id) count = entry.count;
    const std::string countText = std::to_string(count);
    world().log().Info("REC DATA: " + std::to_string(recipe->id) +
                       " ==== " + std::to_string(recipe->building) + " == " + countText);
    // With no choice carried over, the building's first recipe in table order is taken. This
    // happens before the level test, so a recipe that is still locked can be the one shown.
    if (selection == 0) selection = recipe->id;

    const MetricsTypes::Inventory shown = ShownRow(recipe->item_result, countText);
    engine::GameObject* made = Factory().GenerateItemObject(0, &shown, false, true);
    auto* cell = made ? made->GetComponent<DragHandler>() : nullptr;
    if (!cell) continue;
    if (list) made->transform()->SetParent(list->transform(), false);
    made->SetTag("Untagged");
    cell->countLimiter = 0.0f;
    cell->isDraggable = false;
    cell->recipeID = recipe->id;
    cell->scrollContent = list;
    cell->isProductionSelector = true;
    made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::GameObject* bar = cell->durabiltyCurrent.get())
      if (engine::GameObject* holder = bar->parent()) holder->SetActive(false);
    Shift(cell->itemImage.get(), -kRecipeIconDrop);

    if (count > 0) {
      cell->setCount(static_cast<float>(count), false, true);
      // The variable is raised before the popup is requested, so when several recipes have
      // finished units, the later cells of this loop already read 2 and ask for nothing.
      if (metrics.GetVariable(kTutorialVariable).number == 1) {
        metrics.SetVariable(kTutorialVariable, 2);
        RequestPopup(kFinishedPopup);
      }
    } else {
      Paint::Tint(cell->itemImage.get(), Paint::Grey());
    }
    // The required level itself is enough: for a recipe of level 5, a player at level 4 gets the
    // badge and the lock, a player at level 5 does not. The grey tint is applied again here
    // because a finished count above would have left the icon in colour.
    if (level < recipe->player_level) {
      if (engine::GameObject* badge = cell->levelBlock.get()) badge->SetActive(true);
      Paint::Write(cell->levelValue.get(), std::to_string(recipe->player_level));
      cell->isRecipeLocked = true;
      Paint::Tint(cell->itemImage.get(), Paint::Grey());
    }
    // One short ingredient clears the mark: with 3 pieces needed and 2 held, the check image is
    // hidden. Empty slots are passed over, so they cannot make a recipe unavailable.
    bool available = true;
    for (const Ingredient& slot : IngredientsOf(*recipe))
      if (slot.item >= 1 && player.checkAvailableItems(slot.item) < slot.number) available = false;
    if (engine::GameObject* check = cell->checkImage.get()) check->SetActive(available);
  }
}

// itemId is a recipe id, compared with the cells' recipeID. The method changes no stock; it paints
// the ingredients and the buttons and stores selectedProductionItem, which startProduction later
// uses as the recipe to make. With isAvailableToGet true the take-all button is lit without asking
// ProductionOrders.
void ShowInventory::showProductCreate(int itemId, bool isAvailableToGet) {
  world().log().Info("DRAWING PRODUCT CREATE " + std::to_string(itemId));
  if (engine::GameObject* list = FindInWindow(kRecipeList)) {
    for (engine::Transform* child : list->transform()->children()) {
      auto* cell = child->gameObject()->GetComponent<DragHandler>();
      if (cell && cell->itemGlow) cell->itemGlow->SetActive(cell->recipeID == itemId);
    }
  }
  selectedProductionItem = itemId;
  const auto recipe = Dictionary().GetRowData<DictTypes::Recipes>(itemId);
  const auto ingredients = IngredientsOf(*recipe);
  const std::int64_t now = world().clock().now();
  PlayerData& player = Player();
  bool anyShort = false;
  for (std::size_t k = 0; k < ingredients.size(); ++k) {
    const Ingredient& slot = ingredients[k];
    const std::string name = "RequireItemSlot" + std::to_string(k + 1);
    engine::GameObject* needed = FindInWindow(name + "/CountNeeded");
    engine::GameObject* image = FindInWindow(name + "/ItemImage");
    // A plus sign stands in front of its ingredient, so the first slot has none and Plus1 belongs
    // to RequireItemSlot2. Hiding an empty slot hides its plus as well.
    engine::GameObject* plus =
        k >= 1 ? FindInWindow("RequiredItems/Plus" + std::to_string(k)) : nullptr;
    if (slot.item >= 1) {
      const std::string number = std::to_string(slot.number);
      Paint::Write(needed, CountGrey(), &number);
      const auto item = Dictionary().GetRowData<DictTypes::Equipment>(slot.item);
      if (auto sprite = world().resources().Load<engine::Sprite>("Equipment/" + item->pic))
        Paint::SetSprite(image, sprite);
      Paint::Tint(image, engine::Color::White());
      Paint::Tint(plus, engine::Color::White());
      // A slot is short when the difference is above zero: 3 needed and 2 held gives 1, while 3
      // and 3 gives 0 and is enough. The result only colours the create button; startProduction
      // counts the stock again before it takes anything.
      anyShort = anyShort || static_cast<double>(slot.number) -
                                     static_cast<double>(player.checkAvailableItems(slot.item)) >
                                 0.0;
    } else {
      Hide(needed);
      Hide(image);
      Hide(plus);
    }
    Hide(FindInWindow(name + "/CountFrame"));
    Hide(FindInWindow(name + "/CountFrame/CountItem"));
  }
  const bool takeable =
      isAvailableToGet || ProductionOrders(InventoryRows::Metrics()).AnyFinished(now);
  const engine::Color takeTint = takeable ? engine::Color::White() : Paint::Grey();
  Paint::Tint(FindInWindow(kTakeAllButton), takeTint);
  Paint::Tint(FindInWindow(kTakeAllImage), takeTint);
  Paint::Write(FindInWindow(kTakeAllText), takeable ? Caption() : Paint::Grey());
  Paint::Tint(FindInWindow(kCreateButton), anyShort ? Paint::Grey() : engine::Color::White());
  Paint::Write(FindInWindow(kCreateText), anyShort ? Paint::Grey() : Caption());
}

// ---------------------------------------------------------------- the buttons

void ShowInventory::startProduction() {
  DataManager& metrics = InventoryRows::Metrics();
  const std::int64_t now = world().clock().now();
  PlayerData& player = Player();
  bool firstPress = false;
  bool started = false;
  std::array<bool, 4> missing{};
  std::vector<WornRow> worn;
  std::shared_ptr<DictTypes::Recipes> recipe;
  int unitId = 0;
  {
    // The tutorial step, the removal of ingredients and the new production row are written under
    // one transaction, with the commit after all of them. Painting, popups and sounds wait until
    // it has closed.
    DataTransaction transaction(metrics);
    // The first press counts for the tutorial even when no recipe is chosen or the start is
    // refused, because the commit below is reached in those cases too.
    if (metrics.GetVariable(kTutorialVariable).number == 0) {
      metrics.SetVariable(kTutorialVariable, 1);
      firstPress = true;
    }
    if (selectedProductionItem >= 1) {
      selectedItemTemper = selectedProductionItem;
      recipe = Dictionary().GetRowData<DictTypes::Recipes>(selectedProductionItem);
    }
    const int level = recipe ? player.getPlayerLevel() : 0;
    if (recipe && level < recipe->player_level) {
      world().log().Info("PRODUCTION REFUSED: recipe " + std::to_string(recipe->id) +
                         " is made from level " + std::to_string(recipe->player_level) +
                         ", the player is at level " + std::to_string(level));
      // Dropping the recipe is what carries the refusal onward: the ingredient block is skipped,
      // and after the commit the method returns without a redraw. The remembered choice is cleared
      // too, so that it does not reach a later redraw.
      recipe.reset();
      selectedItemTemper = 0;
    }
    if (recipe) {
      const auto ingredients = IngredientsOf(*recipe);
      bool anyMissing = false;
      for (std::size_t k = 0; k < ingredients.size(); ++k) {
        const Ingredient& slot = ingredients[k];
        if (slot.item < 1) continue;
        // All slots are checked before anything is removed, so a refusal leaves the stock whole.
        // The result is kept per slot for the red marks: if the second ingredient needs 5 and 3
        // are held, missing[1] is set and RequireItemSlot2 turns red.
        missing[k] = static_cast<double>(slot.number) -
                         static_cast<double>(player.checkAvailableItems(slot.item)) >
                     0.0;
        anyMissing = anyMissing || missing[k];
      }
      if (!anyMissing) {
        for (const Ingredient& slot : ingredients) {
          if (slot.item < 1 || slot.number < 1) continue;
          // The worn rows are noted before the removal on the next line, which may delete them or
          // lower their counts. Taken afterwards, the list would have nothing to compare with.
          for (WornRow& row : WornRowsOf(metrics, slot.item)) worn.push_back(row);
          player.removeInventoryItem(slot.item, static_cast<float>(slot.number));
        }
        unitId = ProductionOrders(metrics).Queue(*recipe, locationId, now)->id;
        started = true;
      }
    }
    transaction.Commit();
  }
  if (firstPress) RequestPopup(kCreatePopup);
  if (!recipe) return;
  if (!started) {
    for (std::size_t k = 0; k < missing.size(); ++k) {
      // Four entries are logged, with 0 for a slot that is not missing: if just the second is
      // short, the log reads 0, 2, 0, 0.
      world().log().Info("MISSED SLOT " + std::to_string(missing[k] ? k + 1 : 0));
      if (missing[k])
        Paint::Tint(FindInWindow("RequireItemSlot" + std::to_string(k + 1)),
                    Paint::Bytes(255, 0, 0));
    }
    // The red is put on the slot object itself, while showProductCreate repaints its children. The
    // redraw at the end of this method thus leaves the mark for returnSlotColor to clear after a
    // second.
    Invoke("returnSlotColor", kSlotFlashSeconds);
  } else {
    flyReceipts(*recipe);
    world().log().Info("PRODUCTION START = " + std::to_string(unitId));
    bool refreshPlayer = false;
    // Compares the noted rows with the store. A row that is gone gets the follow-up for its
    // placement; a row whose count text differs only sets a flag, so the player's data is
    // refreshed once after the loop however many rows changed.
    for (const WornRow& row : worn) {
      bool stored = false;
      auto storedRow = metrics.GetRowData<MetricsTypes::Inventory>(row.id, stored);
      if (!stored) {
        PlacementFollowUps::Deleted(row.placement, this);
      } else if (storedRow->count != row.count) {
        refreshPlayer = true;
      }
    }
    if (refreshPlayer) {
      player.UpdatePlayerData();
      PlacementFollowUps::Status("Profile");
      PlacementFollowUps::RefreshStats(this);
    }
    redrawProductionBlock();
    redrawInventoryItems(CurrentFilterType);
    if (G::O && G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("friture");
  }
  // Runs after a start and after a shortage alike. selectedItemTemper still holds the recipe, so
  // the redraw chooses the same one again, now against the changed stock.
  redrawFactoryItems(productionId, 0);
}

// The receipts are for show only: startProduction has already taken the ingredients, and the cells
// come from unstored rows with id 0. They share one tag and a single delayed killFlyItems call,
// whose delay equals the flight's smoothTime of one second.
void ShowInventory::flyReceipts(const DictTypes::Recipes& recipe) {
  const auto ingredients = IngredientsOf(recipe);
  for (std::size_t k = 0; k < ingredients.size(); ++k) {
    const Ingredient& slot = ingredients[k];
    // The same test guards the removal in startProduction, so a receipt flies just for the slots
    // from which pieces were taken.
    if (slot.item < 1 || slot.number < 1) continue;
    const MetricsTypes::Inventory shown = ShownRow(slot.item, std::to_string(slot.number));
    engine::GameObject* receipt = Factory().GenerateItemObject(0, &shown, false, false);
    if (!receipt) continue;
    receipt->transform()->SetParent(transform(), false);
    receipt->SetTag(kFlyReceipt);
    if (auto* cell = receipt->GetComponent<DragHandler>()) cell->isDraggable = false;
    receipt->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The second ingredient, for example, starts at (370, 0) and heads for (-178, -785) while
    // growing to 1.25 times its size.
    receipt->transform()->SetLocalPosition({kReceiptFlights[k].fromX, 0.0f, 0.0f});
    auto* flight = receipt->AddComponent<SimpleObjectMove>();
    flight->targetLocalX = kReceiptFlights[k].toX;
    flight->targetLocalY = kReceiptToY;
    flight->smoothTime = 1.0f;
    flight->targetLocalScaleX = kReceiptScale;
    flight->targetLocalScaleY = kReceiptScale;
  }
  Invoke("killFlyItems", kReceiptSeconds);
}

void ShowInventory::getProduced() {
  DataManager& metrics = InventoryRows::Metrics();
  const std::int64_t now = world().clock().now();
  ObjectsGenerator& factory = Factory();
  PlayerData& player = Player();
  {
    DataTransaction transaction(metrics);
    for (const auto& unit : ProductionOrders(metrics).Takeable(now)) {
      // With no free backpack slot a unit can still be taken if the player already holds that
      // item. Otherwise it stays in production for a later press. The loop goes on instead of
      // stopping, because a later unit may be of an item that is held.
      if (player.getPlayerEquipment().backpackSlotsFree <= 0 &&
          player.checkAvailableItems(unit->item_id) <= 0)
        continue;
      factory.AddInventoryItem(unit->item_id, "1", false);
      // The production row goes in the same transaction that adds the item. Left in place, the
      // unit could be taken a second time.
      metrics.DeleteRowData<MetricsTypes::Production>(unit->id);
    }
    transaction.Commit();
  }
  // Passing false makes showProductCreate ask ProductionOrders again, now that the taken units are
  // deleted, so the take-all button turns grey when nothing is left. The choice is also put in
  // selectedItemTemper for redrawFactoryItems below.
  if (selectedProductionItem > 0) {
    selectedItemTemper = selectedProductionItem;
    showProductCreate(selectedProductionItem, false);
  }
  redrawInventoryItems(CurrentFilterType);
  redrawProductionBlock();
  redrawFactoryItems(productionId, locationId);
}

// ---------------------------------------------------------------- work in progress

void ShowInventory::redrawProductionBlock() {
  engine::GameObject* list = FindInWindow(kBlockList);
  if (!list) return;
  const std::vector<engine::Transform*> shown = list->transform()->children();
  for (std::size_t i = shown.size(); i-- > 0;) Paint::Remove(shown[i]->gameObject());
  const auto groups =
      ProductionOrders(InventoryRows::Metrics()).Running(locationId, world().clock().now());
  for (const ProductionProcessed& group : groups)
    world().log().Info("ADDING KEY " + std::to_string(group.recipe_id));
  for (const ProductionProcessed& group : groups) {
    world().log().Info("FOUND " + std::to_string(group.recipe_id) + " = " +
                       std::to_string(group.count));
    // Tested inside the loop, so the warning appears only when there is a block to draw. The old
    // blocks have been removed by then, and the list stays empty.
    if (!WIPPrefab) {
      world().log().Warning("redrawProductionBlock: the window has no WIPPrefab");
      return;
    }
    engine::GameObject* made = world().Instantiate(*WIPPrefab, list);
    made->transform()->SetLocalRotation(engine::IdentityRotation());
    made->transform()->SetLocalScale({kBlockScale, kBlockScale, kBlockScale});
    auto* block = made->GetComponent<WIPBlock>();
    if (!block) {
      world().log().Error("redrawProductionBlock: WIPPrefab has no WIPBlock");
      // The object just made is destroyed so that no blank block stays in the list. The method
      // then stops, since the remaining groups would use the same prefab.
      world().Destroy(made);
      return;
    }
    block->recipeId = group.recipe_id;
    block->recipeDictId = group.recipe_id;
    block->locationId = group.building_id;
    block->productionCountCurrent = group.count;
    block->timeStart = group.date_start;
    block->timeEnd = group.date_end;
    block->timeCurrent = world().clock().now();
    // UpdateData comes last, after the recipe, the count and the times are filled in; called
    // earlier it would work from the block's unset fields.
    block->UpdateData();
  }
}
