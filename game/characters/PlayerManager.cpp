/*
 * Turns the stats and worn equipment from PlayerData into the player body's speeds, damage and
 * visible models, and turns attack input into swings, shots and throws. An aim picks and faces a
 * target, AttackManager chooses the attack from the weapon class and what stands near, and
 * animation events land the melee blow, launch the throw and end the attack. These stages share
 * enemyToAttack, the isAttacking and swingOrThrow_ flags and two timers, which EndAttack clears
 * together. The event listeners are attached by a delayed set-up, after the tagged player and its
 * controller have been looked up.
 */
#include "game/characters/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/World.h"
#include "engine/flocking/FlockScare.h"
#include "engine/flocking/LandingSpotController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/BlockingWindows.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/characters/PlayerData.h"
#include "game/characters/ThrowingHandler.h"
#include "game/characters/WaypointManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/events/EnemyHPEvent.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/events/UseWeaponEvent.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesToRadians = kPi / 180.0f;

// What a swing or shot starts, and how long the next attack waits for its end.
constexpr float kSwingTimer = 10.0f;
// An upper bound rather than the length of the reload: the timer counts down in Update unless
// EndAttack zeroes it first.
constexpr float kReloadTimer = 50.0f;
// A throw puts this into both timers. The second one keeps Update from releasing the controller
// while the clip plays; EndAttack zeroes both.
constexpr float kThrowTimer = 99.0f;
constexpr float kCrossFade = 0.1f;
// The all-around hit: this many objects tagged "Enemy" this near.
constexpr int kAllAroundCount = 3;
constexpr float kAllAroundDistance = 1.5f;
// The gun-butt rays: from this high, this long, this far apart sideways.
constexpr float kGunButtHeight = 0.8f;
constexpr float kGunButtReach = 1.0f;
constexpr float kGunButtSpread = 0.5f;
// A shot: the pause before it leaves, its step per frame, its life, where it aims.
constexpr float kShotLead = 0.2f;
constexpr float kShotStep = 1.5f;
constexpr float kShotLife = 3.0f;
constexpr float kShotAim = 3.0f;
constexpr float kMuzzleLead = 0.2f;
// A melee blow: facing when the offset along the facing exceeds this; from
// behind when the target faces away by more than this cosine, which makes it stronger.
constexpr float kFacingBlow = 0.5f;
// A cosine of 0.8 is an angle of about 37 degrees, so the target must look away from the player to
// within that angle.
constexpr float kFromBehind = 0.8f;
constexpr float kBehindMultiplier = 1.3f;
// The update aim turns this many times faster than the tap aim.
constexpr float kHeldAimBoost = 3.0f;
// The tap aim is done once a frame turns it by less than this.
constexpr float kTurnDoneDegrees = 1.0f;
constexpr float kThrowDrop = 0.5f;
constexpr float kGasDamage = 10.0f;
constexpr float kLevelUpPause = 5.5f;
// How far below a bed's point the ground is looked for: the point may be the
// middle of its volume, above the floor.
constexpr float kBedGroundReach = 5.0f;

// The weapon class and kind of a gun_type; none for a value outside the table.
struct WeaponKind {
  const char* weaponClass;
  const char* weapon;
};
// The table starts at gun_type 1, so 4 reads kinds[3], the rifle. The table is static, so the
// returned pointer stays valid after the call.
const WeaponKind* KindOf(int gunType) {
  static const WeaponKind kinds[] = {
      {"melee", "knife"},     {"melee", "axe"},      {"ranged", "pistol"}, {"ranged", "rifle"},
      {"ranged", "throwing"}, {"ranged", "grenade"}, {"ranged", "shotgun"}};
  return gunType >= 1 && gunType <= 7 ? &kinds[gunType - 1] : nullptr;
}

// A zero vector comes back as zero instead of being divided by its length. FireBullet relies on
// this to notice that it has no direction.
engine::Vector3 Unit(const engine::Vector3& v) {
  const float length = glm::length(v);
  return length > 0.0f ? v / length : engine::Vector3(0.0f);
}

// Without the global object or its settings, the distance comes from a default-constructed
// Settings.
float RunDistance() {
  const Settings* settings = G::O ? G::O->Settings.get() : nullptr;
  return settings ? settings->runDistanceToEnemy : Settings().runDistanceToEnemy;
}

void SetAnimatorBool(engine::Animator* animator, const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void Raise(const UpdateStatusEvent& ev) {
  if (EventsServer* bus = character_services::Bus()) {
    // Listeners take the event by non-const reference, so a copy goes out and the caller's event
    // stays as it was.
    UpdateStatusEvent copy = ev;
    bus->Invoke(copy);
  }
}

// The model name of the item at a placement: its Equipment pic, none for an empty one.
std::string PicOf(const std::shared_ptr<itemRowData>& item) {
  // The empty name matches no named model in SetActiveItem, so taking an item off hides its model
  // by the same path that shows a new one.
  return item ? item->dict.pic : std::string();
}

}  // namespace

// ---- creation and the set-up

void PlayerManager::AdditionalTasks() {
  // Bare hands hold until the delayed set-up runs UpdatePlayerEquipment, so an early attack
  // already has a valid class and kind.
  currentWeaponClass = "melee";
  currentWeapon = "hands";
  player = gameObject();
  gameManager = LevelController::Of(world());
  playerStatusGUI = VitalsPanel::Of(world());
  if (gameManager) {
    const LevelTemplates templates = gameManager->CharacterTemplates();
    bulletPrefab = templates.bulletPrefab;
    muzzlePrefab = templates.muzzlePrefab;
    bulletShellPrefab = templates.bulletShellPrefab;
  }
  // Without this the first distance step would be measured from whatever lastPosition held, and
  // could wear the boots at once.
  lastPosition = transform()->position();
  StartRoutine(DelayedSetUp(kSetUpDelay));
}

