/*
 * Carries a character, chest or tree from a hit through death to its removal or refill. A hitter
 * lowers `hp` and calls ShowDamage for the side effects; the victim's own HPCheck later notices
 * that `hp` has run out, clears `isActive` and picks the outcome: a chest opens, a friendly goes
 * down, an animal plays its death clip, anything else goes through KillCreature. The end of a
 * search then either removes the object or sends a chest into ResetChest and the UpdateChest
 * countdown. Effects that take time run as routines, which look at their component references
 * again after waiting.
 */
#include "game/characters/BaseCharacterManager.h"

#include <cmath>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/BlockingWindows.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/DamageIndicatorPositionUpdate.h"
#include "game/characters/MapPins.h"
#include "game/characters/MoneyPickup.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/PopupEvent.h"

namespace {

constexpr float kPi = 3.14159265358979f;

bool IsBoss(BaseCharacterManager::EntityType type) {
  return type == BaseCharacterManager::EntityType::BossMutant ||
         type == BaseCharacterManager::EntityType::GiantWormBoss;
}

engine::Vector3 Lift(float height) {
  return engine::kUp * height;
}

// The unit vector of `v`, or zero for a zero vector.
engine::Vector3 Unit(const engine::Vector3& v) {
  const float length = glm::length(v);
  // Dividing by a zero length would give NaN. With the zero vector, the dot product in
  // MeleeAttackDamage is 0 and simply fails the from-behind test.
  return length > 0.0f ? v / length : engine::Vector3(0.0f);
}

}  // namespace

// The first five are virtual, so a pointer to the base member still runs the override of the
// object's real class. HighlightBody is not virtual and is also started by name from HPCheck, so
// its string must match the one used there.
BaseCharacterManager::BaseCharacterManager() {
  engine::Operations::Register("MeleeAttackDamage", &BaseCharacterManager::MeleeAttackDamage);
  engine::Operations::Register("MeleeAttackEnded", &BaseCharacterManager::MeleeAttackEnded);
  engine::Operations::Register("FootstepNoise", &BaseCharacterManager::FootstepNoise);
  engine::Operations::Register("Died", &BaseCharacterManager::Died);
  engine::Operations::Register("Throwing", &BaseCharacterManager::Throwing);
  engine::Operations::Register("HighlightBody", &BaseCharacterManager::HighlightBody);
}

const char* BaseCharacterManager::ChestStateName(ChestType type) {
  switch (type) {
    case ChestType::Wood:
      return "Wood";
    case ChestType::Metal:
      return "Metal";
    case ChestType::Safe:
      return "Safe";
    case ChestType::Tree:
      return "Tree";
  }
  // Reached only for a value outside the enumerators, since the switch returns for each of them.
  return "Wood";
}

// ---- creation and the per-frame operation

void BaseCharacterManager::Awake() {
  animator = GetComponent<engine::Animator>();
  agent = GetComponent<engine::NavMeshAgent>();
  coll = GetComponent<engine::CapsuleCollider>();
  rb = GetComponent<engine::Rigidbody>();
  // Without an agent the declared default stays. Panic and revival both compute from this value,
  // so it has to be read before anything changes the agent's speed.
  if (agent) basicAgentSpeed = agent->speed();
  isActive = true;
  isAttacking = false;
  if (!IsBoss(entityType)) StartRoutine(UnSyncAnimation());
  // Runs last so that an override finds the component references filled and `isActive` already
  // true.
  AdditionalTasks();
}

void BaseCharacterManager::AdditionalTasks() {}

void BaseCharacterManager::Update() {
  HPCheck();
}

engine::Routine BaseCharacterManager::UnSyncAnimation() {
  // Identical characters placed together would otherwise move in step.
  if (!animator) co_return;
  // A brief burst at a random speed shifts the phase of the clip: at speed 1000, for example, 0.1
  // s advances it by about 100 s of playing time. Normal speed then resumes from wherever it
  // landed.
  animator->speed = static_cast<float>(world().random().Range(0, 1999));
  co_await engine::Wait(0.1f);
  if (animator) animator->speed = 1.0f;
}

// ---- death

