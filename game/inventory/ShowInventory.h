#pragma once

// ShowInventory: the one component behind the item windows under "Windows":
// "InventoryWindow" (backpack, equipment slots, stats, a live view of the
// body and the Eat, Split and Delete buttons), "ShopWindow" (the shop list and
// its buy/sell button), "Production", "PickupFull" and "TaskCharWin". Each
// shows the backpack grid beside the second panel that makes its kind
// (`windowType`).
//
// A window opens when its object is switched on (the throw button, the
// router) and closes when it is switched off. Every opening draws it afresh
// from the metrics store: the backpack grid and its filter tabs, the worn
// items in the equipment slots, the capacity header, the stats and the
// captions; the inventory window also puts a preview camera on the player's
// body, which goes when the window closes.
//
// Each window works on its own objects: the paths it draws into are looked up
// among its own descendants (active ones only), and a redraw clears and fills
// only its own cells and slots, so a loot cell or another window's grid is
// never touched. "Windows" and "PlayerMain" are the only objects it looks up
// across the scene.
//
// Events: the window listens to UpdateStatusEvent and PopupEvent from its
// first opening for as long as it lives, also while it is closed. "Inventory"
// redraws the grid of an open window; "ProductionBlock" reaches only an open
// production window; the closing of popups 13, 16 and 17 points the
// tutorial finger at a button.
//
// Trades: a purchase takes the currency and adds the piece, a sale pays and
// deletes the row, each in one store transaction, so a killed process never
// keeps the money without the item or the item without the pay. A purchase of
// an article below its level, or the sale of a row that has changed since it
// was chosen, is refused with a log line and charges nothing.
//
// The operations the item cells and slots call are virtual, so a test can put
// a window that notes them in their place.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/characters/shopListItem.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/PopupEvent.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/LootSession.h"

namespace engine {
class ThirdPersonController;
}

class DataManager;
class DragHandler;
class LocalizationManager;
class PlayerData;

class ShowInventory : public MegaBehavior {
 public:
  // The shop's building type (productionId) and its article mark-up.
  static constexpr int kShopBuilding = 6;
  static constexpr int kPriceFactor = 3;
  // What the shop's action button does (shopCurrentAction).
  static constexpr int kNoAction = 0;
  static constexpr int kBuyAction = 1;
  static constexpr int kSellAction = 2;

  // Declared for the windows' data; no operation uses it.
  struct InventoryItemData {
    std::string count;
    int id = 0;
    int item_id = 0;
    int placement = 0;
  };

  ShowInventory();

  // ---- fields, in the order the windows' data declares them
  std::shared_ptr<engine::Template> itemPrefab;  // not read
  std::shared_ptr<engine::Template> slotPrefab;  // not read
  // Parent of the backpack cells; the active "Scroll View/Viewport/Content"
  // takes its place at every grid drawing.
  engine::Ref<engine::GameObject> invetoryContent;
  // The camera that shows the player's body in the window.
  std::shared_ptr<engine::Template> PreviewCamera;
  // A row of the production view's work in progress.
  std::shared_ptr<engine::Template> WIPPrefab;
  // The characters' tasks panel (a CharTasksPanel), and the one shown.
  std::shared_ptr<engine::Template> charTasksPrefab;
  engine::Ref<engine::GameObject> charTasksEl;
  // Icons of the shop's action button.
  std::shared_ptr<engine::Sprite> currencyGold;
  std::shared_ptr<engine::Sprite> currencyMoney;
  engine::Ref<engine::GameObject> profileBlock;  // not read
  // The selected cell (backpack or equipment slot), set by the cells; a
  // removed one counts as none.
  engine::Ref<engine::GameObject> selectedItem;
  // The drag highlight (SlotMover); hidden at every grid drawing.
  engine::Ref<engine::GameObject> slotMover;
  // Scratch: the cells cleared at the last grid drawing (or the receipts of killFlyItems).
  std::vector<engine::Ref<engine::GameObject>> inventoryItems;
  // The gold balance block, shown once gold is unlocked.
  engine::Ref<engine::GameObject> goldBlock;
  // The preview camera made from PreviewCamera, or none.
  engine::Ref<engine::GameObject> pCam;
  // The controller of the player's body.
  engine::Ref<engine::ThirdPersonController> cc;
  // The loot records of the loot panel.
  std::array<std::shared_ptr<MetricsTypes::Inventory>, 3> dropItems{};
  // Parent of the loot panel's three cells.
  engine::Ref<engine::GameObject> itemsContent;
  // The search the loot panel serves.
  SearchCorpseEvent evDataStore;
  // "inventory", "production", "shop", "pickup" or "tasks".
  std::string windowType = "inventory";
  // Building type of the production view (6: the shop), and of the shop.
  int productionId = 1;
  int shopId = 2;
  // The building (metrics Buildings row) whose production or shop is shown.
  int locationId = 1;
  // Shop filter last drawn.
  int lastFilterType = 0;
  int selectedProductionItem = 0;
  // Equipment id of the chosen article, and Inventory row id chosen for sale.
  int selectedShopItem = 0;
  int selectedSellItem = 0;
  int selectedItemTemper = 0;
  // kNoAction, kBuyAction or kSellAction.
  int shopCurrentAction = kNoAction;
  // Backpack filter last drawn.
  int CurrentFilterType = 0;
  // The stats shown: attack, speed × 10, accuracy, health.
  std::array<int, 4> stuffStats{};
  // Scratch: the slots found at the last drawing or highlighting.
  std::vector<engine::Ref<engine::GameObject>> SlotItems;
  std::shared_ptr<engine::Sprite> INVEMPTY;       // not read
  std::shared_ptr<engine::Sprite> STATARROWUP;    // not read
  std::shared_ptr<engine::Sprite> STATARROWDOWN;  // not read
  // Marker over the equipment slot of the weapon in hand.
  engine::Ref<engine::GameObject> weaponSelector;
  // True until the window has been drawn since it was made or last closed.
  bool isScriptDisabled = true;

