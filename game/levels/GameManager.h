#pragma once

// GameManager: the level controller, one per level scene, on the scene object
// tagged "GameManager". It holds the object templates and the distances that
// the characters, the player, the weapons and the searchable objects read.
//
// At its start step it sets the level up, in this order: it creates the
// player and puts it at the start zone the story names, listens to the
// route events, applies the level manifest (loot, animals, routes), refreshes
// the waypoint auras, raises the deferred routes, starts the corpse-search
// watcher, shows every building built or ruined, and listens to the search,
// hero, target and status events. Each step stands alone: a data error or a
// missing template logs one line naming the step (or the manifest row) and
// skips only that, so no level lacks its listeners. After that it is passive
// but for the bat-wings check once a frame.
//
// Routes: every RouteEvent Began reads its route row and starts one spawn
// routine of this controller, which creates the route's characters one after
// another at the route's start waypoint, dresses them, rolls their loot and
// money, scales their health and hands them the route (GameManagerRoutes.cpp).
// A character made during a RouteEvent's delivery misses that delivery: the
// bus hands an event to the listeners it had when the event was raised.
//
// Every draw comes from the World's Random, in the order the steps run.
//
// Not built yet, and doing nothing: the waypoint auras, the corpse-search
// watcher, the corpse search and the target listener (`canExamineCorpse`
// stays false); the restoration of the player's dead body.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/characters/BaseEventData.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/EventData.h"
#include "game/characters/LevelController.h"
#include "game/characters/PlayerManager.h"
#include "game/events/HeroEvent.h"
#include "game/events/RouteEvent.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/events/TargetEvent.h"
#include "game/events/UpdateStatusEvent.h"

namespace engine {
class ThirdPersonController;
}

class GameManager : public LevelController {
 public:
  // The route parameters handed to a spawned character, and the route as read from its row.
  using EventData = ::EventData;
  using BaseEventData = ::BaseEventData;

  // One character to create.
  struct CharData {
    int hp = 0;
    float speed = 0;
    int attack = 0;
    int hat = 0;
    int armor = 0;
    int rightHandWeapon = 0;
    int backpack = 0;
    int mask = 0;
    std::string characterModel;
    int spawnPoint = 0;
  };

  // The holder of the building models, the spawn areas of loot and animals,
  // the HUD's object, the sleep window's resource path, the bat type and its reach.
  static constexpr const char* kBuildingsTag = "Buildings";
  static constexpr const char* kResourcePoints = "ResourcePoints";
  static constexpr const char* kGuiLayer = "GUI Layer";
  static constexpr const char* kSleepWindow = "SleepWindow";
  static constexpr const char* kBatWings = "bat_wings";
  static constexpr float kBatDistance = 12.0f;

  // Holder whose children are the character templates, named after Characters.pic.
  engine::Ref<engine::GameObject> charactersList;
  // Holder whose children are the loot object templates, named after Equipment.pic.
  engine::Ref<engine::GameObject> resourcesList;
  // The player character.
  std::shared_ptr<engine::Template> player;
  // Templates the characters, weapons and searchable objects take from the controller.
  std::shared_ptr<engine::Template> bulletPrefab;
  std::shared_ptr<engine::Template> shotgunBulletPrefab;
  std::shared_ptr<engine::Template> slimeBulletPrefab;
  std::shared_ptr<engine::Template> arachnidBulletPrefab;
  std::shared_ptr<engine::Template> arachnidMuzzlePrefab;
  std::shared_ptr<engine::Template> muzzlePrefab;
  std::shared_ptr<engine::Template> grenadeExplosionHitPrefab;
  std::shared_ptr<engine::Template> grenadeExplosionPrefab;
  std::shared_ptr<engine::Template> barrelExplosionPrefab;
  std::shared_ptr<engine::Template> lowHPPrefab;
  std::shared_ptr<engine::Template> levelUpPrefab;
  std::shared_ptr<engine::Template> bulletShellPrefab;
  std::shared_ptr<engine::Template> collectableMoney;
  std::shared_ptr<engine::Template> chestTimer;
  std::shared_ptr<engine::Template> goreExplosionPrefab;
  std::shared_ptr<engine::Template> explosionWave;
  // The player once created.
  engine::Ref<engine::ThirdPersonController> playerController;
  engine::Ref<engine::GameObject> playerInstance;
  engine::Ref<engine::Animator> playerAnimator;
  engine::Ref<PlayerManager> playerManager;
  // The object tagged "Player" of the created player: the moving body.
  engine::Ref<engine::GameObject> playerInstanceMain;
  // Weapon of the character being spawned.
  int weaponType = 0;
  float weaponRateOfFire = 0;
  // Per-cent shares of spawned characters carrying three, two, one or no loot rows.
  float items3 = 20;
  float items2 = 20;
  float items1 = 30;
  float items0 = 30;
  // Loot rows of the last spawn.
  int itemsDrop = 0;
  float distanceToCorpseToExamine = 2;
  float distanceToEnemyToStopExamine = 5;
  float allyHealDistance = 2;
  float highlightDistance = 5;
  std::shared_ptr<engine::Template> waypointAuraPrefab;
  std::vector<engine::Ref<engine::GameObject>> waypointAuras;
  std::shared_ptr<engine::Template> zonePointAuraPrefab;
  // The last tagged equipment holder found.
  engine::Ref<engine::GameObject> dummy;
  // Seconds until the next bat-wings check.
  float batSoundTimer = 0;

