#pragma once

// GameManager: the level controller, one per level scene, on the scene object
// tagged "GameManager". It holds the object templates and the distances that
// the characters, the player, the weapons and the searchable objects read,
// and the player it creates.
//
// So far it holds them as the scene builder sets them, and the search of the
// nearest body does nothing (`canExamineCorpse` stays false, so the player
// never asks for it): placing the player, the level manifest, the route
// spawning, the corpse search and the auras come with the level controller's
// own work.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/characters/LevelController.h"
#include "game/characters/PlayerManager.h"

namespace engine {
class ThirdPersonController;
}

class GameManager : public LevelController {
 public:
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

  // The player's search action. When objects tagged "Bridge" lie within
  // `highlightDistance` of the player's body, the last one found asks for its
  // materials (BridgeEvent IWantABridge with its BridgeManager's very list of
  // materials) and nothing else happens. The search of the bodies and chests
  // in reach comes with the corpse search; until then nothing else is searched.
  void ExamineNearestBody() override;
};