void BaseCharacterManager::HPCheck() {
  // Stands before the early return, so the cooldown also runs down on an inactive character. It
  // stops just below 0, which ShowDamage accepts as expired.
  if (lastDamageTimer >= 0) lastDamageTimer -= world().time().deltaTime();
  if (!isActive || hp > 0) return;
  // The worm's death waits for this idle state on layer 0. Until then it stays active with no hit
  // points left, and the test is repeated each frame.
  if (entityType == EntityType::GiantWormBoss &&
      !(animator && animator->IsInState("Idle Breathe High", 0)))
    return;
  // Cleared before the consequences, so they run once and the boss sweep in KillCreature skips
  // characters that are already dead. ReviveCharacter and UpdateChest set it again.
  isActive = false;
  if (isChest) {
    ChestOpenClose(true);
  } else {
    if (agent && agent->isActiveAndEnabled()) {
      // With height 0 the capsule shrinks to a small sphere of radius 0.3. ColliderRemover ends
      // its collisions half a second later.
      if (enemyTypeID == kBatTypeID) {
        if (coll) {
          coll->SetHeight(0.0f);
          coll->SetRadius(0.3f);
        }
        character_services::PlaySound("bat_death");
        StartRoutine(ColliderRemover());
      }
      // ReviveCharacter undoes these three settings, so a change here needs its counterpart there.
      agent->SetSpeed(0.0f);
      agent->SetIsStopped(true);
      agent->SetEnabled(false);
    }
    MapPins::Refresh(world());
    // A friendly is only down, not killed: it skips KillCreature, so there is no Killer event and
    // no experience. The marker is kept in `lowHP` so that ReviveCharacter can remove it.
    if (CompareTag(kCharacterTag)) {
      if (animator) animator->CrossFade("Sad Idle", 0.3f);
      if (LevelController* level = Level()) {
        if (auto lowHPPrefab = level->CharacterTemplates().lowHPPrefab) {
          engine::GameObject* marker =
              world().Instantiate(*lowHPPrefab, transform()->position() + Lift(1.8f),
                                  engine::IdentityRotation(), gameObject());
          lowHP = marker;
        }
      }
    } else if (isAnimal) {
      if (auto* clips = GetComponent<engine::Animation>()) clips->Play("Arm_cock|dead");
      // The body becomes searchable only after 3 seconds, and not at all if it carries no loot.
      if (!lootDrop.empty()) Invoke("HighlightBody", 3.0f);
    } else {
      KillCreature();
    }
  }
  // Reached by every kind of death, chests included; DropMoney itself filters by side and amount.
  DropMoney();
}

void BaseCharacterManager::KillCreature() {
  // Types 1 to 4 keep their current setting. For the others physics takes over the body until Died
  // or ColliderRemover makes it kinematic again.
  if (rb && !(enemyTypeID >= 1 && enemyTypeID <= 4)) rb->SetIsKinematic(false);
  if (animator) {
    animator->SetBool("isAttacking", false);
    animator->SetBool("isDead", true);
  }
  engine::GameObject* killer = guyWhoShotMeLast.get();
  // No attacker counts as the player. A reference to a destroyed attacker reads as null too, which
  // is why a barrel outlives its blast for a moment.
  const bool killedByPlayer = !killer || killer->CompareTag(PlayerManager::kPlayerTag);
  const int draw = world().random().Range(0, 1);
  std::string state = std::string("Die") + (draw == 1 ? "2" : "");
  if (IsBoss(entityType)) {
    // The boss takes every remaining enemy with it, each as the player's kill. Chests and
    // trees carry the tag "Enemy" too, but they are no enemies.
    for (engine::GameObject* other : world().FindGameObjectsWithTag(kEnemyTag)) {
      auto* character = other->GetComponent<BaseCharacterManager>();
      if (!character || character == this || !character->isActive || character->isChest) continue;
      // The others are only marked here. Each one's own HPCheck finds the negative `hp` and runs
      // its full death, with its own event and experience, credited to the player.
      character->guyWhoShotMeLast = player;
      character->hp = -1;
    }
    if (entityType == EntityType::BossMutant) {
      character_services::PlaySound("monster_die");
      StartRoutine(ShowEventPopupViaTimer(83, 5.0f));
      state = "Die" + std::to_string(world().random().Range(1, 4));
    } else {
      StartRoutine(ShowEventPopupViaTimer(94, 5.0f));
      state = "Die";
    }
  }
  // The extra test of `killer` matters because a null killer also counts as the player. Coming
  // after the boss branch, a rifle kill replaces whichever state was chosen above.
  if (killedByPlayer && killer) {
    auto* shooter = killer->GetComponent<PlayerManager>();
    if (shooter && shooter->currentWeapon == "rifle") state = "Rifle Die";
  }
  // A trigger does not hold a body up, so the ghost needs a solid collider now that physics moves
  // it.
  if (entityType == EntityType::Ghost && coll) coll->SetIsTrigger(false);
  if (animator) animator->CrossFade(state, 0.0f);
  world().log().Info("---------DIE: " + state);
  world().log().Info("---------Character: " + name());

  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(HeroEvent{
        .status = HeroEvent::Status::Killer, .victimID = enemyTypeID, .isPlayer = killedByPlayer});
  // Experience is added whoever the killer was; the kill count moves only while the player is on a
  // raid.
  if (Variables* raid = character_services::RunVariables()) {
    raid->raidExp += xp;
    if (raid->playerOnRaid) raid->raidKilledEnemies += 1;
  }
  ShowDamage(static_cast<float>(xp), true);
  if (enemyTypeID >= 1 && enemyTypeID <= 6) {
    LevelController* level = Level();
    if (auto gore = level ? level->CharacterTemplates().goreExplosionPrefab : nullptr)
      world().Instantiate(*gore, transform()->position(), engine::IdentityRotation());
  }
}