engine::Routine PlayerManager::DelayedSetUp(float seconds) {
  co_await engine::Wait(seconds);
  EventsServer* bus = character_services::Bus();
  // A dummy stops here: it listens for corpse searches but gets no speeds, no equipment and no gas
  // check.
  if (isDummy) {
    if (bus) bus->AddListener(this, &BaseCharacterManager::OnSearchCorpseEvent);
    co_return;
  }
  player = world().FindWithTag(kPlayerTag);
  leftHandCollider = world().FindWithTag(kPunchColliderTag);
  playerController = player ? player->GetComponent<engine::ThirdPersonController>() : nullptr;
  // Comes before the two defaults are copied, so they hold the speeds of the current stats, not
  // those the controller was created with.
  SetSpeedsFromStats();
  if (playerController) {
    playerDefaultFreeWalkSpeed = playerController->freeWalkSpeed;
    playerDefaultFreeRunSpeed = playerController->freeRunSpeed;
  }
  UpdatePlayerEquipment();
  // UpdateWalkingSpeed makes no enemy scan before this flag is set.
  if (gameManager) gameManager->isGameStarted = true;
  if (bus) {
    // Ready is raised before this object's own listeners are attached and after the equipment is
    // in place, so whoever reacts to it finds the body dressed.
    bus->Invoke(HeroEvent{.status = HeroEvent::Status::Ready});
    bus->AddListener(this, &PlayerManager::OnDressingEvent);
    bus->AddListener(this, &BaseCharacterManager::OnSearchCorpseEvent);
    bus->AddListener(this, &PlayerManager::OnRestartEvent);
    bus->AddListener(this, &PlayerManager::OnLevelUpEvent);
    bus->AddListener(this, &PlayerManager::OnUpdateStatusEvent);
  }
  StartRoutine(CheckForGasMask());
  if (engine::GameObject* spots = world().Find(kLandingSpots)) {
    auto* landing = spots->GetComponent<engine::LandingSpotController>();
    auto* scare = GetComponent<engine::FlockScare>();
    if (landing && scare) scare->SetLandingSpotControllers({landing});
  }
}

// Walking is half of running, and the modifier is the gap between sprint and run. A speed of 4 and
// a sprint of 6 give walk 2, run 4, sprint 6 and modifier 2. It does nothing until
// playerController is found, and must run again after an equipment change because the stats depend
// on what is worn.
void PlayerManager::SetSpeedsFromStats() {
  PlayerData* state = character_services::Player();
  engine::ThirdPersonController* controller = playerController.get();
  if (!state || !controller) return;
  const statsData stats = state->calcStuffStats(0, 0, 0, 0, 0);
  controller->freeWalkSpeed = stats.speed * 0.5f;
  controller->freeRunSpeed = stats.speed;
  controller->freeSprintSpeed = stats.sprint;
  controller->sprintModifier = stats.sprint - stats.speed;
}

// ---- the per-frame loop

void PlayerManager::Update() {
  // Runs first, so a body whose hp has reached zero is inactive before the test below, and does
  // not fire in its last frame.
  HPCheck();
  // A dead body only checks its death: it neither counts, walks nor fires.
  if (!isActive || isPlayerLocked) return;
  // The timers below stand still while isPlayerLocked holds, because the return above is taken
  // before they are counted.
  const float dt = world().time().deltaTime();
  if (playerInvincibleToHits > 0) playerInvincibleToHits -= dt;
  if (rangedAttackTimer > 0) rangedAttackTimer -= dt;
  // Once the pause after a shot has run out, a ranged body is released again on each frame, unless
  // a corpse is being examined. A melee body is not freed here: it waits for MeleeAttackEnded or
  // another release.
  if (rangedMoveTimer > 0) {
    rangedMoveTimer -= dt;
  } else if (playerController && currentWeaponClass == "ranged" && !examiningBody) {
    ReleaseController();
  }
  UpdateDistanceTravelled();
  if (isFiring) {
    if (rangedAttackTimer <= 0) {
      // The attack goes out before this frame's turn, so it works with the facing and the
      // enemyToAttack left by the previous frame.
      AttackManager();
      // Read again because AttackManager raises events, and an AttackUp sent in answer would clear
      // the flag.
      if (isFiring) RotateTowardsEnemyUpdateVersion();
    } else {
      RotateTowardsEnemyUpdateVersion();
    }
  }
  if (playerController) UpdateWalkingSpeed();
}

void PlayerManager::HPCheck() {
  if (lastDamageTimer >= 0) lastDamageTimer -= world().time().deltaTime();
  // isActive makes the death run once: it is cleared on the next line, so later frames with hp
  // still at zero return here.
  if (!isActive || hp > 0) return;
  isActive = false;
  if (animator) animator->CrossFade("Die", 0.3f);
  LockController();
  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(HeroEvent{.status = HeroEvent::Status::Died});
  if (PlayerData* state = character_services::Player()) {
    // The limits are recomputed before the refill, so resetPlayerStats fills up to the current
    // healthMax and foodMax. The body's own hp is not touched; it takes the stored health again in
    // UpdatePlayerEquipment.
    state->UpdatePlayerData();
    state->resetPlayerStats();
  }
}

void PlayerManager::UpdateDistanceTravelled() {
  const engine::Vector3 now = transform()->position();
  // Adds the straight line between two frames, whatever moved the body. A teleport must therefore
  // set lastPosition itself, as GoToBed does.
  distanceTravelled += glm::length(now - lastPosition);
  lastPosition = now;
  if (distanceTravelled > kBootsWearDistance) {
    if (PlayerData* state = character_services::Player()) state->itemWear(4, kBootsWearDistance);
    // Restarts from zero even when there is no PlayerData to wear the boots, and the overshoot
    // beyond the limit is not carried over.
    distanceTravelled = 0;
  }
}

