// The boss mutant's members of CharacterManager: its intro, jumps, fire,
// earthquake, summons and the phases of its hit points.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Operations.h"
#include "engine/core/TextForm.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"

namespace {

constexpr const char* kBossCameraName = "Boss Camera";
constexpr float kJumpSeconds = 1.2f;
constexpr float kSummonPeriod = 30.0f;
constexpr float kMeleeChoicePeriod = 10.0f;
// The limit applies to either side of the boss's forward, so the burning cone is 10 degrees wide
// in all.
constexpr float kFlameAngle = 5.0f;
// The least change of yaw, in degrees, that plays a turning animation.
constexpr float kTurnNoticed = 0.1f;
constexpr float kWaveDamage = 10.0f;
constexpr float kUnlockDelay = 2.5f;
// A shake takes 5 steps of 0.04 s, 0.2 s in all; CheckDamageFromWave waits for it, so changing
// either number also moves the moment the wave hurts.
constexpr int kShakeSteps = 5;
constexpr float kShakeStep = 0.04f;
// Fire shows its number at most this often.
constexpr float kFlameNumberPeriod = 0.5f;
constexpr int kBossSummonEvent = 17;

// Falls back to 6 when the global object or its settings are absent, so the wave check works
// without them.
float WaveDistance() {
  return G::O && G::O->Settings ? G::O->Settings->bossMutantWaveDistance : 6.0f;
}

engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0.0f;
  return v;
}

// The route ids of a summon row; none for "0", [] or text that is no list of ids.
std::vector<int> RouteIds(const std::string& text) {
  std::vector<int> ids;
  const std::optional<engine::JsonValue> parsed = engine::ParseJson(text);
  if (!parsed || !parsed->is_array()) return ids;
  // Elements that are not integers, or do not fit an int, are skipped one by one and the rest keep
  // their order: [4, 7.5, 9] gives 4 and 9.
  for (const engine::JsonValue& element : *parsed)
    if (element.is_number_integer()) {
      const auto value = element.get<std::int64_t>();
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        ids.push_back(static_cast<int>(value));
    }
  return ids;
}

engine::Vector3 Jitter(engine::Random& random, float reach) {
  return {random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
}

// Shakes `camera` around where it stands, then puts it back.
engine::Routine ShakeCamera(engine::Ref<engine::Camera> camera, float reach) {
  if (!camera) co_return;
  // Each jitter is added to this one position, not to the previous step's, so the camera cannot
  // drift away during the shake.
  const engine::Vector3 home = camera->transform()->position();
  for (int i = 0; i < kShakeSteps; ++i) {
    // The camera may be destroyed during a wait, so the reference is tested again before each use.
    if (!camera) co_return;
    camera->transform()->SetPosition(home + Jitter(camera->world().random(), reach));
    co_await engine::Wait(kShakeStep);
  }
  if (camera) camera->transform()->SetPosition(home);
}

}  // namespace

void CharacterManager::RegisterBossEvents() {
  // The strings are the names under which the methods are found, so they must stay equal to the
  // event names in the clips even if a method is renamed.
  engine::Operations::Register("BossMutantJump", &CharacterManager::BossMutantJump);
  engine::Operations::Register("BossMutantEarthquake", &CharacterManager::BossMutantEarthquake);
  engine::Operations::Register("SummonEnemies", &CharacterManager::SummonEnemies);
}

// Rounds up, so a tenth counts until it is wholly lost: with 1000 full, 901 gives 10, 900 gives 9
// and 1 still gives 1. A `full` that is zero, negative or not a number gives 10 for positive hit
// points and 0 otherwise.
int CharacterManager::HPTenth(float x, float full) {
  // x / full x 100 / 10, written so that whole per-cents stay whole.
  if (!(full > 0.0f)) return x > 0.0f ? 10 : 0;
  const double tenth = std::ceil(static_cast<double>(x) * 10.0 / static_cast<double>(full));
  if (!std::isfinite(tenth)) return tenth > 0 ? 10 : 0;
  constexpr double kReach = 1.0e6;
  // The clamp keeps the value inside int's range, as converting a larger double would be
  // undefined.
  return static_cast<int>(std::clamp(tenth, -kReach, kReach));
}

