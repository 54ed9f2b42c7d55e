#pragma once

// BaseCharacterManager: the component on every living thing of a level (the
// player's body, enemies, friendlies, animals, arachnids, ghosts, bosses), on
// every breakable chest and on every choppable tree. It holds hit points,
// combat tuning, identity and loot; each frame it detects death and carries
// out what death means for that kind of thing; it shows the floating damage
// and experience numbers and the blood; and it runs the small timed routines
// of a character (freeze, animal panic, animation de-synchronisation, chest
// countdown, tree fall, delayed popup).
//
// Damage: whoever hits lowers `hp` and then calls ShowDamage, which only
// carries the side effects. Death is found by the victim's own HPCheck in its
// next frame, never by the hitter, and only once (`isActive` goes false).
//
// Chests and trees are characters with `isChest`. A chest is ready (tag
// "Enemy"), broken by the player (HPCheck opens it: tag "DeadEnemyWithLoot"),
// searched empty (ResetChest: tag "Chest", closed, a countdown on its label)
// and ready again when the countdown ends. Its ChestsOpenTime row (id
// `characterID`) keeps the time it is full again and the prize waiting in it,
// so the countdown survives a reload of the scene. A tree falls once, yields
// its prize and goes after its search.
//
// The animation events of the character clips (MeleeAttackDamage,
// MeleeAttackEnded, FootstepNoise, Died, Throwing, HighlightBody) reach the
// operations of the same names; the overrides of the derived managers run.
//
// The derived managers (CharacterManager, PlayerManager) set `player` and
// `gameManager` and override the virtual operations; the base never creates
// characters.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextLabel3D.h"
#include "game/characters/LevelController.h"
#include "game/core/MegaBehavior.h"
#include "game/data/MetricsTypes.h"
#include "game/events/SearchCorpseEvent.h"

class BaseCharacterManager : public MegaBehavior {
 public:
  enum class EntityType {
    Human = 0,
    Animal = 1,
    AnglerWorm = 2,
    Arachnid = 3,
    Barrel = 4,
    Ghost = 5,
    BossMutant = 6,
    GiantWormBoss = 7
  };
  // Empty is never given to a chest.
  enum class ChestStatus { Opened = 0, Closed = 1, Empty = 2 };
  // Also the name of the chest's opening animation state.
  enum class ChestType { Wood = 0, Metal = 1, Safe = 2, Tree = 3 };

  using LootList = std::vector<std::shared_ptr<MetricsTypes::Inventory>>;

  // Tags with meaning here.
  static constexpr const char* kEnemyTag = "Enemy";
  static constexpr const char* kCharacterTag = "Character";
  static constexpr const char* kChestTag = "Chest";
  static constexpr const char* kDeadWithLootTag = "DeadEnemyWithLoot";
  static constexpr const char* kDeadTag = "DeadEnemy";
  // The bat: its own death and attack sounds.
  static constexpr int kBatTypeID = 33;

  BaseCharacterManager();

  // The player's body; set by the derived managers.
  engine::Ref<engine::GameObject> player;
  // Taken at creation; each may be absent.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::CapsuleCollider> coll;
  engine::Ref<engine::Rigidbody> rb;
  // Navigation target kept by the derived managers.
  engine::Vector3 destination{0.0f, 0.0f, 0.0f};
  EntityType entityType = EntityType::Human;
  bool isFreezed = false;
  float hp = 100;
  // Full hit points.
  float dictHP = 100;
  // The creature's EnemiesTypes row; for a chest, the Characters row of its map pin.
  int enemyTypeID = 0;
  // Degrees per second.
  float rotateSpeed = 200;
  // Alive and targetable; set at creation. Death detection runs only while true.
  bool isActive = false;
  // This character's melee hit on others.
  float attackDamage = 30;
  // The player's own swing.
  float meleeAttackDamage = 5;
  int weaponType = 0;
  bool isAttacking = false;
  // The floating number (carries a DamageIndicatorPositionUpdate) and the blood of a hit.
  std::shared_ptr<engine::Template> damagePrefab;
  std::shared_ptr<engine::Template> bloodPrefab;
  float attackDistance = 1.5f;
  float attackDistanceOffset = 0.2f;
  float weaponAttackDistance = 5;
  // A friendly's or a chest's key (0: none) of its CharactersPermanentHP or ChestsOpenTime row.
  int characterID = 0;
  int characterType = 0;
  // 1: on the player's side (hunts "Enemy"), 2: enemy (hunts "Character").
  int playerSide = 2;
  float characterAttackSpeed = 0;
  float visibility = 2;
  // Field of view as a cosine threshold.
  float characterFOV = -0.5f;
  // What a search of the body or chest yields.
  LootList lootDrop;
  // The player's dead body: items with their equipment placements.
  LootList lootDropWithPlacement;
  LootList lootDropWithPlacementForDorbesh;
  int moneyDrop = 0;
  float pistolFireDelay = 0.3f;
  float moveAfterShotDelay = 0.8f;
  float throwingForce = 8;
  float grenadeExplosionDistance = 2;
  // The agent's speed once there is one.
  float basicAgentSpeed = 3;
  float pursuitDistance = 5;
  // Action timer of the derived managers; panic resets it.
  float delay = 0;
  // Experience granted at death.
  int xp = 0;
  // Projectiles do no damage while set.
  bool isInvisible = false;
  std::string uniqueName;
  engine::Ref<engine::GameObject> guyWhoShotMeLast;
  engine::Ref<engine::GameObject> enemyToAttack;
  // The level controller; set by the derived managers.
  engine::Ref<LevelController> gameManager;
  // The marker over a friendly that is down.
  engine::Ref<engine::GameObject> lowHP;
  // This object is the player's dead body.
  bool isPlayer = false;
  // The player is held still by the level's staged scenes.
  bool examiningBody = false;
  // The list FindObjectsByTag fills and returns.
  std::vector<engine::Ref<engine::GameObject>> dummy;
  // A chest or a tree.
  bool isChest = false;
  int chestReloadTime = 30;
  // Equipment ids of the weapons that break the chest.
  std::vector<int> itemsWhichOpenChest;
  // Item ids a chest or tree yields.
  std::vector<int> chestPrizes;
  ChestStatus chestStatus = ChestStatus::Closed;
  ChestType chestType = ChestType::Wood;
  float distanceToSearchMod = 0;
  float highlightDistanceMod = 0;
  // Seconds left on the chest countdown.
  int chestCurrentTimer = 0;
  // The countdown display and its text.
  engine::Ref<engine::GameObject> chestTimer;
  engine::Ref<engine::TextLabel3D> chestTimerText;
  bool isAnimal = false;
  float panicDistance = 3;
  bool inPanicMode = false;
  // Cooldown of the player's hit sound.
  float lastDamageTimer = 0;