LevelController* BaseCharacterManager::Level() const {
  // Before the game start a character has not taken its controller yet: the level's own serves.
  return gameManager ? gameManager.get() : LevelController::Of(world());
}

void BaseCharacterManager::DropMoney() {
  if (playerSide != 2 || moneyDrop == 0) return;
  LevelController* level = Level();
  auto money = level ? level->CharacterTemplates().collectableMoney : nullptr;
  if (!money) return;
  // The pickup becomes a sibling of the body, not its child, so removing the body does not take
  // the money with it.
  engine::GameObject* parent = gameObject()->parent();
  engine::GameObject* pickup = world().Instantiate(*money, transform()->position() + Lift(1.0f),
                                                   engine::IdentityRotation(), parent);
  if (auto* handler = pickup ? pickup->GetComponentInChildren<MoneyPickup>(true) : nullptr)
    handler->SetDrop(moneyDrop, gameObject());
}

void BaseCharacterManager::Died() {
  // A dynamic body without a collider would drop through the ground, so it is fixed in place along
  // with the collider being switched off.
  if (rb) rb->SetIsKinematic(true);
  if (coll) {
    coll->SetEnabled(false);
    coll->SetIsTrigger(true);
  }
  world().log().Info("---- DIED ------ ");
}

engine::Routine BaseCharacterManager::ColliderRemover() {
  co_await engine::Wait(0.5f);
  if (coll) coll->SetIsTrigger(true);
  if (rb) rb->SetIsKinematic(true);
}

// ---- hits