float CharacterManager::FlameDistance() {
  return G::O && G::O->Settings ? G::O->Settings->bossMutantFlameDistance : 6.0f;
}

float CharacterManager::BossRotationSpeed() {
  return G::O && G::O->Settings ? G::O->Settings->bossMutantRotationSpeed : 1.0f;
}

// The angle ignores height, but the distance does not: a player straight ahead yet far above can
// be out of reach. Each call with a player writes a log line.
bool CharacterManager::PlayerInFire(const engine::Vector3& fireForward, float maxAngle) const {
  if (!player) return false;
  const engine::Vector3 toPlayer = player->transform()->position() - transform()->position();
  const float angle = engine::Angle(Flat(fireForward), Flat(toPlayer));
  world().log().Info("Angle: " + engine::ToText(angle));
  return angle <= maxAngle && glm::length(toPlayer) <= FlameDistance();
}

void CharacterManager::TurnTowardPlayer() {
  if (!player) return;
  const engine::Vector3 toPlayer = player->transform()->position() - transform()->position();
  // A zero vector cannot be normalised, so standing exactly on the player leaves the rotation as
  // it is.
  if (!(glm::length(toPlayer) > 0.0f)) return;
  const engine::Quaternion facing = engine::LookRotation(glm::normalize(toPlayer), engine::kUp);
  // The step is a share of the angle still left, so the turn slows as it closes in: at speed 1 and
  // a 0.02 s frame it covers 2 % of the remainder.
  transform()->SetRotation(engine::Slerp(transform()->rotation(), facing,
                                         world().time().deltaTime() * BossRotationSpeed()));
}

// Health is held twice, in the body's `hp` and in the PlayerData; both must drop together.
// changeHealth takes a signed change, hence the minus.
void CharacterManager::DamagePlayer(PlayerManager& body, float damage) {
  body.ShowDamage(damage, false);
  body.hp -= damage;
  if (PlayerData* state = character_services::Player()) state->changeHealth(-damage);
}

void CharacterManager::BurnPlayer(PlayerManager& body, float amount) {
  body.hp -= amount;
  if (PlayerData* state = character_services::Player()) state->changeHealth(-amount);
  // Only the number is delayed, never the damage. With `attackDamage` 20, each 0.02 s frame takes
  // 0.4, and half a second of fire shows as about 10. What is unshown when the fire stops is added
  // to the next number.
  flameDamageUnshown_ += amount;
  const double now = world().time().timeAsDouble();
  if (now - flameDamageShownAt_ + engine::Time::kWaitSlack < kFlameNumberPeriod) return;
  body.ShowDamage(flameDamageUnshown_, false);
  flameDamageUnshown_ = 0;
  flameDamageShownAt_ = now;
}

// Switches emission only and leaves the objects active; a missing child or particle system is
// passed over.
void CharacterManager::SetFireEmission(engine::GameObject* fire, bool on) {
  if (!fire) return;
  for (const char* part : {"Flames", "Sparkles"})
    if (engine::GameObject* child = fire->Find(part))
      if (auto* particles = child->GetComponent<engine::ParticleSystem>())
        particles->SetEmissionEnabled(on);
  if (auto* particles = fire->GetComponent<engine::ParticleSystem>())
    particles->SetEmissionEnabled(on);
}

// The row is taken as a shared pointer by value, so it stays alive while the routine is suspended.
engine::Routine CharacterManager::RaiseSummonedRoutes(
    std::shared_ptr<DictTypes::OnLevelEvents> row) {
  if (!row) co_return;
  const std::vector<int> routes = RouteIds(row->EnemiesRoutes);
  const int zone = row->waypoint_id;
  const float wait = static_cast<float>(row->delay);
  for (int route : routes) {
    // The wait precedes the first route too: routes [4, 7] with a delay of 2 are raised after 2 s
    // and 4 s. The bus is looked up again after each wait.
    co_await engine::Wait(wait);
    if (EventsServer* bus = character_services::Bus())
      bus->Invoke(RouteEvent{.phase = RouteEvent::Phase::Began,
                             .enemiesRouteID = route,
                             .permanentPatrolZoneID = zone});
  }
}

