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
// The search (GameManagerSearch.cpp): twice a second a watcher outlines the
// bridges and searchable objects near the player's body, revives a fallen
// friend with a medical item, and tells the action button whether to attack
// or search. A press in search mode asks for the bridge window beside a
// bridge, otherwise starts the search of the nearest object in reach, kneels
// the player (or stands it to read a note) and holds the controls; each end
// of a search gives them back after its delay. Every overlapping wait gives
// them back when it ends.
//
// The waypoint auras (GameManagerAuras.cpp) are rebuilt at set-up and on every
// target event: the markers on the waypoints of the open zones, targets and
// level events; completed barrier zones lose their collider, and the friends
// of a route named by a level event of an open target turn hostile. A row
// the rebuild or the search cannot read is logged and skipped.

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
#include "game/data/MetricsTypes.h"
#include "game/events/HeroEvent.h"
#include "game/events/RouteEvent.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/events/TargetEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/levels/TaggedComponents.h"

namespace engine {
class ThirdPersonController;
struct Ray;
}  // namespace engine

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
  // Restores the player's dead body recorded for this scene, a copy of this
  // controller's player template (PlayerManager's restoration).
  void CheckAndInstantiatePlayerDeadBody();

  // ---- the corpse search and the auras
  // The bone a body is searched at, the medical item that revives a friend,
  // the object the completion of target 26 shows, and the states of the pose.
  static constexpr const char* kHips = "mixamorig:Hips";
  static constexpr int kMedicalItem = 16;
  static constexpr int kParticlesTarget = 26;
  static constexpr const char* kParticles = "Particles-if-active";
  static constexpr const char* kSitState = "Sit Before Inspect";
  static constexpr const char* kUpState = "Up After Inspect";
  static constexpr const char* kFreeState = "Free Movement Melee";
  // Seconds between two watcher passes, and of a cross-fade of the pose.
  static constexpr float kWatchInterval = 0.5f;
  static constexpr float kPoseFade = 0.3f;

  // How far a searchable object is, as the watcher and the search measure it.
  struct Reach {
    // Where it is searched: its direct child "mixamorig:Hips", else the object.
    engine::Vector3 point{0.0f, 0.0f, 0.0f};
    // The straight distance from the player's body to that point.
    float distance = 0;
    // The highlight distance with the object's own modifier.
    float outlineReach = 0;
    // The distance with the object's search modifiers; in reach below
    // distanceToCorpseToExamine.
    float searchDistance = 0;
  };
  Reach Measure(const engine::GameObject& object, const engine::Vector3& from) const;

  // Rebuilds the auras (see above).
  void UpdateWaypointAuras();
  // The watcher: one pass every half second for the life of the level.
  engine::Routine CanExamineCorpse();
  // One pass of the watcher.
  void ExaminePass();
  void ExamineNearestBody() override;
  // The ends of a search give the controls back.
  void OnSearchCorpseEvent(SearchCorpseEvent& ev);
  void OnTargetEvent(TargetEvent& ev);
  // After `delay` seconds: the controller moves again, the body is no longer
  // examining and falls under physics again. Started by name; several may run.
  engine::Routine WaitForDelay(float delay);
  // Rebuilds the auras every 9 seconds for ever; nothing starts it.
  engine::Routine GenerateRandomAura();
  // Tap-to-search, which nothing calls: a tap (or "Fire1") casts a ray from
  // the main camera; a dead enemy with loot within 1.5 of its hips is searched.
  void DetectScreenTouches();
  void ExamineBody(const engine::Ray& ray);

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
  // The loot-row count for a draw `r` from 1 to 100 with the given per-cent shares of
  // three, two and one rows (the rest of 100 gives none).
  static int LootBand(int r, float share3, float share2, float share1);
  // Spawn routines still running.
  int runningSpawns() const { return runningSpawns_; }
  // What this level has brought in so far: the routes begun, the characters
  // their routines made and the animals placed.
  int routesBegan() const { return routesBegan_; }
  int spawnedByRoutes() const { return spawnedByRoutes_; }
  int animalsPlaced() const { return animalsPlaced_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The search of `object` by its components; false when it has none of them.
  bool RaiseSearch(engine::GameObject& object);
  // Kneels the player facing `point` (or, for a note, stands it unturned) and
  // holds the controls.
  void HoldForSearch(const engine::GameObject& object, const engine::Vector3& point);
  // Locks and disables the controller, sets `examiningBody` and stops the body,
  // making it kinematic when asked.
  void HoldPlayer(bool kinematic);
  void Face(const engine::Vector3& point);
  void KeepHeadingOnly();
  void FadePlayer(const char* state);
  // Revives the fallen friends near `from`.
  void ReviveNear(const engine::Vector3& from);
  // One aura of `prefab` at `waypoint`, which is marked.
  void PlaceAura(const std::shared_ptr<engine::Template>& prefab, engine::GameObject& waypoint,
                 int waypointID, std::vector<int>& marked);
  void ApplyZone(int zoneID, std::vector<int>& marked);
  void ApplyOpenTarget(const MetricsTypes::Targets& open, std::vector<int>& marked);

  // Objects of one tag, gathered afresh by each pass.
  std::vector<engine::GameObject*> tagged_;
  // The components a watcher pass reads on the friends, bridges, searchable
  // objects and enemies, kept from pass to pass.
  TaggedComponents friends_;
  TaggedComponents bridges_;
  TaggedComponents searchables_;
  TaggedComponents enemies_;
  // The waypoints of the last rebuild's auras, as logged.
  std::string auraNames_;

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
  int routesBegan_ = 0;
  int spawnedByRoutes_ = 0;
  int animalsPlaced_ = 0;
};
