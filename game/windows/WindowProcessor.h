#pragma once

// WindowProcessor: the window router on the root object "Windows" of a level
// scene. It holds the level's fixed windows (set by the scene) and says
// whether one that blocks play is open; the scene loader calls the two
// operations below on arrival. A building's zone opens its shop (the
// production view comes with the production work); the player's death shows
// the game-over window. The rest of opening the windows comes with the
// router's own work.
//
// The item windows read the finger and the building windows through
// ItemWindowsRouter, a seam of the inventory, which stands below the router;
// the story's zones reach the characters' tasks window through CharTasksRouter.
//
// The game-over window is for now the bare object "GameOverWindow" under
// "Windows": shown, it stays open (CheckOpened() is true, so blows that still
// land on the dead body take no health) until the level is loaded again. Its
// buttons and their GameOverEvent come with the window.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/characters/BlockingWindows.h"
#include "game/core/MegaBehavior.h"
#include "game/events/BridgeEvent.h"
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
                        public CharTasksRouter {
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

  // Shows the special-offer window with the three offered items, the time
  // left, the old and the new price and the offer's id.
  virtual void ShowSpecialWindow(int obj1, int obj2, int obj3, std::chrono::seconds timeSpan,
                                 double oldPrice, double newPrice, int specOfferId);
  // Opens no window: the daily rewards window opens itself from its own scene object.
  virtual void showDailyRewardWindow();
  // The floating plus-amount popup of an eaten item at a screen point; for
  // now it only logs what it would show.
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
  // Listener: at ShowWindow the small loot window when the backpack has room
  // for every record (money and items the player holds need none), else the
  // loot panel of "PickupFull".
  void OnSearchCorpseEvent(SearchCorpseEvent& ev);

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
};