void PlayerManager::UpdateWalkingSpeed() {
  engine::ThirdPersonController* controller = playerController.get();
  if (!controller) return;
  walkingCheckTimer -= world().time().deltaTime();
  // The scan walks the tagged enemies, so it runs about once a second. Before the game has started
  // the timer keeps falling below zero, and the first scan then comes without a further wait.
  if (walkingCheckTimer <= 0 && gameManager && gameManager->isGameStarted) {
    enemiesNear = false;
    const float runDistance = RunDistance();
    const engine::Vector3 here = transform()->position();
    for (engine::GameObject* object : world().FindGameObjectsWithTag(kEnemyTag)) {
      auto* enemy = object->GetComponent<CharacterManager>();
      // Dead enemies keep their tag, so they are passed over here; otherwise a corpse nearby would
      // stop the player from sprinting.
      if (!enemy || !enemy->isActive) continue;
      if (glm::length(object->transform()->position() - here) > runDistance) continue;
      enemiesNear = true;
      // One living enemy in range settles the question, hence the break below. Strafing starts
      // here if the fire button is already held when the enemy comes near.
      if (isFiring) {
        controller->isStrafing = true;
        SetAnimatorBool(animator.get(), "IsStrafing", true);
      }
      break;
    }
    controller->isSprinting = !enemiesNear && !controller->isStrafing;
    walkingCheckTimer = 1;
  }
  // Checked on each frame, not just at a scan; otherwise a player who starts firing right after a
  // scan could go on sprinting for up to a second.
  if (isFiring) controller->isSprinting = false;
}

// ---- locks

engine::ThirdPersonController* PlayerManager::Controller() const {
  // Falls back to a controller on this object, so the locks also work before the delayed set-up
  // has filled playerController.
  return playerController ? playerController.get() : GetComponent<engine::ThirdPersonController>();
}

void PlayerManager::LockController() {
  if (engine::ThirdPersonController* controller = Controller()) {
    controller->lockMovement = true;
    controller->SetEnabled(false);
  }
}

void PlayerManager::ReleaseController() {
  // A dead body is refused, so a late RemoveLocks, clip end or equipment change cannot set it
  // moving again.
  if (!isActive) return;
  if (engine::ThirdPersonController* controller = Controller()) {
    controller->lockMovement = false;
    controller->SetEnabled(true);
  }
}

void PlayerManager::StopBody() {
  // The lock acts on the controller; speed already in the rigidbody has to be cleared separately,
  // or the body could slide on.
  if (rb) rb->SetVelocity(engine::Vector3(0.0f));
}

void PlayerManager::LockUnlockPlayer(bool lockPlayer) {
  if (lockPlayer) {
    LockController();
    StopBody();
  } else {
    ReleaseController();
  }
  // This flag also halts the rest of Update, so a locked player neither fires nor counts down its
  // timers.
  isPlayerLocked = lockPlayer;
}

engine::Routine PlayerManager::RemoveLocks(float timeInterval) {
  co_await engine::Wait(timeInterval);
  // For a player who died during the wait this does nothing, since ReleaseController checks
  // isActive, while the flag below is still cleared.
  ReleaseController();
  isPlayerLocked = false;
}

// Clears the timers along with the flags, because a swing leaves 10 and a throw 99 in them and the
// next attack would wait for that. It does not release the controller: MeleeAttackEnded does so
// itself, while a level-up needs the body to stay locked.
void PlayerManager::EndAttack() {
  isAttacking = false;
  swingOrThrow_ = false;
  rangedAttackTimer = 0;
  rangedMoveTimer = 0;
}

void PlayerManager::OnLevelUpEvent(LevelUpEvent&) {
  if (gameManager)
    if (auto effect = gameManager->CharacterTemplates().levelUpPrefab)
      world().Instantiate(*effect, transform()->position(), engine::IdentityRotation());
  LockController();
  // Set by hand rather than through LockUnlockPlayer; RemoveLocks undoes both this flag and the
  // controller lock after 5.5 seconds.
  isPlayerLocked = true;
  StopBody();
  if (animator) animator->CrossFade("Level Up", 0.3f);
  // The pause cuts the swing or throw clip short, so its end event never comes.
  if (isAttacking || swingOrThrow_) EndAttack();
  StartRoutine(RemoveLocks(kLevelUpPause));
}

// ---- equipment

void PlayerManager::OnDressingEvent(DressingEvent&) {
  UpdatePlayerEquipment();
}