void BaseCharacterManager::ShowDamage(float damage, bool showExp) {
  if (!showExp) {
    // Saves the current `hp`, so the hitter must have subtracted the damage before calling.
    if (playerSide == 1 && CompareTag(kCharacterTag)) StoreFriendlyHP();
    engine::GameObject* attacker = guyWhoShotMeLast.get();
    const bool isPlayersBody = player && player == gameObject();
    // Damage the player does to himself skips the sound, the wear, the raid total and the
    // cancelled search. A missing attacker counts as someone else.
    if (isPlayersBody && !(attacker && attacker == player.get())) {
      // Limits the sound to one in 1.5 seconds; the item wear below still applies to each hit.
      if (lastDamageTimer <= 0) {
        character_services::PlaySound("get-hit-02");
        lastDamageTimer = 1.5f;
      }
      if (PlayerData* state = character_services::Player()) {
        state->itemWear(1, 1);
        state->itemWear(2, 1);
      }
      Variables* raid = character_services::RunVariables();
      // The fraction is dropped: a hit of 7.8 adds 7.
      if (raid && raid->playerOnRaid) raid->raidWastedHP += static_cast<int>(damage);
      if (examiningBody)
        if (EventsServer* bus = character_services::Bus())
          bus->Invoke(SearchCorpseEvent{.status = SearchCorpseEvent::Status::CancelSearch});
    }
    // The mirror case: the player hit someone else, so a different pair of slots wears.
    if (!isPlayersBody && attacker && attacker == player.get()) {
      if (PlayerData* state = character_services::Player()) {
        state->itemWear(7, 1);
        state->itemWear(8, 1);
      }
    }
  }
  if (damagePrefab) {
    engine::GameObject* made = CreateAbove(*damagePrefab, 1.5f);
    auto* number =
        made ? made->GetComponentInChildren<DamageIndicatorPositionUpdate>(true) : nullptr;
    // Rounded up, so a small hit never shows as 0: 0.2 shows 1 and 12.1 shows 13.
    std::string text = std::to_string(static_cast<long long>(std::ceil(damage)));
    if (showExp) text += "XP";
    if (number && number->damage) number->damage->SetText(text);
    if (showExp) {
      if (number) number->SetExp();
      return;
    }
  } else if (showExp) {
    // Experience without a number template has nothing to show, and must not fall through to the
    // blood and the panic below.
    return;
  }
  if (bloodPrefab) CreateAbove(*bloodPrefab, isAnimal ? 0.0f : 0.7f);
  // Started on each hit; AnimalPanicMode itself ignores the call while a panic is running.
  if (isAnimal) StartRoutine(AnimalPanicMode(6.0f));
}

engine::GameObject* BaseCharacterManager::CreateAbove(const engine::Template& source, float lift) {
  engine::GameObject* made = world().Instantiate(source, transform()->position() + Lift(lift),
                                                 engine::IdentityRotation(), gameObject());
  if (!made) return nullptr;
  // A child inherits this object's scale, so it is divided out. For a template of scale 1 under a
  // character of scale 2, the local scale becomes 0.35 and the result appears at 0.7, the same as
  // on a character of scale 1. A scale of 0 is left alone to avoid the division.
  const float ownScale = transform()->localScale().x;
  if (ownScale != 0.0f)
    made->transform()->SetLocalScale(made->transform()->localScale() * (0.7f / ownScale));
  return made;
}

void BaseCharacterManager::StoreFriendlyHP() {
  // A friendly with no key has no row to keep.
  DataManager* metrics = character_services::Metrics();
  if (!metrics || characterID == 0) return;
  auto row = std::make_shared<MetricsTypes::CharactersPermanentHP>();
  row->id = characterID;
  // Stored as a whole number, cut towards zero: 42.7 is kept as 42.
  row->hp = static_cast<std::int32_t>(hp);
  metrics->UpdateRowData(row);
}

void BaseCharacterManager::MeleeAttackDamage() {
  engine::GameObject* target = enemyToAttack ? enemyToAttack.get() : player.get();
  if (!target) return;
  const engine::Vector3 toTarget = target->transform()->position() - transform()->position();
  // Distance is tested when the blow lands, not when the swing starts, so a target that has
  // stepped away is missed. With the default values the reach is 1.5 + 0.2 = 1.7.
  if (!(glm::length(toTarget) < attackDistance + attackDistanceOffset)) return;
  if (enemyTypeID == kBatTypeID) character_services::PlaySound("bat_attack");
  // The direction of the blow nearly matches the way the target faces, so the attacker stands
  // behind it. A cosine above 0.8 means within about 37 degrees; the default damage of 30 then
  // becomes 39.
  const bool fromBehind = glm::dot(Unit(toTarget), Unit(target->transform()->forward())) > 0.8f;
  const float amount = attackDamage * (fromBehind ? 1.3f : 1.0f);
  auto* body = target->GetComponent<PlayerManager>();
  if (body && body->isActive) {
    // An open blocking window cancels the whole hit, side effects included.
    if (BlockingWindows::IsAnyOpen(world())) return;
    body->hp -= amount;
    // Must be set before ShowDamage, which reads it to tell the player's own damage from that of
    // others.
    body->guyWhoShotMeLast = gameObject();
    body->ShowDamage(amount, false);
    // PlayerData keeps health separately and loses whole points only: a hit of 32.5 takes 32.5
    // from the body but 32 here.
    if (PlayerData* state = character_services::Player())
      state->changeHealth(-static_cast<float>(static_cast<int>(amount)));
    return;
  }
  auto* other = target->GetComponent<CharacterManager>();
  if (other && other->isActive) {
    other->hp -= amount;
    other->ShowDamage(amount, false);
  }
}