  // ---- lifecycle
  // The first opening starts both listeners; every opening draws the window.
  void OnEnable() override;
  // isScriptDisabled again, and the preview camera goes; an open loot panel
  // closes as closePickup does.
  void OnDisable() override;

  // ---- the frame of every window
  // Rebuilds the backpack grid with a filter (0 every item; f an item whose
  // place type or colour type is f, place types above 10 only under 3) and
  // fills the equipment slots; rows beyond the capacity stay undrawn.
  virtual void redrawInventoryItems(int filterType);
  // "<backpack>    <color=#E1B155>used</color>/total".
  virtual void updateInventoryHeader();
  // The stats block; with isInitial false the arrows compare with the values
  // shown before and the stats that `fitItemId` changes pulse.
  virtual void updateStuffStats(int value1, int value2, int value3, int value4, bool isInitial,
                                int fitItemId);
  // Lights the slots of a place type; 0 or below clears them and draws the current stats.
  virtual void highlightSlot(int slotType);
  // The Eat button lights up for food and medicine and greys out again.
  virtual void itemSelected(int item_id);
  virtual void itemUnselected();
  void doLocalize();
  void OnUpdateStatusEvent(UpdateStatusEvent& ev);
  void PopupStatusListner(PopupEvent& ev);
  // The tutorial finger's tap and its end, 3 and 4 s after a popup closed.
  void fingerClick();
  void fingerHide();
  // The currency bars: the no-money window for money (1) or the golden shop (3).
  void moneyBarClick();
  void goldBarClick();
  // The characters' tasks panel of one character.
  void showCharTask(const std::string& charName);
  // Clean-up steps of the production view.
  void returnSlotColor();
  void killFlyItems();
  void OnButtonAnimation();
  // The two balances as text, a point before the last three digits ("1234.567").
  void setFinancialState(int valueM, int valueG);

  // ---- item actions of the inventory window, on the selected cell
  // One piece of food or medicine eaten; "ConsumeItem" for any selected cell.
  void eatSelectedItem();
  // Half of a stack (rounded up) into the first free backpack cell, as a new row.
  void splitSelectedItem();
  // The selected stored row thrown away (not one of strength type 5).
  void deleteSelectedItem();

  // ---- production view (ShowInventoryProduction.cpp)
  // The view of building type `factoryId` (6: the shop) at location `bdId`
  // (below 1: locationId stays): the recipe to select again or the
  // building's first, and the tutorial's step at the first finished unit.
  virtual void redrawFactoryItems(int factoryId, int bdId);
  // Recipe `itemId` in the detail panel.
  virtual void showProductCreate(int itemId, bool isAvailableToGet);
  // The create button: queues one unit of the selected recipe at locationId,
  // its ingredients taken at once, all in one store transaction. A recipe
  // above the player's level, or one with an ingredient short, is refused
  // and nothing is taken or queued.
  void startProduction();
  // The take-all button: every unit past its end that fits into the
  // backpack, each one piece of its product, in one store transaction.
  void getProduced();
  // The work-in-progress blocks of locationId: one WIPBlock from WIPPrefab
  // per recipe with units still running there.
  void redrawProductionBlock();