// Brings models, weapon class, damage, speeds and hp in line with a fresh equipment record. It
// runs at set-up and after each DressingEvent, and repeating it does no harm because it works from
// the record and not from earlier changes.
void PlayerManager::UpdatePlayerEquipment() {
  // FireBullet parents its flashes to the weapon model, so they are removed before the models are
  // switched.
  for (engine::GameObject* flash : world().FindGameObjectsWithTag(kMuzzleTag))
    world().Destroy(flash);
  PlayerData* state = character_services::Player();
  if (!state) return;
  const gearData gear = state->getPlayerEquipment();
  if (gear.weapon) influenceShoot = gear.weapon->dict.influence_shoot;
  engine::GameObject* body = gameObject();
  SetActiveItem(FindObjectsByTag(body, "Boots"), PicOf(gear.boots), false);
  SetActiveItem(FindObjectsByTag(body, "Hat"), PicOf(gear.helmet), false);
  SetActiveItem(FindObjectsByTag(body, "Armor"), PicOf(gear.armor), false);
  SetActiveItem(FindObjectsByTag(body, "Mask"), PicOf(gear.mask), false);
  SetActiveItem(FindObjectsByTag(body, "Backpack"), PicOf(gear.backpack), false);
  SetActiveItem(FindObjectsByTag(body, "RightHand"), PicOf(gear.weapon), true);
  if (gear.weapon) {
    const DictTypes::Equipment& weapon = gear.weapon->dict;
    currentWeaponID = weapon.id;
    currentWeaponType = weapon.gun_type;
    pistolFireDelay = weapon.rate_of_fire;
    // A gun_type outside 1 to 7 has no entry, and the class and kind of the previous weapon then
    // stay in force.
    if (const WeaponKind* kind = KindOf(weapon.gun_type)) {
      currentWeaponClass = kind->weaponClass;
      currentWeapon = kind->weapon;
    }
  } else {
    // With nothing in hand there is no model to shoot from or to throw; FireBullet and Throwing
    // both stop on a null activeWeapon.
    activeWeapon = nullptr;
    currentWeaponClass = "melee";
    currentWeapon = "hands";
    currentWeaponID = 0;
  }
  SetAnimatorBool(animator.get(), "RifleEquipped", currentWeapon == "rifle");
  SetAnimatorBool(animator.get(), "PistolEquipped", currentWeapon == "pistol");
  const statsData stats = state->calcStuffStats(0, 0, 0, 0, 0);
  // The body keeps its own copy of the stored health, and this line brings the two together.
  // Damage to the player therefore has to reach both, as in CheckForGasMask.
  hp = state->health;
  const bool melee = currentWeaponClass == "melee";
  // This is the damage given to bullets and thrown items. Blows use meleeAttackDamage, so a hit
  // with the butt of a rifle counts as attack and not as shoot.
  attackDamage = melee ? stats.attack : stats.shoot;
  if (leftHandCollider) leftHandCollider->SetActive(melee);
  meleeAttackDamage = stats.attack;
  SetSpeedsFromStats();
  // A change of clothes frees the body, except while a corpse is being examined, which keeps its
  // own lock.
  if (!examiningBody) ReleaseController();
}

void PlayerManager::SetActiveItem(const std::vector<engine::Ref<engine::GameObject>>& objs,
                                  const std::string& itemName, bool isWeapon) {
  for (const engine::Ref<engine::GameObject>& held : objs) {
    engine::GameObject* group = held.get();
    if (!group) continue;
    engine::Transform* holder = group->transform();
    // Two layouts are handled: a tagged object without children is itself the model and is shown
    // by its own name, while one with children is a holder whose children are the models.
    if (holder->childCount() == 0) {
      group->SetActive(group->name() == itemName);
      if (isWeapon && group->name() == itemName) activeWeapon = group;
      continue;
    }
    // Hides the children in a pass of their own before the match is shown, so the item worn before
    // does not stay visible next to the new one.
    for (engine::Transform* child : holder->children()) child->gameObject()->SetActive(false);
    for (engine::Transform* child : holder->children()) {
      if (child->gameObject()->name() != itemName) continue;
      child->gameObject()->SetActive(true);
      if (isWeapon) activeWeapon = child->gameObject();
    }
  }
}

void PlayerManager::UpdateBarHP() {
  // A missing panel is looked up again here, and the bar is drawn from the following call on.
  if (!playerStatusGUI) {
    playerStatusGUI = VitalsPanel::Of(world());
    return;
  }
  // With hp 30 and dictHP 120 the bar shows 25; hp below zero shows 0.
  playerStatusGUI->setHP(std::max(hp / dictHP * 100.0f, 0.0f));
}

// ---- gas and bed

engine::Routine PlayerManager::CheckForGasMask() {
  // Runs until the player dies and tests once per kGasInterval. Scenes other than kGasScene skip
  // the tick, so one routine serves across scene changes.
  while (isActive) {
    co_await engine::Wait(kGasInterval);
    const engine::Scene* scene = world().scenes().GetActiveScene();
    if (!scene || scene->name() != kGasScene) continue;
    PlayerData* state = character_services::Player();
    if (!state) continue;
    // The mask wears before it is looked for, so a mask used up by this tick is already gone and
    // the player takes the damage.
    state->itemWear(3, 1);
    // changeHealth drops a loss while a blocking window is open. Skipping the tick here keeps the
    // body's hp from falling while the stored health stays.
    if (state->getPlayerEquipment().mask || BlockingWindows::IsAnyOpen(world())) continue;
    hp -= kGasDamage;
    // The air is its own attacker for this hit only: later hits keep their own.
    const engine::Ref<engine::GameObject> attacker = guyWhoShotMeLast;
    guyWhoShotMeLast = gameObject();
    ShowDamage(kGasDamage, false);
    guyWhoShotMeLast = attacker;
    // The stored health gets the same loss as hp above; without it the next equipment change would
    // give the lost points back.
    state->changeHealth(-kGasDamage);
  }
}

void PlayerManager::OnUpdateStatusEvent(UpdateStatusEvent& ev) {
  engine::ThirdPersonController* controller = playerController.get();
  if (ev.type == "AttackDown") {
    isFiring = true;
    // enemiesNear dates from the last scan and can be about a second old. If it is still false,
    // UpdateWalkingSpeed starts the strafing at a later scan while the button is held.
    if (enemiesNear) {
      if (controller) controller->isStrafing = true;
      SetAnimatorBool(animator.get(), "IsStrafing", true);
    }
    SetAnimatorBool(animator.get(), "isFiring", true);
  } else if (ev.type == "AttackUp") {
    isFiring = false;
    if (controller) controller->isStrafing = false;
    SetAnimatorBool(animator.get(), "IsStrafing", false);
    SetAnimatorBool(animator.get(), "isFiring", false);
    // The rifle loop is started by FireBullet during held fire and does not end with a shot, so
    // letting go of the button must stop it.
    character_services::StopLoopSound(kRifleLoop);
  } else if (ev.type == "gotoBed") {
    GoToBed();
  }
}

