#pragma once

// The bosses' test level, on the NPC tests' small level (NpcTestWorld.h): the
// boss mutant's and the giant worm's templates as a boss scene would make
// them, and an arena to fight them in: two jump waypoints, an inactive "Boss
// Camera" that the level controller switches on, arise points tagged
// "WormBossAttack", and the dictionary's summon rows 17 (the boss), 23 and 24
// (the worm), with the enemy routes they name. No bundled scene holds a boss
// fight, so this is where one is played. Summoned routes are not spawned: a
// spawner double notes each RouteEvent with the game time it came at.
//
// The boss's clips: "Start Rage" (4 s) jumps at 1 s (BossMutantJump) and
// shakes the ground at 3 s, after landing (BossMutantEarthquake); "Ground
// Attack" shakes it, "Summon Enemies" summons (SummonEnemies). The worm goes
// "Arise High" (1 s) -> "Roar Puke High" (3 s, its fire breath) -> "Idle
// Breathe High". Both have "Die", "Die1" to "Die4" and "Rifle Die".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/GiantWormManager.h"
#include "game/characters/GiantWormMouthDamageHandler.h"
#include "game/characters/HitAnimatorStateMachineBehaviour.h"
#include "game/core/GameLayers.h"
#include "game/data/DictTypes.h"
#include "game/events/RouteEvent.h"
#include "support/NpcTestWorld.h"

namespace boss_test {

using character_test::Row;
using npc_test::kFrame;

// Notes the routes the bosses summon, with the game time of each.
class RouteSpawner : public engine::Behaviour {
 public:
  struct Summon {
    int route = 0;
    int zone = 0;
    float at = 0;
  };
  std::vector<Summon> summons;
  void OnRoute(RouteEvent& ev) {
    if (ev.phase == RouteEvent::Phase::Began)
      summons.push_back({ev.enemiesRouteID, ev.permanentPatrolZoneID, world().time().time()});
  }
};

inline engine::AnimatorState State(const std::string& name, float length, bool loop) {
  engine::AnimatorState s;
  s.name = name;
  s.clip.name = name;
  s.clip.length = length;
  s.clip.loop = loop;
  return s;
}

inline void AddDeaths(engine::AnimatorLayer& layer) {
  for (const char* name : {"Die", "Die1", "Die2", "Die3", "Die4", "Rifle Die"})
    layer.states.push_back(State(name, 1.0f, false));
}

inline std::shared_ptr<const engine::AnimatorController> BossController() {
  auto made = std::make_shared<engine::AnimatorController>();
  made->parameters = {{"isAttacking", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"isDead", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"RotateLeft", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"RotateRight", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"AttackType", engine::AnimatorParameterType::Int, 0, 0, false}};
  auto hits = std::make_shared<HitAnimatorStateMachineBehaviour>();
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  layer.states.push_back(State("Idle", 2.0f, true));
  engine::AnimatorState rage = State("Start Rage", 4.0f, false);
  rage.clip.events = {{0.25f, "BossMutantJump", {}, {}}, {0.75f, "BossMutantEarthquake", {}, {}}};
  layer.states.push_back(rage);
  engine::AnimatorState ground = State("Ground Attack", 2.0f, false);
  ground.clip.events = {{0.5f, "BossMutantEarthquake", {}, {}}};
  layer.states.push_back(ground);
  engine::AnimatorState summon = State("Summon Enemies", 2.0f, false);
  summon.clip.events = {{0.5f, "SummonEnemies", {}, {}}};
  layer.states.push_back(summon);
  engine::AnimatorState spit = State("Spit", 2.0f, false);
  spit.behaviours.push_back(hits);
  layer.states.push_back(spit);
  for (const char* name : {"Start Rage", "Ground Attack", "Summon Enemies", "Spit"})
    layer.transitions.push_back({name, "Idle", {}, true, 1.0f, 0.1f});
  AddDeaths(layer);
  made->layers.push_back(layer);
  return made;
}

inline std::shared_ptr<const engine::AnimatorController> WormController() {
  auto made = std::make_shared<engine::AnimatorController>();
  made->parameters = {{"isAttacking", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"isDead", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"AriseToRoar", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"ReadyToAttack", engine::AnimatorParameterType::Bool, 0, 0, false}};
  auto hits = std::make_shared<HitAnimatorStateMachineBehaviour>();
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle Breathe High";
  layer.states.push_back(State("Idle Breathe High", 2.0f, true));
  layer.states.push_back(State("Arise High", 1.0f, false));
  engine::AnimatorState roar = State("Roar Puke High", 3.0f, false);
  roar.behaviours.push_back(hits);
  layer.states.push_back(roar);
  layer.states.push_back(State("Go To Spawn Position High", 1.0f, false));
  layer.states.push_back(State("Go To Underground", 1.0f, false));
  layer.transitions.push_back({"Arise High", "Roar Puke High", {}, true, 1.0f, 0.1f});
  layer.transitions.push_back({"Roar Puke High", "Idle Breathe High", {}, true, 1.0f, 0.1f});
  AddDeaths(layer);
  made->layers.push_back(layer);
  return made;
}

class BossWorld : public npc_test::NpcWorld {
 public:
  static constexpr engine::Vector3 kWaypoint1{0.0f, 0.0f, 6.0f};
  static constexpr engine::Vector3 kWaypoint2{6.0f, 0.0f, 6.0f};