void BaseCharacterManager::MeleeAttackEnded() {
  isAttacking = false;
}

void BaseCharacterManager::FootstepNoise() {}

void BaseCharacterManager::Throwing() {}

void BaseCharacterManager::MeleeAttackStarted() {
  isAttacking = true;
}

void BaseCharacterManager::IdleStarted() {
  // Also covers a swing cut short before its end event, which would otherwise leave the flag set.
  isAttacking = false;
}

void BaseCharacterManager::RotateToTheEnemy(engine::Transform* target, bool maxSpeed) {
  if (!target) return;
  // The default 200 degrees is about 3.49 radians per second, or some 4 degrees in a frame of 0.02
  // s. The fast rate of 100 radians covers 2 radians in the same frame.
  const float radiansPerSecond = maxSpeed ? 100.0f : rotateSpeed * kPi / 180.0f;
  const engine::Vector3 toward = target->position() - transform()->position();
  const engine::Vector3 facing = engine::RotateTowards(
      transform()->forward(), toward, radiansPerSecond * world().time().deltaTime(), 0.0f);
  // A zero vector has no direction to look in, so the rotation is left as it is.
  if (glm::length(facing) > 0.0f) transform()->SetRotation(engine::LookRotation(facing));
}

void BaseCharacterManager::FreezeEnemy(float duration) {
  StartRoutine(Freeze(duration));
}

engine::Routine BaseCharacterManager::Freeze(float duration) {
  // A second freeze is dropped and does not extend the first. Letting it in would save the frozen
  // speed of 0 and later restore that.
  if (isFreezed) co_return;
  isFreezed = true;
  const float speed = agent ? agent->speed() : 0.0f;
  if (agent) agent->SetSpeed(0.0f);
  if (rb) rb->SetVelocity(engine::Vector3(0.0f));
  co_await engine::Wait(duration);
  if (agent) agent->SetSpeed(speed);
  isFreezed = false;
}

engine::Routine BaseCharacterManager::AnimalPanicMode(float boostTime) {
  // Hits during a panic neither prolong it nor double the speed again; the boost is always taken
  // from `basicAgentSpeed`, for example 3 to 6.
  if (inPanicMode) co_return;
  delay = 0;
  inPanicMode = true;
  if (agent) agent->SetSpeed(2 * basicAgentSpeed);
  co_await engine::Wait(boostTime);
  if (agent) agent->SetSpeed(basicAgentSpeed);
  inPanicMode = false;
}

engine::Routine BaseCharacterManager::ShowEventPopupViaTimer(int eventID, float time) {
  co_await engine::Wait(time);
  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(PopupEvent{.action = PopupEvent::Actions::Request, .popupID = eventID});
}

void BaseCharacterManager::ReviveCharacter() {
  isActive = true;
  // Has to be above 0 together with `isActive`, or the next HPCheck would put the character down
  // again.
  hp = dictHP;
  if (agent) {
    agent->SetEnabled(true);
    agent->SetSpeed(basicAgentSpeed);
    agent->SetIsStopped(false);
  }
  if (animator) animator->CrossFade("Idle", 0.3f);
  // Comes after `hp` is refilled, so that the stored row holds the full value.
  StoreFriendlyHP();
  if (lowHP) world().Destroy(lowHP.get());
}

// ---- bodies

void BaseCharacterManager::DisableObject() {
  gameObject()->SetTag(kDeadTag);
  gameObject()->SetActive(false);
  world().Destroy(gameObject());
}

