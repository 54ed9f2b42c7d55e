#pragma once

// WindowProcessor: the window router on the root object "Windows" of a level
// scene. It holds the level's fixed windows (set by the scene) and says
// whether one that blocks play is open (CheckOpened). At its start it
// measures its canvas half a second later (a canvas 2730 wide or less shows
// the inventory, the loot panel and the production view at 0.75) and listens,
// in this order, to searches, zones, the player's happenings, the restarts
// (which it leaves alone), bridges and status changes:
// - a search's window: the small loot window, or the loot panel when the
//   backpack lacks room for the loot; the player's own former body (on layer
//   8) gives the belongings back at once, each worn one into its old slot
//   when that is still empty, or nothing when they do not fit;
// - a building's zone: its metrics row made or unlocked, then the shop
//   (building 6) or the production view;
// - a level gained: the level-up window; a death: the game-over window, with
//   an interstitial asked of the ad agent on every second death;
// - every bridge event to the bridge restore window; a raid gate refused for
//   lack of food or energy: the leave-base warning.
// It also makes the floating "+ N" of an eaten item (a ConsumeAnimUpdate).
//
// A window field the scene leaves unset is logged and skipped. The item
// windows read the finger and the building windows through ItemWindowsRouter,
// a seam of the inventory, which stands below the router; the story's zones
// reach the characters' tasks window through CharTasksRouter, the player's
// state the blocking test through BlockingWindows, and the item cells the
// consume popup through ConsumeAnimations.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/characters/BlockingWindows.h"
#include "game/characters/HudWindows.h"
#include "game/core/MegaBehavior.h"
#include "game/events/BridgeEvent.h"
#include "game/events/GameOverEvent.h"
#include "game/events/HeroEvent.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/events/ZoneEvent.h"
#include "game/inventory/ConsumeAnimations.h"
#include "game/inventory/ItemWindowsRouter.h"
#include "game/story/CharTasksRouter.h"