// Takes the height of the first solid hit below the point and keeps its x and z. A bed point at
// height 1.2 over a floor at 0.5 gives 0.5. With no ground within 5 units the point itself is
// returned.
engine::Vector3 PlayerManager::GroundBelow(const engine::Vector3& point) {
  engine::Physics& physics = engine::Physics::Of(world());
  for (const engine::RaycastHit& hit :
       physics.RaycastAll(point, -engine::kUp, kBedGroundReach, ~0u)) {
    const engine::Collider* collider = hit.collider.get();
    // Trigger volumes do not carry a body, so a hit on one is no ground.
    if (!collider || collider->isTrigger()) continue;
    const engine::GameObject* owner = hit.gameObject();
    // The player may already stand by the bed, and its own colliders must not count as the floor.
    if (owner && owner->transform()->IsChildOf(transform())) continue;
    return {point.x, hit.point.y, point.z};
  }
  return point;
}

void PlayerManager::GoToBed() {
  DataManager* metrics = character_services::Metrics();
  if (!metrics) return;
  // Stored numbers are single floats; a whole number is read truncated.
  const double stored = std::trunc(static_cast<float>(metrics->GetVariable("current_base").number));
  // Written as a negated comparison so that a stored NaN is refused too. The limit keeps the cast
  // below within the range of int: 2.9 becomes 2, while 2147483647 is rounded up as a float and
  // refused.
  if (!(std::abs(stored) < std::numeric_limits<int>::max())) return;
  const int base = static_cast<int>(stored);
  // The first sleeping spot of the current base wins; if the scene has none, the player stays
  // where it is.
  for (engine::GameObject* object : world().FindGameObjectsWithTag(WaypointManager::kTag)) {
    auto* waypoint = object->GetComponent<WaypointManager>();
    if (!waypoint || waypoint->zonePointType != WaypointManager::kSleepingSpot ||
        waypoint->baseID != base)
      continue;
    transform()->SetPosition(GroundBelow(object->transform()->position()));
    // A move, not a walk: the boots do not wear for it.
    lastPosition = transform()->position();
    return;
  }
}

// ---- aims

float PlayerManager::AimReach() const {
  return currentWeaponClass == "melee" ? attackDistance + attackDistanceOffset
                                       : weaponAttackDistance;
}

// The result is the shared targets_ buffer, which the next call clears and refills. Pointers into
// it hold until then, so a caller that waits for another frame must keep the character or object
// and not the Target.
const std::vector<PlayerManager::Target>& PlayerManager::TargetsInReach(float reach,
                                                                        bool withAnimals) {
  // Animals count as enemies for a ranged aim. They keep their own tag: seen
  // in scene order among the enemies, they are what the aim would find if
  // they were tagged "Enemy" while it looked.
  targets_.clear();
  const engine::Vector3 here = transform()->position();
  std::size_t seen = 0;
  world().VisitObjects(false, [&](engine::GameObject& object) {
    if (!object.CompareTag(kEnemyTag) && !(withAnimals && object.CompareTag("Animal")))
      return false;
    // The slot counts tagged objects before the activity test, so a death does not shift the slots
    // of those behind it. Asking with and without animals can shift them, which costs a new lookup
    // but not a wrong character.
    CharacterManager* character = CharacterOf(object, seen++);
    if (!character || !character->isActive) return false;
    const engine::Vector3 offset = object.transform()->position() - here;
    const float distance = glm::length(offset);
    if (distance < reach) targets_.push_back({&object, character, offset, distance});
    return false;
  });
  return targets_;
}

CharacterManager* PlayerManager::CharacterOf(engine::GameObject& object, std::size_t slot) {
  // The aims look at the same objects in the same order frame after frame:
  // the character found at a slot serves again while it is still that
  // object's. An object without one is asked again each time.
  if (slot >= known_.size()) known_.resize(slot + 1);
  Known& known = known_[slot];
  // An address can be used again after an object is destroyed, so matching it is not enough: the
  // remembered character must still exist and name this object as its own.
  if (known.object == &object)
    if (CharacterManager* character = known.character.get())
      if (character->gameObject() == &object) return character;
  CharacterManager* character = object.GetComponent<CharacterManager>();
  known.object = &object;
  known.character = character;
  return character;
}

engine::Vector3 PlayerManager::AimPoint(const CharacterManager& target) const {
  // In this state the worm is aimed at through its weak point; if that child is not found, the aim
  // falls back to the body's position.
  if (target.entityType == EntityType::GiantWormBoss && target.subActionType == "changeCollider")
    if (engine::GameObject* weak = target.gameObject()->Find("WEAK_POINT_WORM_SPAWNER"))
      return weak->transform()->position();
  return target.transform()->position();
}

// Turns the body by at most maxRadians and returns how far it turned, in degrees. The height is
// dropped so the body does not tilt toward a higher or lower target. A target straight above or
// below leaves no direction and gives 0, which the tap aim reads as done.
float PlayerManager::TurnToward(engine::Vector3 direction, float maxRadians) {
  direction.y = 0.0f;
  if (glm::length(direction) <= 0.0f) return 0.0f;
  const engine::Vector3 facing = transform()->forward();
  const engine::Vector3 turned = engine::RotateTowards(facing, direction, maxRadians, 0.0f);
  if (glm::length(turned) <= 0.0f) return 0.0f;
  transform()->SetRotation(engine::LookRotation(turned, engine::kUp));
  return engine::Angle(facing, turned);
}