void BaseCharacterManager::HighlightBody() {
  // Set before the outline is looked up, so an object without one still gets the tag.
  gameObject()->SetTag(kDeadWithLootTag);
  auto* outline = GetComponent<engine::OutlineHighlight>();
  if (!outline) return;
  outline->SetHighlighted(true);
  if (isPlayer) {
    outline->overlay = 0.5f;
    outline->overlayMinIntensity = 0.5f;
    outline->glow = 0.4f;
  }
}

void BaseCharacterManager::OnSearchCorpseEvent(SearchCorpseEvent& ev) {
  // The event names the object searched; any other listener ignores it, as well as any status but
  // the end of the search.
  if (ev.gameObject != gameObject() || ev.status != SearchCorpseEvent::Status::EndSearch) return;
  // The event brings back what was left behind. If something remains, the object stays as it is
  // and can be searched again.
  lootDrop = ev.lootItems;
  if (!lootDrop.empty()) return;
  if (auto* outline = GetComponent<engine::OutlineHighlight>()) outline->SetHighlighted(false);
  if (isPlayer)
    if (DataManager* metrics = character_services::Metrics()) {
      metrics->SetVariable("player_corpse_position", std::string());
      metrics->SetVariable("player_corpse_scene", std::string());
    }
  if (isChest && chestType != ChestType::Tree) {
    ResetChest();
    return;
  }
  if (coll) coll->SetEnabled(false);
  DisableObject();
}

// ---- chests and trees

void BaseCharacterManager::AddLoot(int itemId) {
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->item_id = itemId;
  row->count = "1";
  row->placement = 0;
  lootDrop.push_back(std::move(row));
}

int BaseCharacterManager::GenerateLootForChest() {
  if (chestPrizes.empty()) {
    world().log().Info("No prizes in the chest \"" + name() + "\"");
    return 0;
  }
  const int prize = world().random().Pick(chestPrizes);
  AddLoot(prize);
  return prize;
}

void BaseCharacterManager::SetCountdownShown(bool shown) {
  if (chestTimer) chestTimer->SetActive(shown);
}

void BaseCharacterManager::ChestInit() {
  // A tree has no stored row, so it draws a new prize at each level start.
  if (chestType == ChestType::Tree) {
    GenerateLootForChest();
    return;
  }
  const auto now = static_cast<std::int32_t>(world().clock().now());
  DataManager* metrics = character_services::Metrics();
  bool stored = false;
  std::shared_ptr<MetricsTypes::ChestsOpenTime> row;
  if (metrics) row = metrics->GetRowData<MetricsTypes::ChestsOpenTime>(characterID, stored);
  bool ready = true;
  if (stored && row) {
    // An item id of 0 is money in a loot list, never a chest's prize.
    if (row->item_id != 0) AddLoot(row->item_id);
    // With `open_time` 1000 and a clock of 980, 20 seconds remain. At exactly 1000 the timer is 0
    // and UpdateChest makes the chest ready on its first pass.
    if (now > row->open_time) {
      chestCurrentTimer = 0;
    } else {
      chestCurrentTimer = row->open_time - now;
      ready = false;
    }
  } else {
    const int prize = GenerateLootForChest();
    if (metrics && characterID != 0) {
      auto fresh = std::make_shared<MetricsTypes::ChestsOpenTime>();
      fresh->id = characterID;
      // A new chest is full from the start. Storing the prize now means that later loads bring
      // back the same one instead of drawing again.
      fresh->open_time = now;
      fresh->item_id = prize;
      metrics->AddRowData(fresh);
    }
  }
  if (ready) {
    SetCountdownShown(false);
    gameObject()->SetTag(kEnemyTag);
  } else {
    SetCountdownShown(true);
    gameObject()->SetTag(kChestTag);
    StartRoutine(UpdateChest());
  }
  chestStatus = ChestStatus::Closed;
}