// ---- intro and jumps

void CharacterManager::StartBossFight() {
  if (gameManager && gameManager->bossCamera) gameManager->bossCamera->SetActive(true);
  if (player) transform()->LookAt(player->transform()->position(), engine::kUp);
  StartRoutine(SetBossJumpAnimation());
}

// The player is held here and let go by ReturnControlToPlayer, at the end of the chain
// BossMutantEarthquake starts. Without that clip event the hold would not end through this path.
engine::Routine CharacterManager::SetBossJumpAnimation() {
  character_services::PlaySound("monster_roar_2");
  co_await engine::NextFrame();
  CrossFade("Start Rage", 0.1f);
  if (PlayerManager* body = PlayerBody()) body->LockUnlockPlayer(true);
}

void CharacterManager::BossMutantJump() {
  StartRoutine(MoveBossToPoint());
}

// Moves in a straight line at constant speed, half way after 0.6 s. If the waypoint does not
// exist, target equals start: the boss stays in place, but the action and the physics changes
// still take effect.
engine::Routine CharacterManager::MoveBossToPoint() {
  const engine::Vector3 start = transform()->position();
  engine::Vector3 target = start;
  if (engine::GameObject* point = world().Find("Waypoint" + std::to_string(lastWaypointID))) {
    target = point->transform()->position();
    transform()->LookAt(target, engine::kUp);
  }
  character_services::PlaySound("monster_roar_2");
  // Set before the flight, so the fight's action is already chosen while the boss is in the air.
  actionType = kBossMutantAttack;
  float t = 0;
  while (t <= kJumpSeconds) {
    transform()->SetPosition(start + (target - start) * std::min(1.0f, t / kJumpSeconds));
    t += world().time().deltaTime();
    co_await engine::NextFrame();
  }
  // The last step of the loop may stop short of the waypoint.
  transform()->SetPosition(target);
  // From the landing on the boss is placed by script: leftover velocity is cleared, the body
  // becomes kinematic and its collider solid.
  if (rb) {
    rb->SetVelocity(engine::Vector3(0.0f));
    rb->SetIsKinematic(true);
    rb->SetUseGravity(true);
  }
  if (coll) coll->SetIsTrigger(false);
  co_await engine::NextFrame();
}

// ---- the fight

void CharacterManager::BossMutantAttack() {
  const float dt = world().time().deltaTime();
  // Both timers run even without a player, and restart from the full period instead of carrying
  // over the overshoot.
  bossMutantChargeTimer -= dt;
  if (bossMutantChargeTimer <= 0) {
    bossMutantChargeTimer = kSummonPeriod;
    CrossFade("Summon Enemies", 0.1f);
    isInvisible = true;
  }
  bossMutantRandomMeleeTimer -= dt;
  if (bossMutantRandomMeleeTimer <= 0) {
    bossMutantRandomMeleeTimer = kMeleeChoicePeriod;
    if (animator) animator->SetInteger("AttackType", world().random().Range(1, 5));
  }

  PlayerManager* body = PlayerBody();
  if (body && player) {
    if (subActionType == "flamethrower" && PlayerInFire(transform()->forward(), kFlameAngle))
      BurnPlayer(*body, attackDamage * dt);
    // The yaw is read before this frame's turn, so the comparison shows the turn made since the
    // last step, and the animation follows one frame behind.
    const float yaw = transform()->eulerAngles().y;
    const bool turned = std::fabs(bossMutantPrevAngle - yaw) >= kTurnNoticed;
    SetAnimatorBool("RotateLeft", turned && bossMutantPrevAngle > yaw);
    SetAnimatorBool("RotateRight", turned && !(bossMutantPrevAngle > yaw));
    bossMutantPrevAngle = yaw;
    TurnTowardPlayer();
  }

  // An exact comparison is enough, because prevHPValue is a plain copy of hp; most frames end
  // here.
  if (hp == prevHPValue) return;
  const int now = HPTenth(hp, dictHP);
  const int before = HPTenth(prevHPValue, dictHP);
  prevHPValue = hp;
  // Several tenths lost in one hit bring a single attack, chosen by the tenth reached. The test
  // for 10 keeps a prevHPValue still at its initial 0 from starting an attack at full health.
  if (now == before || now == 10) return;
  // Ends the burning of an earlier fire attack; the fire branch below sets the sub-state again.
  subActionType = kIdle;
  // With 1000 full, a drop from 720 to 690 goes from tenth 8 to 7 and brings the ground attack; a
  // drop to 590 gives 6 and brings fire.
  if (now == 1 || now == 4 || now == 7) {
    CrossFade("Ground Attack", 0.1f);
  } else {
    CrossFade("Spit", 0.1f);
    SetBossMutantParticle(true);
  }
  isInvisible = true;
}

