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
#include "game/audio/SimpleAudioManager.h"
#include "game/base/ProductionOrders.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/ItemWindowsRouter.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/ShowInventory.h"

namespace {

using Paint = ItemWindowPaint;

constexpr const char* kTutorialVariable = "food_tutorial_status";
constexpr int kCreatePopup = 16;
constexpr int kFinishedPopup = 17;
constexpr float kSlotFlashSeconds = 1.0f;

// One ingredient slot of a recipe: the item (below 1: none) and the pieces one unit uses.
struct Ingredient {
  int item = 0;
  int number = 0;
};

std::array<Ingredient, 4> IngredientsOf(const DictTypes::Recipes& recipe) {
  return {Ingredient{recipe.item_1, recipe.item_1_number},
          Ingredient{recipe.item_2, recipe.item_2_number},
          Ingredient{recipe.item_3, recipe.item_3_number},
          Ingredient{recipe.item_4, recipe.item_4_number}};
}

void RequestPopup(int popupId) {
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the production");
  G::O->EventsServer->Invoke(
      PopupEvent{.action = PopupEvent::Actions::Request, .popupID = popupId});
}

// A worn row of an ingredient, as it was before the start took from it.
struct WornRow {
  int id = 0;
  int placement = 0;
  std::string count;
};

std::vector<WornRow> WornRowsOf(DataManager& metrics, int itemId) {
  std::vector<WornRow> worn;
  metrics.ForEachRow<MetricsTypes::Inventory>([&](const MetricsTypes::Inventory& row) {
    if (row.item_id == itemId && PlacementFollowUps::Dresses(row.placement))
      worn.push_back({row.id, row.placement, row.count});
  });
  return worn;
}

}  // namespace

void ShowInventory::redrawFactoryItems(int factoryId, int bdId) {
  if (bdId >= 1) locationId = bdId;
  world().log().Info("SEL " + std::to_string(factoryId));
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
    return;
  }
  productionId = factoryId;
  int selection = selectedItemTemper < 0 ? 0 : selectedItemTemper;
  selectedItemTemper = 0;

  DataManager& metrics = InventoryRows::Metrics();
  const std::int64_t now = world().clock().now();
  const auto finished = ProductionOrders(metrics).FinishedCounts(now);
  for (const auto& recipe : Dictionary().GetTableData<DictTypes::Recipes>()) {
    if (recipe->building != factoryId) continue;
    int count = 0;
    for (const auto& entry : finished)
      if (entry.recipeId == recipe->id) count = entry.count;
    world().log().Info("REC DATA: " + std::to_string(recipe->id) + " ==== " +
                       std::to_string(recipe->building) + " == " + std::to_string(count));
    if (selection == 0) selection = recipe->id;
    if (count > 0 && metrics.GetVariable(kTutorialVariable).number == 1) {
      metrics.SetVariable(kTutorialVariable, 2);
      RequestPopup(kFinishedPopup);
    }
  }
  redrawProductionBlock();
  redrawInventoryItems(0);
  if (selection > 0) showProductCreate(selection, false);
}

void ShowInventory::showProductCreate(int itemId, bool isAvailableToGet) {
  world().log().Info("DRAWING PRODUCT CREATE " + std::to_string(itemId));
  selectedProductionItem = itemId;
  (void)isAvailableToGet;
}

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
    DataTransaction transaction(metrics);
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
      recipe.reset();
      selectedItemTemper = 0;
    }
    if (recipe) {
      const auto ingredients = IngredientsOf(*recipe);
      bool anyMissing = false;
      for (std::size_t k = 0; k < ingredients.size(); ++k) {
        const Ingredient& slot = ingredients[k];
        if (slot.item < 1) continue;
        missing[k] = static_cast<double>(slot.number) -
                         static_cast<double>(player.checkAvailableItems(slot.item)) >
                     0.0;
        anyMissing = anyMissing || missing[k];
      }
      if (!anyMissing) {
        for (const Ingredient& slot : ingredients) {
          if (slot.item < 1 || slot.number < 1) continue;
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
      world().log().Info("MISSED SLOT " + std::to_string(missing[k] ? k + 1 : 0));
      if (missing[k])
        Paint::Tint(FindInWindow("RequireItemSlot" + std::to_string(k + 1)),
                    Paint::Bytes(255, 0, 0));
    }
    Invoke("returnSlotColor", kSlotFlashSeconds);
  } else {
    world().log().Info("PRODUCTION START = " + std::to_string(unitId));
    bool refreshPlayer = false;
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
  redrawFactoryItems(productionId, 0);
}

void ShowInventory::getProduced() {
  DataManager& metrics = InventoryRows::Metrics();
  const std::int64_t now = world().clock().now();
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the production");
  PlayerData& player = Player();
  {
    DataTransaction transaction(metrics);
    for (const auto& unit : ProductionOrders(metrics).Takeable(now)) {
      if (player.getPlayerEquipment().backpackSlotsFree <= 0 &&
          player.checkAvailableItems(unit->item_id) <= 0)
        continue;
      G::O->ObjectsGenerator->AddInventoryItem(unit->item_id, "1", false);
      metrics.DeleteRowData<MetricsTypes::Production>(unit->id);
    }
    transaction.Commit();
  }
  if (selectedProductionItem > 0) {
    selectedItemTemper = selectedProductionItem;
    showProductCreate(selectedProductionItem, false);
  }
  redrawInventoryItems(CurrentFilterType);
  redrawProductionBlock();
  redrawFactoryItems(productionId, locationId);
}

void ShowInventory::redrawProductionBlock() {
  if (!FindInWindow("WIPContent")) return;
  const std::int64_t now = world().clock().now();
  for (const ProductionProcessed& group :
       ProductionOrders(InventoryRows::Metrics()).Running(locationId, now))
    world().log().Info("FOUND " + std::to_string(group.recipe_id) + " = " +
                       std::to_string(group.count));
}