  LevelTemplates CharacterTemplates() const override;

  // ---- set-up and placement
  // Creates the player from `player` and puts it at this scene's start zone
  // for the current main scenario (the last applying row wins); a row of
  // another scene asks the scene loader for that scene. Nothing without `player`.
  void InstantiatePlayer() override;
  // Applies the manifest rows of this scene: loot, animals, friendly then enemy routes.
  void GetLevelManifest();
  // One loot object of `itemID` at a random spawn area of "ResourcePoints".
  void GenerateCollectableItem(int itemID);
  // One animal of EnemiesTypes `itemID` at a random spawn area, patrolling `patrolCircle`.
  void GenerateAnimalOnLevel(int itemID, const std::string& patrolCircle);
  // Shows the built or the ruined model of every building of this scene.
  void UpdateBuildings();
  // The direct child named `name` of the object tagged "Buildings", active or not.
  engine::GameObject* FindObjectEvenIfHidden(const std::string& name) const;
  void OnGameStarted(HeroEvent& ev);
  void OnUpdateStatusEvent(UpdateStatusEvent& ev);
  // Opens a new sleep window under "GUI Layer".
  void ShowSleepWindow() override;
  // Plays "bat_wings" while an active bat is within 12 units of the player's body.
  void CheckAndSetBatFlyingSound();
  // The player's body loses all its hit points.
  void KillPlayer();
  // Restores the player's dead body from this controller's template. Not built yet:
  // does nothing.
  void CheckAndInstantiatePlayerDeadBody();

  // ---- the corpse search and the auras. Not built yet: do nothing.
  void UpdateWaypointAuras();
  engine::Routine CanExamineCorpse();
  void ExamineNearestBody() override;
  void OnSearchCorpseEvent(SearchCorpseEvent& ev);
  void OnTargetEvent(TargetEvent& ev);

  // ---- route spawning
  void OnRouteEvent(RouteEvent& ev);
  // The spawn routine of one route.
  engine::Routine GetEventFromBase(BaseEventData row);
  // Creates one character at its spawn waypoint; nullptr when the waypoint or the template
  // is missing.
  engine::GameObject* GenerateCharacter(const CharData& charData);
  // Shows the equipment piece `itemID` in the holder tagged `tag` of `character`.
  void GenerateItemType(engine::GameObject* character, const std::string& tag, int itemID);
  // Leaves in `dummy` the holder tagged `tag` under `obj` (the last found on the walk).
  void FindObjectWithTag(engine::GameObject* obj, const std::string& tag);
  void GetChildObject(engine::GameObject* parent, const std::string& tag);
  // Raises the routes stored in the metrics variables enemys_routes_id and friendly_routes_id.
  void StartDeferredEvents();
  // Waits, then raises friendly route 1.
  engine::Routine LateStart(float waitTime);

  // The loot-row count for a draw `r` from 1 to 100 with the shares of this controller.
  int LootCount(int r) const;
  // Spawn routines still running.
  int runningSpawns() const { return runningSpawns_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Runs one set-up step; an exception it throws is logged naming the step.
  template <class F>
  void Step(const char* name, F&& step);
  // This controller's scene name.
  std::string SceneName() const;
  // A random spawn position in a random child of "ResourcePoints"; false when there is none.
  bool SpawnPosition(engine::Vector3& position);
  void ApplyManifestRow(const DictTypes::OnLevelManifest& row);
  // The route data of a route event; false (logged) when its row cannot be read.
  bool RouteData(const RouteEvent& ev, BaseEventData& row);
  // Creates the index-th character of a route; false ends the route.
  bool SpawnOne(const BaseEventData& route, int typeID, int index);
  void RollLoot(CharacterManager& character, const DictTypes::EnemiesTypes& type);

  int runningSpawns_ = 0;
};