void PlayerManager::RotateTowardsEnemyUpdateVersion() {
  // Cleared first, so that with nothing in reach AttackManager does not act on the target of an
  // earlier aim.
  enemyToAttack = nullptr;
  const engine::Vector3 facing = Unit(transform()->forward());
  const Target* chosen = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const Target& target : TargetsInReach(AimReach(), currentWeaponClass == "ranged")) {
    if (!(best > target.distance)) continue;
    // The distance times one less the cosine of the angle off the facing.
    const float score = target.distance - glm::dot(target.offset, facing);
    // The score runs from 0 to twice the distance. At 4 units, a target straight ahead scores 0,
    // one at the side 4 and one behind 8, so the lower score favours what the body already faces.
    if (!chosen || score < best) {
      chosen = &target;
      best = score;
    }
  }
  if (!chosen) return;
  enemyToAttack = chosen->object;
  const engine::Vector3 aim = AimPoint(*chosen->character);
  // Limits the turn by frame time: a rotateSpeed of 100 gives 300 degrees a second, or 5 degrees
  // in a frame of 1/60 s.
  TurnToward(aim - transform()->position(),
             rotateSpeed * kDegreesToRadians * kHeldAimBoost * world().time().deltaTime());
}

engine::Routine PlayerManager::RotateToTheNearestEnemy() {
  enemyToAttack = nullptr;
  const bool ranged = currentWeaponClass == "ranged";
  const CharacterManager* chosen = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  // Leaves out the layers of characters and waypoints, so that a hit on the line means an obstacle
  // and not the target itself or the player.
  const std::uint32_t sightMask =
      world().layers().AllExcept({"Enemy", "Player", "Waypoints", "Character"});
  const engine::Vector3 eye =
      activeWeapon ? activeWeapon->transform()->position() : transform()->position();
  for (const Target& target : TargetsInReach(AimReach(), ranged)) {
    // Tested before the sight line, so a ray is cast just for candidates nearer than the best one
    // so far.
    if (!(target.distance < nearest)) continue;
    if (ranged && engine::Physics::Of(world()).Linecast(eye, target.object->transform()->position(),
                                                        nullptr, sightMask))
      continue;
    chosen = target.character;
    enemyToAttack = target.object;
    nearest = target.distance;
  }
  // With no target the attack still goes out, in the direction the body already faces.
  if (!chosen) {
    AttackManager();
    co_return;
  }
  // Taken once, before the first wait: the turn does not follow a moving target, and chosen is not
  // used after this line, when the character may be gone.
  const engine::Vector3 direction = AimPoint(*chosen) - transform()->position();
  for (;;) {
    const float turned =
        TurnToward(direction, rotateSpeed * kDegreesToRadians * world().time().deltaTime());
    co_await engine::NextFrame();
    // The test comes after the turn and the wait, so at least one frame passes before the attack.
    // With 10 degrees to go at 4 a frame, the turns are 4, 4, 2 and 0, and the fourth ends the
    // loop.
    if (turned < kTurnDoneDegrees) break;
  }
  AttackManager();
}

void PlayerManager::Attack() {
  if (!isActive || isAttacking) return;
  // A corpse that can be examined takes the button press before any attack does.
  if (gameManager && gameManager->canExamineCorpse) {
    gameManager->ExamineNearestBody();
    return;
  }
  if (currentWeaponClass == "melee") {
    // Set before the aim starts, so a second press during the turn is refused. A ranged press is
    // held back by rangedAttackTimer instead, which is set once the attack is chosen.
    isAttacking = true;
  } else if (rangedAttackTimer > 0) {
    return;
  }
  StartRoutine(RotateToTheNearestEnemy());
}

// ---- the attack choice and the shot

bool PlayerManager::HoldsFirearm() const {
  return currentWeapon == "pistol" || currentWeapon == "rifle" || currentWeapon == "shotgun";
}

// Chooses by order of tests. Melee opens a chest or swings. A firearm first tries the all-around
// hit, then the gun butt, then a shot, and reloads when the clip is empty. What is left is a
// throw. The animation clips started here do no damage themselves: MeleeAttackDamage and Throwing
// do that later.
void PlayerManager::AttackManager() {
  if (currentWeaponClass == "melee") {
    LockController();
    StopBody();
    CharacterManager* target =
        enemyToAttack ? enemyToAttack->GetComponent<CharacterManager>() : nullptr;
    if (target && target->isChest) {
      if (animator) animator->CrossFade("Chest", kCrossFade);
      return;
    }
    character_services::StopLoopSound(kRifleLoop);
    const char* swing = currentWeapon == "knife" ? "Knife"
                        : currentWeapon == "axe" ? "Axe"
                                                 : "Hook";
    if (animator) animator->CrossFade(swing, kCrossFade);
    isAttacking = true;
    // Marks a clip whose end event is still to come; OnLevelUpEvent reads it to know that it has
    // cut such a clip short.
    swingOrThrow_ = true;
    rangedAttackTimer = kSwingTimer;
    return;
  }
  if (HoldsFirearm()) {
    const engine::Vector3 here = transform()->position();
    int close = 0;
    for (engine::GameObject* object : world().FindGameObjectsWithTag(kEnemyTag))
      close += glm::length(object->transform()->position() - here) <= kAllAroundDistance ? 1 : 0;
    if (close >= kAllAroundCount) {
      if (animator) animator->CrossFade("Hit360", kCrossFade);
      rangedAttackTimer = kSwingTimer;
      // Tells MeleeAttackDamage to strike its whole list of candidates instead of the nearest one
      // in front; that method clears the flag.
      specialMelee360Attack = true;
      isAttacking = true;
      swingOrThrow_ = true;
      return;
    }
    isCollidedWithEnemy = false;
    const engine::Vector3 origin = here + engine::kUp * kGunButtHeight;
    const engine::Vector3 facing = transform()->forward();
    const std::uint32_t enemies = world().layers().Mask({"Enemy"});
    engine::Physics& physics = engine::Physics::Of(world());
    for (int j = -2; j <= 2; ++j) {
      const engine::Vector3 ray =
          facing + engine::kRight * (kGunButtSpread * static_cast<float>(j));
      if (physics.Raycast(origin, ray, nullptr, kGunButtReach, enemies)) isCollidedWithEnemy = true;
    }
    if (isCollidedWithEnemy) {
      const bool first = world().random().Range(0, 1) == 0;
      if (animator) animator->CrossFade(first ? "Rifle Melee1" : "Rifle Melee2", kCrossFade);
      isAttacking = true;
      swingOrThrow_ = true;
      rangedAttackTimer = kSwingTimer;
      return;
    }
    if (animator) {
      if (currentWeapon == "pistol")
        animator->CrossFade(influenceShoot >= 3 ? "Pistol Powerful" : "Pistol", kCrossFade, 1);
      else if (currentWeapon == "shotgun")
        animator->CrossFade("Rifle", kCrossFade, 1);
    }
    if (!activeWeapon) return;
    PlayerData* state = character_services::Player();
    if (!state) return;
    // Placement 11 carries no ammunition, so the count is not asked for it. In the other slots an
    // empty total ends the attack without a shot and silences the rifle loop.
    if (state->currentWeaponSlot != 11 && state->getTotalAmmo() < 1) {
      character_services::StopLoopSound(kRifleLoop);
      return;
    }
    if (state->getClipAmmo() != 0) {
      StartRoutine(FireBullet(engine::Vector3(0.0f), false, 0.0f));
      return;
    }
    // An empty clip turns this attack into a reload, and the long timer keeps held fire from
    // starting another attack during it.
    rangedAttackTimer = kReloadTimer;
    // The reload takes a bullet of its own.
    state->spendBullet();
    ForceReload();
    // Raised after spendBullet, so listeners that ask for the ammunition get the count after the
    // reload.
    Raise(UpdateStatusEvent{.type = "clipChange"});
    return;
  }
  LockController();
  // rangedAttackTimer blocks the next attack and rangedMoveTimer keeps Update from undoing the
  // lock above. isAttacking is left alone, which is why swingOrThrow_ is needed to mark a throw.
  rangedAttackTimer = kThrowTimer;
  rangedMoveTimer = kThrowTimer;
  swingOrThrow_ = true;
  if ((currentWeapon == "throwing" || currentWeapon == "grenade") && animator)
    animator->CrossFade("Throwing", kCrossFade);
}