// The sub-state set here is what lets BossMutantAttack burn the player, so effect and damage
// switch together. Turning off also clears `isInvisible`; turning on leaves setting it to the
// caller.
void CharacterManager::SetBossMutantParticle(bool onOff) {
  if (onOff) {
    subActionType = "flamethrower";
    character_services::PlaySound("monster_roar_4");
    character_services::PlaySound("monster_fire");
  } else {
    subActionType = kIdle;
  }
  if (bossMutantFireParticleLight) bossMutantFireParticleLight->SetActive(onOff);
  SetFireEmission(bossMutantFireParticle.get(), onOff);
  if (!onOff) isInvisible = false;
}

// ---- the earthquake

void CharacterManager::BossMutantEarthquake() {
  StartRoutine(BossMutantEarthquakeIenumerator());
}

void CharacterManager::GenerateExplosionWave() {
  character_services::PlaySound("monster_landing");
  LevelController* level = gameManager ? gameManager.get() : LevelController::Of(world());
  // Without a template only the visible wave is left out; the damage check below still runs.
  if (auto wave = level ? level->CharacterTemplates().explosionWave : nullptr)
    world().Instantiate(*wave, transform()->position(), engine::IdentityRotation());
  isInvisible = false;
  StartRoutine(CheckDamageFromWave());
}

engine::Routine CharacterManager::BossMutantEarthquakeIenumerator() {
  GenerateExplosionWave();
  // References are collected before the first wait, because a camera may vanish while another is
  // shaken; the shakes run one after the other.
  std::vector<engine::Ref<engine::Camera>> bossCameras;
  for (engine::Camera* camera : engine::Camera::allCameras(world()))
    if (camera->gameObject()->name() == kBossCameraName) bossCameras.emplace_back(camera);
  for (const engine::Ref<engine::Camera>& camera : bossCameras) co_await ShakeCamera(camera, 0.25f);
  StartRoutine(ReturnControlToPlayer());
}

// The distance is measured after the shake and the further 0.5 s, about 0.7 s after the wave
// starts, so a player who leaves the radius in time takes nothing.
engine::Routine CharacterManager::CheckDamageFromWave() {
  const std::vector<engine::Camera*> cameras = engine::Camera::allCameras(world());
  if (!cameras.empty()) co_await ShakeCamera(cameras.front(), 0.5f);
  co_await engine::Wait(0.5f);
  PlayerManager* body = PlayerBody();
  if (body && player && DistanceTo(*player) <= WaveDistance()) DamagePlayer(*body, kWaveDamage);
}

// Runs after every earthquake, not only the intro's.
engine::Routine CharacterManager::ReturnControlToPlayer() {
  co_await engine::Wait(kUnlockDelay);
  if (engine::Camera* camera = engine::Camera::FindByName(world(), kBossCameraName))
    camera->gameObject()->SetActive(false);
  if (PlayerManager* body = PlayerBody()) body->LockUnlockPlayer(false);
}

// ---- summons

void CharacterManager::SummonEnemies() {
  StartRoutine(SummonEnemiesIterator());
}

engine::Routine CharacterManager::SummonEnemiesIterator() {
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  if (!dictionary) co_return;
  auto row = dictionary->GetRowData<DictTypes::OnLevelEvents>(kBossSummonEvent);
  character_services::PlaySound(world().random().Range(0, 1) == 0 ? "monster_roar_4"
                                                                  : "monster_roar_1");
  // Waits for the last route to be raised, so `isInvisible` stays set for the number of routes
  // times the delay.
  co_await RaiseSummonedRoutes(row);
  isInvisible = false;
}