class WindowProcessor : public MegaBehavior,
                        public BlockingWindows,
                        public ConsumeAnimations,
                        public ItemWindowsRouter,
                        public CharTasksRouter,
                        public HudWindows {
 public:
  // The fixed windows of the level, scene objects under "Windows". A window
  // is open while its object is active.
  engine::Ref<engine::GameObject> inventoryWindow;
  engine::Ref<engine::GameObject> pickupSmallWindow;
  engine::Ref<engine::GameObject> pickupFullWindow;
  engine::Ref<engine::GameObject> productionWindow;
  engine::Ref<engine::GameObject> charTasksWindow;
  engine::Ref<engine::GameObject> shopWindow;
  // The router never opens it.
  engine::Ref<engine::GameObject> chapterWindow;
  engine::Ref<engine::GameObject> gameoverWindow;
  engine::Ref<engine::GameObject> dailyRewardWindow;
  engine::Ref<engine::GameObject> levelUpWindow;
  engine::Ref<engine::GameObject> specialWindow;
  engine::Ref<engine::GameObject> researchWindow;
  engine::Ref<engine::GameObject> settingsWindow;
  // The floating plus-amount popup of a consumed item.
  std::shared_ptr<engine::Template> consumeAnimPrefab;
  // The bridge restore window (RestoreBridge) and the leave-base warning (LeavingBase).
  engine::Ref<engine::GameObject> BridgeRestoreWindow;
  engine::Ref<engine::GameObject> LeaveBaseWarningWindow;
  // Used by the finger hints of other windows.
  engine::Ref<engine::GameObject> TutorialFinger;
  // Camera of the inventory window's item preview.
  engine::Ref<engine::GameObject> PreviewCamera;
  // Width of the canvas until it is measured.
  float canvasWidth = 2732;
  // The layer of the player's former body, and the widest canvas that
  // shows the big windows smaller.
  static constexpr int kFormerBodyLayer = 8;
  static constexpr float kNarrowCanvas = 2730.0f;
  static constexpr float kNarrowScale = 0.75f;
  // Whether the start measures the canvas and scales the big windows. A
  // scene whose windows are laid out on the screen's own size turns it off.
  bool measureCanvas = true;
  // The shop views opened, as (shop id, building type id), in order.
  std::vector<std::pair<int, int>> shopWindowsAsked;

  // True while the production, shop, inventory, characters' task, daily
  // reward, level-up, game-over or special-offer window is active. The
  // research, settings, loot, bridge and leave-base windows do not block.
  bool CheckOpened() const override;
  engine::GameObject* inventoryWindowObject() const override { return inventoryWindow.get(); }

  // GetLevel: the level-up window; Died: the game-over window.
  void OnHeroEvent(HeroEvent& ev);
  // Stops the firing ("AttackUp"), counts the death, would ask for an
  // interstitial advert on every second one, and shows the game-over window.
  void showGameOverWindow();

  // Logs the offer, switches the special-offer window on and hands it the
  // three offered items, the time left, the old and the new price and the
  // offer's id (SpecialWindowController::SetSpec). Without one it only logs.
  virtual void ShowSpecialWindow(int obj1, int obj2, int obj3, std::chrono::seconds timeSpan,
                                 double oldPrice, double newPrice, int specOfferId);
  // Switches the daily rewards window on, which then sets itself up; one
  // already open is left as it is.
  virtual void showDailyRewardWindow();
  // The floating "+ N" of an eaten item (N its influence_common) at the
  // world point (x, y, 0), with the food picture for colour type 31 and the
  // health picture otherwise, under the router's object. An item the
  // dictionary lacks, or no popup template, logs and shows nothing.
  void showConsumeAnimation(int item_id, float x, float y) override;
  // Shows the characters' tasks window ("TaskCharWin"), which makes its
  // panel for the character.
  void showCharTasksWindow(const std::string& charName) override;
  // A building's zone (point type 1, reached): the shop opens for building 6;
  // any other building's production view only logs for now. A zone or
  // building the dictionary does not hold logs its id and opens nothing.
  void OnZoneEvent(ZoneEvent& ev);
  // Opens the shop of building `shopId`, of building type `buildingTypeId`
  // (logged; kept in shopWindowsAsked unless the id is 0 or less, which
  // opens nothing): the building's metrics row is made (built and unlocked)
  // or unlocked first, then the window is switched on and draws the shop.
  virtual void showShopWindow(int shopId, int buildingTypeId);
  // Opens the production view of building `buildingId`, of production type
  // `buildingTypeId`, the same way: nothing for an id of 0 or less; the
  // building's row made or unlocked; the window switched on and drawn.
  // Without a production window in the scene it logs and opens nothing.
  virtual void showProductionWindow(int buildingId, int buildingTypeId);
  // Switches the research window on (without one it logs).
  void showResearchWindow();

  // A search: its start tells the player when the backpack lacks room; its
  // window opens the small loot window when the backpack has room for every
  // record (money and items the player holds need none), else the loot panel
  // of "PickupFull", or gives the player's own former body back; its end is
  // logged.
  void OnSearchCorpseEvent(SearchCorpseEvent& ev);
  // Restarts are the player character's business.
  void OnGameOverEvent(GameOverEvent& ev);
  // The canvas's width (kept in canvasWidth) and the windows' scale for it.
  void checkCanvasSize();
  // The buttons' click.
  void ButtonClickSound();

  // Listeners (with OnHeroEvent): every bridge event goes to the bridge
  // restore window; a raid gate refused for lack of food or energy shows the
  // leave-base warning.
  void ShowRestoreWin(BridgeEvent& ev);
  void StatusUpdateListner(UpdateStatusEvent& ev);

  // Level gains that came while the level-up window was open: after each
  // LevelUpEvent the window opens again while any is left, so no raise is lost.
  int pendingLevelUps = 0;
  // Switches the level-up window on, or counts the gain while it is open.
  void showLevelUpWindow();
  // Shows the level-up window as it is (no gain counted); logs when the
  // scene has none.
  void ShowLevelUpWindow();
  // Listener: a raise confirmed.
  void OnLevelUpEvent(LevelUpEvent& ev);
  // The HUD's settings button.
  void showSettingsWindow();

  engine::GameObject* fingerObject() const override { return TutorialFinger.get(); }
  engine::GameObject* productionWindowObject() const override { return productionWindow.get(); }
  engine::GameObject* shopWindowObject() const override { return shopWindow.get(); }

 protected:
  // Listens to the zones the player reaches, the bridges and the raid gates' refusals.
  void Start() override;
  void OnDestroy() override;

 private:
  // The building's metrics row, made or unlocked.
  void UnlockBuilding(int buildingId);
  // "need_bigger_backpack" with the worn backpack's picture, for 3 seconds.
  void SmallBackpackInfo();
  // The player's former body gives its belongings back (or keeps them all).
  void ReturnFormerBelongings(
      SearchCorpseEvent& ev,
      const std::vector<std::shared_ptr<MetricsTypes::Inventory>>& belongings);
  void LogLoot(const char* title, const SearchCorpseEvent& ev);
};