void PlayerManager::ForceReload() {
  if (currentWeapon == "rifle") character_services::StopLoopSound(kRifleLoop);
  character_services::PlaySound("reload");
  if (animator) animator->CrossFade("Rifle Reload", kCrossFade, 1);
}

engine::Routine PlayerManager::FireBullet(engine::Vector3 to, bool hasEnemyToAttack,
                                          float shotDelay) {
  // The shot flies where the body faces; the target point is not used.
  (void)to;
  (void)hasEnemyToAttack;
  if (!bulletPrefab) co_return;
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(UseWeaponEvent{.status = true});
  // Both timers start before the wait below; otherwise held fire would launch another shot on each
  // frame of the lead.
  rangedAttackTimer = pistolFireDelay;
  rangedMoveTimer = moveAfterShotDelay;
  co_await engine::Wait(shotDelay + kShotLead);
  // Read after the wait, because the weapon may have been changed or taken off meanwhile. In that
  // case no shot leaves and no bullet is spent.
  engine::GameObject* weapon = activeWeapon.get();
  if (!weapon) co_return;
  if (currentWeapon == "pistol") {
    character_services::PlaySound("pistol1-shooting");
  } else if (currentWeapon == "rifle" && !isAttacking) {
    // A single shot has its own sound. Held fire uses a loop, which AttackUp, a swing or a reload
    // must stop.
    if (!isFiring || specialMelee360Attack)
      character_services::PlaySound("assault-rifle-single-shot");
    else
      character_services::PlayLoopSound(kRifleLoop);
  }
  const engine::Vector3 start = weapon->transform()->position();
  if (PlayerData* state = character_services::Player()) state->spendBullet();
  engine::GameObject* shot = world().Instantiate(*bulletPrefab, start, engine::IdentityRotation());
  if (!shot) co_return;
  if (auto* projectile = shot->GetComponentInChildren<ExplodingProjectile>(true)) {
    projectile->damage = attackDamage;
    projectile->whoShot = gameObject();
  }
  engine::Vector3 target = transform()->position() + transform()->forward() * kShotAim;
  // Puts the aim point at the weapon's height, so the shot flies level. The point lies 3 units
  // ahead of the body, not of the weapon, so a weapon held to one side shoots slightly inward.
  target.y = start.y;
  const engine::Vector3 direction = Unit(target - start);
  // If the weapon sits exactly on the aim point there is no direction, and the shot keeps the
  // identity rotation.
  const engine::Quaternion facing = glm::length(direction) > 0.0f
                                        ? engine::LookRotation(direction, engine::kUp)
                                        : engine::IdentityRotation();
  shot->transform()->SetRotation(facing);
  if (bulletShellPrefab)
    world().Instantiate(*bulletShellPrefab, start, weapon->transform()->rotation());
  if (muzzlePrefab) {
    const auto& points = FindObjectsByTag(weapon, kMuzzlePointTag);
    // A model without a muzzle point uses the weapon's own position.
    const engine::Vector3 from =
        !points.empty() && points.front() ? points.front()->transform()->position() : start;
    const engine::Vector3 at = from + Unit(target - from) * kMuzzleLead;
    if (engine::GameObject* flash = world().Instantiate(*muzzlePrefab, at, facing, weapon)) {
      flash->SetTag(kMuzzleTag);
      // Moves the shot to the flash, so both appear at the same spot; the direction of flight
      // stays as computed from the weapon.
      shot->transform()->SetPosition(flash->transform()->position());
    }
  }
  // Held by reference because the bullet can be destroyed elsewhere during its flight; the
  // reference then turns false and the loop ends instead of moving a dead object.
  const engine::Ref<engine::GameObject> bullet = shot;
  float flown = 0.0f;
  while (bullet) {
    if (flown < kShotLife)
      bullet->transform()->SetPosition(bullet->transform()->position() + direction * kShotStep);
    else
      world().Destroy(bullet.get());
    flown += world().time().deltaTime();
    co_await engine::NextFrame();
  }
  co_await engine::Wait(pistolFireDelay);
}

