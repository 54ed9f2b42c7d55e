#pragma once

// Odin: the in-level HUD, on the scene object "GUI Layer" of a level scene.
// It listens to the game's events and keeps its parts of the screen up to
// date:
// - the task block: the giver's portrait, the task text, the target icon and
//   the done tick slide in (to GUI scale x 560) when a task completes or a
//   popup with a task closes, and slide out (to GUI scale x -890) 3 or 4
//   seconds later; the tasks button comes back a second after that. The
//   counter shows the open tasks;
// - the enemy block: the name, face and health of the enemy hit last, for
//   five seconds after the last hit (the named routine kHideEnemyRoutine);
// - the ammunition block: shots left and clip capacity, on a red, orange or
//   green fill; hidden for weapons of gun type 1 and 2;
// - the quick-use buttons: the best food and the weakest medicine of the
//   backpack, eaten at a tap (useInventoryItem(31) and (32));
// - two info lines at most, each removing itself;
// - the finger that points at "UpgradeButton" after popup 24 closes;
// - the minimap: the player's arrow and the pins of enemies, chests, pinned,
//   loot and waypoint objects around it (OdinPins.cpp).
// It also hands out task prizes, asks for interstitial adverts after listed
// scenarios and popups, sends the player's statistics when a main scenario
// begins (and moves on to "ContinueGame" at the last one), and opens windows
// from its buttons.
//
// Before the first hero event the HUD is idle: no controller, a GUI scale of
// 0 (so a task refresh sets no slide) and no frame step. Every hero event
// repeats the game start. A missing part of the screen is skipped; a missing
// dictionary row or a bad `character_id` is logged and leaves that block as
// it was, so the raiser's later listeners still run.
//
// The characters ask for a pin rebuild, and windows below the HUD for the
// gold block, through the seams MapPins and HudGoldBlock; the HUD opens the
// router's windows through HudWindows and the scene loader through
// SceneLoading: every arrow points down.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/characters/HudGoldBlock.h"
#include "game/characters/MapPins.h"
#include "game/core/MegaBehavior.h"
#include "game/events/DressingEvent.h"
#include "game/events/EnemyHPEvent.h"
#include "game/events/HeroEvent.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/PrizeEvent.h"
#include "game/events/ScenarioEvent.h"
#include "game/events/TargetEvent.h"
#include "game/events/UpdateOdinEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/events/UseWeaponEvent.h"

namespace DictTypes {
class Targets;
}
namespace engine {
class Sprite;
class ThirdPersonController;
}  // namespace engine
class EventsServer;
class PinDataStore;

class Odin : public MegaBehavior, public MapPins, public HudGoldBlock {
 public:
  // The HUD's button that opens the tasks window.
  static constexpr const char* kTasksButton = "TasksButton";
  static constexpr const char* kHideEnemyRoutine = "hideEnemyBlock";
  static constexpr const char* kFingerState = "ButtonTapVer2";
  static constexpr const char* kUpgradeButton = "UpgradeButton";
  static constexpr const char* kPlayerArrow = "Player Arrow";
  static constexpr const char* kPinParent = "Enemy Dots";
  static constexpr const char* kPinTemplate = "PinObject";
  static constexpr int kFood = 31;
  static constexpr int kMedicine = 32;
  static constexpr int kUpgradePopup = 24;
  static constexpr float kMinimapDistance = 5.8f;
  static constexpr float kMinimapScale = 35.7f;

  engine::Ref<engine::GameObject> guiLayer;
  engine::Ref<engine::GameObject> taskBlock;
  engine::Ref<engine::GameObject> taskText;
  engine::Ref<engine::GameObject> taskCheckImage;
  engine::Ref<engine::GameObject> taskIcon;
  engine::Ref<engine::GameObject> taskAvatar;
  engine::Ref<engine::GameObject> taskButton;
  engine::Ref<engine::GameObject> taskCounter;
  engine::Ref<engine::GameObject> infoBlock;
  std::shared_ptr<engine::Template> infoPrefab;
  // Where the task block slides to; 0: no slide.
  float taskBlockXto = 0.0f;
  engine::Ref<engine::GameObject> weaponDurabilityFill;
  engine::Ref<engine::GameObject> enemyBlock;
  engine::Ref<engine::GameObject> enemyTitle;
  engine::Ref<engine::GameObject> enemyBar;
  engine::Ref<engine::GameObject> enemyFace;
  engine::Vector3 buttonVelocity{0.0f, 0.0f, 0.0f};
  float smoothTime = 0.3f;
  std::shared_ptr<engine::Sprite> emptyFood;
  std::shared_ptr<engine::Sprite> emptyHeal;
  std::shared_ptr<engine::Sprite> taskOrd;
  std::shared_ptr<engine::Sprite> taskDone;
  engine::Ref<engine::GameObject> foodButton;
  engine::Ref<engine::GameObject> healButton;
  engine::Ref<engine::GameObject> ammoBlock;
  // The gold balance block: hidden until gold is unlocked, switched on by
  // whoever unlocks it (a speed-up or a sleep the player cannot pay for).
  engine::Ref<engine::GameObject> goldBlock;
  engine::Ref<engine::GameObject> clipValue;
  engine::Ref<engine::GameObject> ammoValue;
  float guiScaleValue = 0.0f;
  engine::Ref<engine::GameObject> fingerObj;
  engine::Ref<engine::ThirdPersonController> cc;
  bool isGameStarted = false;
  std::vector<int> adScenario;
  std::vector<int> adPopup;