  // ---- loot panel of the "PickupFull" window (ShowInventoryPickup.cpp)
  // Opens the panel on a ShowWindow search whose loot needs more backpack
  // room than there is: the loot in three cells, the top view of the body.
  // An open panel first ends its running search with its leftovers.
  void pickupItems(SearchCorpseEvent evData);
  // Takes what fits, in one store transaction: money, items the player holds
  // (they stack), new items while the grid has empty cells (the store's free
  // count less the loot staged there); a stored row dragged into the panel
  // goes back unchanged. The rest stays offered. The panel closes 0.5 s
  // later, unless it has closed or opened again meanwhile.
  void pickAll();
  // Closes an open panel, in one store transaction with its EndSearch: the
  // stored rows left in the loot cells are removed and become leftovers,
  // staged loot is stored (in an equipment slot with that slot's
  // placement), the rest is left.
  void closePickup();
  // The panel's records and where each is now (read from the cells first).
  const LootSession& lootSession();
  // DressingEvent with status true (the follow-up of loot put on at the close).
  void dressingEvent();

  // ---- shop view
  // The shop (factoryId 6) with its list and the backpack, or the production
  // view of another building type.
  void redrawShopTypes(int factoryId, int bdId);
  // The shop list under a filter: ordinary articles sorted by level, then the
  // premium ones larger; the first ordinary one is chosen 0.5 s later.
  void redrawShopItems(int filterType);
  engine::GameObject* genShopButton(const shopListItem& element);
  static int SortByLevel(const shopListItem& p1, const shopListItem& p2);
  // Chooses an article to buy, or a backpack row to sell.
  virtual void selectShopItem(int itemId);
  void setSelectedItemShop();
  virtual void selectSellItem(int itemId, int itemMetricsId);
  // Clears both choices and greys the action button.
  virtual void switchOffButtons();
  void returnMoneyColor();
  // The action button: sells, buys or does nothing.
  void sellBuyItem();
  void buyItem();
  void sellItem();

  // What a row of that count sells for at that price: count × price, up to
  // the next whole coin, worked out on the count's decimal text.
  static long long SalePrice(std::string_view count, int price);

  // The active descendant of this window whose path ends with `path`
  // ("Inventory/Eat"); none when there is none.
  engine::GameObject* FindInWindow(std::string_view path) const;

 private:
  // The services the windows work with; each throws without its service.
  static PlayerData& Player();
  static DataManager& Dictionary();
  static LocalizationManager& L10n();

  void Listen();
  // The building tabs: unlocked ones lit and pressable, `chosenType` chosen.
  void drawBuildingTabs(int chosenType);
  // The recipe cells of a building type; `selection` becomes the first
  // recipe when it is 0.
  void drawRecipeCells(int factoryId, int& selection);
  // The ingredients a start took fly from the create button to their slots.
  void flyReceipts(const DictTypes::Recipes& recipe);
  void DrawFrontCamera();
  void DrawCurrentStats();
  // The selected cell, when it is still there.
  DragHandler* SelectedCell() const;
  // Every active descendant of this window carrying the tag.
  std::vector<engine::GameObject*> TaggedInWindow(std::string_view tag) const;
  // The shop's articles in list order, before filtering.
  std::vector<shopListItem> ShopEntries();
  // The lowest player_level of the Shop rows that list the item (none: 0 rows list it).
  bool LowestListedLevel(int itemId, int& level);
  void PaintSellButton(bool lit, const std::string& labelKey, const std::string& price);
  void GlowShopCells(int itemId);
  bool ReadyToSell(int& price, std::shared_ptr<MetricsTypes::Inventory>& row);

  // The panel's cells: where each record lies now, read from its cell, and
  // the stored rows dragged into the loot cells.
  void SyncLoot();
  // The session's cells after a grid drawing: staged loot into the grid and
  // the equipment slots (loot that lost its cell back to a free loot place,
  // else aside), then the three loot cells.
  void DrawLoot();
  void DrawLootPlaces();
  // Whether the stored row is held by the panel (not drawn in the grid).
  bool InPanel(int rowId) const;
  void PlaceTopCamera();

  LootSession loot_;
  bool listening_ = false;
  // The item of the row chosen for sale: row ids are reused, so a sale checks it.
  int sellItemId_ = 0;
};