void BaseCharacterManager::ChestOpenClose(bool open) {
  // A tree ignores `open`: it is released to physics, and MakeChoppedTree fixes it in place after
  // 5 seconds.
  if (chestType == ChestType::Tree) {
    if (rb) rb->SetIsKinematic(false);
    StartRoutine(MakeChoppedTree(5.0f));
    if (EventsServer* bus = character_services::Bus())
      bus->Invoke(HeroEvent{.status = HeroEvent::Status::GetWood, .value = 1});
    return;
  }
  const char* state = ChestStateName(chestType);
  if (open) {
    if (animator) {
      animator->SetFloat("SpeedMultiplier", 1.0f);
      animator->Play(state, -1, 0.0f);
    }
    HighlightBody();
    chestStatus = ChestStatus::Opened;
  } else {
    if (animator) {
      animator->SetFloat("SpeedMultiplier", -1.0f);
      // Negative speed has to start from the end of the clip, normalized time 1, to have anything
      // to play back.
      animator->Play(state, -1, 1.0f);
    }
    chestStatus = ChestStatus::Closed;
  }
}

void BaseCharacterManager::ResetChest() {
  const auto now = static_cast<std::int32_t>(world().clock().now());
  // Expects `lootDrop` to be empty, as OnSearchCorpseEvent ensures, because the new prize is
  // appended to whatever is there.
  const int prize = GenerateLootForChest();
  DataManager* metrics = character_services::Metrics();
  if (metrics && characterID != 0) {
    auto row = std::make_shared<MetricsTypes::ChestsOpenTime>();
    row->id = characterID;
    row->open_time = now + chestReloadTime;
    row->item_id = prize;
    metrics->UpdateRowData(row);
  }
  chestCurrentTimer = chestReloadTime;
  // Hit points are full at once, but `isActive` stays false until UpdateChest finishes the
  // countdown.
  hp = dictHP;
  SetCountdownShown(true);
  gameObject()->SetTag(kChestTag);
  ChestOpenClose(false);
  StartRoutine(UpdateChest());
  chestStatus = ChestStatus::Closed;
}

engine::Routine BaseCharacterManager::UpdateChest() {
  if (!isChest || chestType == ChestType::Tree) co_return;
  for (;;) {
    // Tested before the decrement, so a timer of 30 shows 29 first, shows 0 for the last second
    // and ends after 30 waits. A scene reload does not resume this count; ChestInit works it out
    // again from the stored time.
    if (chestCurrentTimer <= 0) {
      SetCountdownShown(false);
      gameObject()->SetTag(kEnemyTag);
      // Full again: breakable as a fresh load of the scene would make it.
      isActive = true;
      co_return;
    }
    --chestCurrentTimer;
    if (chestTimerText) chestTimerText->SetText(std::to_string(chestCurrentTimer));
    co_await engine::Wait(1.0f);
  }
}

engine::Routine BaseCharacterManager::MakeChoppedTree(float dropTime) {
  co_await engine::Wait(dropTime);
  if (coll) {
    coll->SetEnabled(false);
    coll->SetIsTrigger(true);
  }
  if (rb) rb->SetIsKinematic(true);
}

// ---- finders

engine::GameObject* BaseCharacterManager::findCharacterByType(int type) {
  for (CharacterManager* character : world().FindObjectsOfType<CharacterManager>())
    if (character->characterType == type) return character->gameObject();
  return nullptr;
}

engine::GameObject* BaseCharacterManager::findCharacterByID(engine::World& world, int id) {
  // Since 0 also means "no key", characters without a key cannot be found through this method.
  if (id == 0) return world.FindWithTag(PlayerManager::kPlayerTag);
  for (CharacterManager* character : world.FindObjectsOfType<CharacterManager>())
    if (character->characterID == id) return character->gameObject();
  return nullptr;
}

std::vector<engine::Ref<engine::GameObject>>& BaseCharacterManager::FindObjectsByTag(
    engine::GameObject* obj, const std::string& tag) {
  // The result is a reference to the member `dummy`, so the next call overwrites it; copy the list
  // to keep it. A null `obj` gives an empty list, and `obj` itself is not tested for the tag.
  dummy.clear();
  if (obj) GetChildObject(obj->transform(), tag);
  return dummy;
}

void BaseCharacterManager::GetChildObject(engine::Transform* parent, const std::string& tag) {
  for (engine::Transform* child : parent->children()) {
    if (child->gameObject()->CompareTag(tag)) dummy.emplace_back(child->gameObject());
    // Descends whether or not the child matched, so tagged objects below untagged ones are found.
    // Nothing is cleared here: a direct call adds to what `dummy` already holds.
    GetChildObject(child, tag);
  }
}