  // The minimap: the arrow in its centre, half its width in world units,
  // its pixels per world unit before the GUI scale, and the pinned objects
  // of the last rebuild.
  engine::Ref<engine::GameObject> playerArrow;
  float minimapDistance = kMinimapDistance;
  float minimapScale = kMinimapScale;
  std::vector<engine::Ref<engine::GameObject>> PinnedItems;
  std::vector<engine::Ref<PinDataStore>> LootItems;
  std::vector<engine::Ref<engine::GameObject>> WaypointItems;
  std::vector<engine::Ref<engine::GameObject>> EnemyItems;

  engine::GameObject* goldBlockObject() const override { return goldBlock.get(); }

  Odin();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- listeners
  void onDressingEvent(DressingEvent& ev);
  void OnGameStarted(HeroEvent& ev);
  void UpdatePinnedObjectsListener(UpdateOdinEvent& ev);
  void updateTaskPopup(PopupEvent& ev);
  void PopupStatusListner(PopupEvent& ev);
  void UpdateTasksOnTarget(TargetEvent& ev);
  void showEnemyHP(EnemyHPEvent& ev);
  void onUseWeaponEvent(UseWeaponEvent& ev);
  void OnUpdateStatusEvent(UpdateStatusEvent& ev);
  // Received: the prizes in order (items into the backpack, money,
  // experience), then "Inventory", "Profile" and the balances are announced.
  void GivePrizeListener(PrizeEvent& ev);
  void showInfoBlock(InfoShowEvent& ev);
  void adScenarioListener(ScenarioEvent& ev);
  void adPopupListener(PopupEvent& ev);

  // The task block from a scenario's target, its portrait from the task's
  // sender; no listener calls it.
  void updateTask(ScenarioEvent& ev);

  // ---- buttons (each window button does nothing without "Windows")
  // Makes the tasks window under "Windows" and opens it; the window goes
  // when it has closed.
  void showTasksWindow();
  void showProductionWindow();
  void showShoppingWindow();
  // Not while on a raid.
  void showResearchWindow();
  void showSettingsWindow();
  void showGameOverWindow();
  // The no-money window under "Windows" in mode 1 (money) or 3 (golden shop).
  void moneyBarClick();
  void goldBarClick();
  // Eats the best food (31) or the weakest medicine (any other colour type)
  // of the backpack: one piece less, the row gone with its last piece.
  void useInventoryItem(int coloreType);
  void showTask();
  void hideTask();
  void showTaskButton();
  void hideTaskButton();
  void dressingEvent();
  // Delayed steps, scheduled by name; a later call never cancels an earlier one.
  void setMaxClip();
  void fingerClick();
  void fingerHide();

  // ---- minimap (OdinPins.cpp)
  // Rebuilds the four pin lists and places a pin for each.
  void UpdatePinnedObjects() override;
  // Creates the pin of `target` (placed from the next call on) or places it.
  void placePin(engine::GameObject* target, const std::string& TagName,
                const std::string& TagFolder);

 private:
  // Registers (or removes) the listeners, in their order.
  void Listen(EventsServer& bus, bool add);
  void WeaponBlock();
  void QuickUseRefresh();
  int OpenTaskCount() const;
  void ShowTaskCount();
  // Fills the block from a dictionary row and slides it in, with hideTask
  // after `hideAfter` seconds.
  void FillTask(DictTypes::Targets& row, const std::string& portrait, bool equipmentIcons,
                float hideAfter);
  void SlideIn();
  void SetTaskLook(bool done);
  void ShowInterstitial();
  void MoveTaskBlock(float deltaTime);
  void PinsFrameStep();
  // The rebuild's icon of a living enemy or chest.
  std::string EnemyIcon(const engine::GameObject& enemy, int enemyTypeID, bool isChest) const;
  engine::Routine HideEnemyBlock();
  engine::Vector3 FingerHome() const;

  bool listening_ = false;
};