// ---- animation events

void PlayerManager::MeleeAttackDamage() {
  const engine::Vector3 facing = Unit(transform()->forward());
  // Holds copies, so the blows below do not depend on targets_, which another aim would refill.
  std::vector<Target> struck;
  const Target* nearest = nullptr;
  float multiplier = 1.0f;
  float backValue = 0.0f;
  const std::vector<Target>& candidates =
      TargetsInReach(attackDistance + attackDistanceOffset, false);
  for (const Target& candidate : candidates) {
    if (specialMelee360Attack) struck.push_back(candidate);
    // The offset is not normalised, so this asks for more than half a unit of distance along the
    // facing. A target 2 units away passes at 60 degrees off the facing (1.0) and fails at 80
    // degrees (about 0.35).
    if (!(glm::dot(candidate.offset, facing) > kFacingBlow)) continue;
    // Compares the direction of the blow with the way the target looks: 1 when it faces straight
    // away from the player, -1 when it faces the player. The sign later picks the front or back
    // hit clip.
    const float back =
        glm::dot(Unit(candidate.offset), Unit(candidate.object->transform()->forward()));
    if (back > kFromBehind) multiplier = kBehindMultiplier;
    if (!nearest || candidate.distance < nearest->distance) {
      nearest = &candidate;
      backValue = back;
    }
  }
  if (nearest) enemyToAttack = nearest->object;
  if (!specialMelee360Attack && nearest) struck.push_back(*nearest);
  // Cleared before the return for an empty list; otherwise an all-around hit that met nobody would
  // turn the next blow into another one.
  specialMelee360Attack = false;
  if (struck.empty()) return;
  character_services::StopLoopSound(kRifleLoop);
  if (currentWeapon == "axe" || currentWeapon == "knife")
    character_services::PlaySound("knife");
  else
    character_services::PlaySound("punch" + std::to_string(world().random().Range(1, 6)));
  for (const Target& hit : struck) {
    CharacterManager& enemy = *hit.character;
    // A copy for this target, so the rule for a chest does not change the strength against the
    // others.
    float applied = multiplier;
    if (enemy.isChest) {
      // A chest breaks to the weapons that open it; the rest of the swing keeps its strength.
      const auto& openers = enemy.itemsWhichOpenChest;
      const bool opens =
          std::find(openers.begin(), openers.end(), currentWeaponID) != openers.end();
      applied = opens ? 1.0f : 0.0f;
      // A chest with no openers listed takes no damage and shows no banner; otherwise the banner
      // names the first item that would open it.
      if (!opens && !openers.empty())
        if (PlayerData* state = character_services::Player())
          state->itemNeededBanner(openers.front(), "");
    }
    // With a meleeAttackDamage of 20, a blow from behind takes 26, a chest loses 20 to a weapon
    // that opens it and 0 to others.
    const float damage = applied * meleeAttackDamage;
    enemy.hp -= damage;
    enemy.guyWhoShotMeLast = gameObject();
    enemy.ShowDamage(damage, false);
    ReportHitHP(enemy, enemy.isChest);
    // A chest has no reaction to play and does not turn on the attacker, so it stops here after
    // its hp has been reported.
    if (enemy.isChest) continue;
    enemy.actionType = CharacterManager::kAttackEnemy;
    // Animals get the damage and the change of action, but not these hit clips.
    if (!enemy.isAnimal && enemy.animator)
      enemy.animator->CrossFade(backValue > 0 ? "Rifle Back Hit" : "Rifle Hit", 0.0f);
  }
}

void PlayerManager::MeleeAttackEnded() {
  // A player who died during the swing stays locked, since the release checks isActive, while the
  // attack state is cleared either way.
  ReleaseController();
  EndAttack();
}

void PlayerManager::FootstepNoise() {
  character_services::PlaySound("footstep" + std::to_string(world().random().Range(1, 9)));
}

void PlayerManager::Throwing() {
  engine::GameObject* weapon = activeWeapon.get();
  if (!weapon) return;
  engine::Transform* model = weapon->transform();
  // Throws a copy of the held model, started half a unit lower; the model in the hand stays as it
  // is.
  engine::GameObject* thrown =
      world().Instantiate(*weapon, model->position() - engine::kUp * kThrowDrop, model->rotation());
  if (!thrown) return;
  if (auto* shape = thrown->GetComponent<engine::Collider>()) shape->SetEnabled(true);
  // The copy gets its own rigidbody so the impulse can carry it, and its own handler, which
  // receives the damage as it stands at the moment of the throw.
  auto* body = thrown->AddComponent<engine::Rigidbody>();
  body->AddForce(Unit(transform()->forward()) * throwingForce, engine::ForceMode::Impulse);
  auto* handler = thrown->AddComponent<ThrowingHandler>();
  handler->damage = attackDamage;
  handler->explosionDistance = grenadeExplosionDistance;
  handler->whoShot = gameObject();
  handler->isGrenade = currentWeapon == "grenade";
}

void PlayerManager::Died() {}

void PlayerManager::ReportHitHP(const BaseCharacterManager& target, bool isCharacterID) {
  EventsServer* bus = character_services::Bus();
  if (!bus) return;
  // With hp 45 and dictHP 60 this reports 75. A dictHP of 0 reports 0 instead of dividing by it.
  // Unlike the player's own bar, the value is not cut at zero, so a killing blow can report a
  // negative percentage.
  const float hpPerc = target.dictHP != 0 ? target.hp / target.dictHP * 100.0f : 0.0f;
  bus->Invoke(EnemyHPEvent{
      .hpPerc = hpPerc, .enemyId = target.enemyTypeID, .isCharacterID = isCharacterID});
}