  // ---- virtual operations, in slot order
  // Once, at the end of creation.
  virtual void AdditionalTasks();
  // The per-frame operation: HPCheck.
  void Update() override;
  // Death detection.
  virtual void HPCheck();
  // Turns toward `target` (height included) at `rotateSpeed`, or fast with maxSpeed.
  virtual void RotateToTheEnemy(engine::Transform* target, bool maxSpeed);
  // Animation event: this character's melee hit lands.
  virtual void MeleeAttackDamage();
  virtual void MeleeAttackEnded();
  virtual void FootstepNoise();
  // Animation event: the body lies still; it stops colliding.
  virtual void Died();
  virtual void Throwing();

  // ---- hits and death
  // The side effects of a hit whose damage the hitter has already taken from
  // `hp`, and the floating number; with showExp the number is the experience
  // granted (no blood).
  void ShowDamage(float damage, bool showExp);
  void FreezeEnemy(float duration);
  // A friendly that is down stands up again with full hit points.
  void ReviveCharacter();
  // Tag "DeadEnemy", deactivated and destroyed.
  void DisableObject();
  // The body can be searched: tag "DeadEnemyWithLoot", outline on.
  void HighlightBody();
  // The end of a search of this object.
  void OnSearchCorpseEvent(SearchCorpseEvent& ev);
  void MeleeAttackStarted();
  void IdleStarted();

  // ---- chests and trees
  // The chest's state at level start, from its ChestsOpenTime row.
  void ChestInit();
  // Opens or closes a chest (the opening played backwards); a tree falls.
  void ChestOpenClose(bool open);
  // Refills and closes an emptied chest.
  void ResetChest();
  // Adds a random prize of `chestPrizes` to the loot and returns it; 0 (no
  // prize, logged) when the list is empty.
  int GenerateLootForChest();

  // ---- finders
  // The first character of the scene whose `characterType` is `type`.
  engine::GameObject* findCharacterByType(int type);
  // Id 0: the player's body; else the first character whose `characterID` is `id`.
  static engine::GameObject* findCharacterByID(engine::World& world, int id);
  // Clears `dummy`, fills it with the descendants of `obj` tagged `tag`
  // (depth first, each child before its own children) and returns it.
  std::vector<engine::Ref<engine::GameObject>>& FindObjectsByTag(engine::GameObject* obj,
                                                                 const std::string& tag);
  void GetChildObject(engine::Transform* parent, const std::string& tag);

  // ---- timed routines
  engine::Routine UnSyncAnimation();
  engine::Routine Freeze(float duration);
  engine::Routine AnimalPanicMode(float boostTime);
  engine::Routine ShowEventPopupViaTimer(int eventID, float time);
  engine::Routine MakeChoppedTree(float dropTime);
  engine::Routine ColliderRemover();
  engine::Routine UpdateChest();

  // The name of a chest type: its opening animation state.
  static const char* ChestStateName(ChestType type);

 protected:
  void Awake() override;

 private:
  // A template created under this object, `lift` above it, with no rotation
  // and its scale corrected for this object's.
  engine::GameObject* CreateAbove(const engine::Template& source, float lift);
  LevelController* Level() const;
  void KillCreature();
  void DropMoney();
  void StoreFriendlyHP();
  void AddLoot(int itemId);
  void SetCountdownShown(bool shown);
};