  void SetUp() override {
    NpcWorld::SetUp();
    SimpleAudioManager& audio = *G::O->SimpleAudioManager;
    for (const char* name : {"monster_roar_1", "monster_roar_2", "monster_roar_4", "monster_fire",
                             "monster_landing", "grenade-explosion"})
      audio.clipLinks.emplace(name, engine::AudioClip::Make(name, 0.5f));
    // The summoned routes: enemies the level controller would create, so no one here takes them.
    for (int route : {5, 6, 7}) {
      auto row = Row<DictTypes::EnemiesRoutes>(route);
      row->enemy_type = "[1]";
      row->generation_type = 2;
      row->finish_zone = 1;
      row->finish_zone_type = 1;
      G::O->Dictionary->AddRowData(row);
    }
    SummonRow(17, "[5,6]", 2, 3);
    SummonRow(23, "[7]", 1, 4);
    SummonRow(24, "0", 0, 4);
    engine::Resources& r = world.resources();
    for (const char* name : {"Wave", "WormHole"})
      r.RegisterTemplate(
          std::string("Test/") + name,
          [name](engine::World& w, engine::GameObject* p) { return w.CreateObject(name, p); });
    level->templates.explosionWave = r.LoadTemplate("Test/Wave");
    spawner = world.CreateObject("Spawner")->AddComponent<RouteSpawner>();
    G::O->EventsServer->AddListener(spawner, &RouteSpawner::OnRoute);
  }

  void SummonRow(int id, const std::string& routes, int delay, int zone) {
    auto row = Row<DictTypes::OnLevelEvents>(id);
    row->event_type = 17;
    row->EnemiesRoutes = routes;
    row->delay = delay;
    row->waypoint_id = zone;
    G::O->Dictionary->AddRowData(row);
  }
  std::shared_ptr<DictTypes::OnLevelEvents> SummonRowOf(int id) {
    return G::O->Dictionary->GetRowData<DictTypes::OnLevelEvents>(id);
  }

  // The jump waypoints, the inactive boss camera (the level's `bossCamera`) and two arise points.
  void Arena() {
    Point("Waypoint1", kWaypoint1);
    Point("Waypoint2", kWaypoint2);
    engine::GameObject* camera = world.CreateObject("Boss Camera");
    camera->transform()->SetPosition({0.0f, 4.0f, -6.0f});
    camera->AddComponent<engine::Camera>();
    camera->SetActive(false);
    level->bossCamera = camera;
    Point("AriseNorth", {0.0f, 0.0f, 12.0f})->SetTag(GiantWormManager::kArisePointTag);
    Point("AriseEast", {12.0f, 0.0f, 0.0f})->SetTag(GiantWormManager::kArisePointTag);
  }
  engine::GameObject* Point(const std::string& name, const engine::Vector3& at) {
    engine::GameObject* point = world.CreateObject(name);
    point->transform()->SetPosition(at);
    return point;
  }
  engine::GameObject* BossCamera() { return level->bossCamera.get(); }

  // A fire object under `owner` facing its forward, with "Flames" and "Sparkles".
  engine::GameObject* Fire(engine::GameObject* owner) {
    engine::GameObject* fire = world.CreateObject("Fire", owner);
    fire->transform()->SetLocalPosition({0.0f, 1.5f, 0.5f});
    fire->AddComponent<engine::ParticleSystem>();
    for (const char* part : {"Flames", "Sparkles"})
      world.CreateObject(part, fire)->AddComponent<engine::ParticleSystem>();
    return fire;
  }

  // The boss mutant, on "Enemy", with its flames and their light, 1000 hit points, jumping to
  // "Waypoint1"; its body starts without gravity.
  CharacterManager* Boss(const engine::Vector3& at, const Tune& tune = {}) {
    return Creature<CharacterManager>("BossMutant", "Enemy", at, [&](CharacterManager& boss) {
      engine::GameObject* body = boss.gameObject();
      body->SetLayer(GameLayers::kEnemy);
      body->AddComponent<engine::NavMeshAgent>();
      body->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
      body->GetComponent<engine::Animator>()->SetController(BossController());
      boss.bossMutantFireParticle = Fire(body);
      engine::GameObject* light = world.CreateObject("FireLight", body);
      light->AddComponent<engine::Light>();
      boss.bossMutantFireParticleLight = light;
      boss.entityType = BaseCharacterManager::EntityType::BossMutant;
      boss.enemyTypeID = 40;
      boss.hp = boss.dictHP = 1000;
      boss.attackDamage = 20;
      boss.lastWaypointID = 1;
      if (tune) tune(boss);
    });
  }

  // The giant worm, on "Enemy", with its fire, its mouth trigger 1.5 ahead and 100 hit points.
  GiantWormManager* Worm(const engine::Vector3& at,
                         const std::function<void(GiantWormManager&)>& tune = {}) {
    return Creature<GiantWormManager>("GiantWorm", "Enemy", at, [&](GiantWormManager& worm) {
      engine::GameObject* body = worm.gameObject();
      body->SetLayer(GameLayers::kEnemy);
      body->GetComponent<engine::Animator>()->SetController(WormController());
      worm.flamethrower = Fire(body);
      engine::GameObject* mouth = world.CreateObject("Mouth", body);
      mouth->transform()->SetLocalPosition({0.0f, 0.5f, 1.5f});
      auto* trigger = mouth->AddComponent<engine::SphereCollider>();
      trigger->SetRadius(0.5f);
      trigger->SetIsTrigger(true);
      mouth->AddComponent<GiantWormMouthDamageHandler>();
      worm.giantWormMouth = mouth;
      worm.wormHolePrefab = world.resources().LoadTemplate("Test/WormHole");
      worm.entityType = BaseCharacterManager::EntityType::GiantWormBoss;
      worm.enemyTypeID = 41;
      worm.hp = worm.dictHP = 100;
      worm.attackDamage = 12;
      if (tune) tune(worm);
    });
  }

  std::vector<RouteSpawner::Summon> Summons() const { return spawner->summons; }

  RouteSpawner* spawner = nullptr;
};

}  // namespace boss_test
