#pragma once

// The character tests' small level (CharacterTestWorld.h) made ready for the
// non-player characters' brains: the game's layers, the growls and the ghost's
// cry, a floor with a navigation mesh, the level's shot, spit and slime
// templates (each a projectile that hits) and their flashes, and helpers that
// make the player's body, enemies and friendlies on their layers with agents,
// animation controllers whose states the brains cross-fade to, a weapon in
// hand, walls and waypoint volumes. Frames are 1/60 s.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/characters/HitAnimatorStateMachineBehaviour.h"
#include "game/characters/PamroskStateMachineBehaviour.h"
#include "game/characters/PlayerManager.h"
#include "game/core/GameLayers.h"
#include "support/CharacterTestWorld.h"

namespace npc_test {

inline constexpr float kFrame = 1.0f / 60.0f;

// The controller of every test creature: idle, turns, gun poses, a punch that lands half-way
// and ends at its end, hit reactions, a spit, a ghost's charge and howl, and the deaths. The
// punch follows "isAttacking" for melee fighters; an arachnid's controller takes its spit
// pose once as "isAttacking" comes on instead; a ghost's charges on "SpecialAttack" and howls
// when it ends.
enum class Rig { Melee, Arachnid, Ghost };

inline std::shared_ptr<const engine::AnimatorController> NpcController(Rig rig) {
  auto made = std::make_shared<engine::AnimatorController>();
  made->parameters = {{"Speed", engine::AnimatorParameterType::Float, 0, 0, false},
                      {"isAttacking", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"isDead", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"SpecialAttack", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"KnifeWeaponEquipped", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"BluntWeaponEquipped", engine::AnimatorParameterType::Bool, 0, 0, false},
                      {"AttackType", engine::AnimatorParameterType::Int, 0, 0, false}};
  auto hits = std::make_shared<HitAnimatorStateMachineBehaviour>();
  auto swing = std::make_shared<PamroskStateMachineBehaviour>();
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  auto state = [&](const std::string& name, float length, bool loop, bool hooked) {
    engine::AnimatorState s;
    s.name = name;
    s.clip.name = name;
    s.clip.length = length;
    s.clip.loop = loop;
    if (hooked) s.behaviours.push_back(hits);
    layer.states.push_back(s);
    return &layer.states.back();
  };
  state("Idle", 2.0f, true, false);
  for (const char* name : {"Turn Left", "Turn Right"}) state(name, 1.0f, true, false);
  for (const char* name : {"Pistol", "Rifle"}) state(name, 0.3f, false, false);
  for (const char* name : {"Die", "Die2", "Rifle Die", "Sad Idle"}) state(name, 1.0f, false, false);
  for (const char* name : {"Rifle Hit", "Rifle Back Hit"}) {
    state(name, 0.5f, false, true);
    layer.transitions.push_back({name, "Idle", {}, true, 1.0f, 0.1f});
  }
  const engine::AnimatorCondition attacking{engine::AnimatorConditionMode::If, "isAttacking", 0};
  switch (rig) {
    case Rig::Melee: {
      engine::AnimatorState* punch = state("Punch", 1.0f, false, true);
      punch->behaviours.push_back(swing);
      punch->clip.events = {{0.5f, "MeleeAttackDamage", {}, {}},
                            {1.0f, "MeleeAttackEnded", {}, {}}};
      layer.transitions.push_back({"Idle", "Punch", {attacking}, false, 1.0f, 0.1f});
      layer.transitions.push_back({"Punch", "Idle", {}, true, 1.0f, 0.1f});
      break;
    }
    case Rig::Arachnid: {
      // One spit pose as the attack begins, then a crouch until it ends.
      state("Spit", 0.6f, false, true);
      state("Crouch", 1.0f, true, false);
      const engine::AnimatorCondition calm{engine::AnimatorConditionMode::IfNot, "isAttacking", 0};
      layer.transitions.push_back({"Idle", "Spit", {attacking}, false, 1.0f, 0.1f});
      layer.transitions.push_back({"Spit", "Crouch", {}, true, 1.0f, 0.1f});
      layer.transitions.push_back({"Crouch", "Idle", {calm}, false, 1.0f, 0.1f});
      break;
    }
    case Rig::Ghost:
      state("Ghost Attack", 1.0f, true, false);
      state("Howl", 1.0f, false, true);
      layer.transitions.push_back({"Idle",
                                   "Ghost Attack",
                                   {{engine::AnimatorConditionMode::If, "SpecialAttack", 0}},
                                   false,
                                   1.0f,
                                   0.1f});
      layer.transitions.push_back({"Ghost Attack",
                                   "Howl",
                                   {{engine::AnimatorConditionMode::IfNot, "SpecialAttack", 0}},
                                   false,
                                   1.0f,
                                   0.1f});
      layer.transitions.push_back({"Howl", "Idle", {}, true, 1.0f, 0.1f});
      break;
  }
  made->layers.push_back(layer);
  return made;
}

class NpcWorld : public character_test::CharacterWorld {
 public:
  using Tune = std::function<void(CharacterManager&)>;

  void SetUp() override {
    CharacterWorld::SetUp();
    GameLayers::Define(world.layers());
    SimpleAudioManager& audio = *G::O->SimpleAudioManager;
    for (const char* name : {"zombie1", "zombie2", "zombie3", "zombie4", "zombie5", "ghost_attack"})
      audio.clipLinks.emplace(name, engine::AudioClip::Make(name, 0.5f));
    engine::Resources& r = world.resources();
    for (const char* name : {"Shot", "Spit", "Slime"})
      r.RegisterTemplate(std::string("Test/") + name,
                         [name](engine::World& w, engine::GameObject* p) {
                           engine::GameObject* shot = w.CreateObject(name, p);
                           shot->SetLayer(GameLayers::kWaypoints);
                           shot->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
                           auto* body = shot->AddComponent<engine::Rigidbody>();
                           body->SetIsKinematic(true);
                           body->SetUseGravity(false);
                           shot->AddComponent<ExplodingProjectile>();
                           return shot;
                         });
    for (const char* name : {"Flash", "SpitFlash"})
      r.RegisterTemplate(std::string("Test/") + name,
                         [name](engine::World& w, engine::GameObject* p) {
                           engine::GameObject* flash = w.CreateObject(name, p);
                           w.Destroy(flash, 0.1f);
                           return flash;
                         });
    level->templates.bulletPrefab = r.LoadTemplate("Test/Shot");
    level->templates.muzzlePrefab = r.LoadTemplate("Test/Flash");
    level->templates.arachnidBulletPrefab = r.LoadTemplate("Test/Spit");
    level->templates.arachnidMuzzlePrefab = r.LoadTemplate("Test/SpitFlash");
    level->templates.slimeBulletPrefab = r.LoadTemplate("Test/Slime");
  }

  void Step(int frames) { world.Frames(frames, kFrame); }
  bool StepUntil(int maxFrames, const std::function<bool()>& done) {
    return world.RunUntil(maxFrames, done, kFrame);
  }
  float Seconds(int frames) const { return static_cast<float>(frames) * kFrame; }

  // The player's body on the layer "Player".
  PlayerManager* Player(const engine::Vector3& at) {
    PlayerManager* body = Body(at);
    body->gameObject()->SetLayer(GameLayers::kPlayer);
    return body;
  }

  // The player's body facing -z, toward the characters placed south of it, with `hp`.
  PlayerManager* PlayerFacingSouth(const engine::Vector3& at, float hp) {
    PlayerManager* body = Player(at);
    body->transform()->SetRotation(engine::AngleAxis(180, engine::kUp));
    body->hp = hp;
    return body;
  }

  // An enemy of kind `type` that attacks with `damage`.
  CharacterManager* Attacker(BaseCharacterManager::EntityType type, const engine::Vector3& at,
                             float damage, const Tune& tune, Rig rig) {
    return Enemy(
        at,
        [&](CharacterManager& a) {
          a.entityType = type;
          a.actionType = "attackEnemy";
          a.attackDamage = damage;
          if (tune) tune(a);
        },
        rig);
  }

  // A character on its side's tag and layer with an agent, the test controller of `rig` and a
  // weapon in hand ("Weapon", with a "MuzzlePoint" ahead of it); `tune` sets its fields.
  CharacterManager* Npc(const std::string& name, int side, const engine::Vector3& at,
                        const Tune& tune = {}, Rig rig = Rig::Melee) {
    return Creature<CharacterManager>(
        name, side == 1 ? "Character" : "Enemy", at, [&](CharacterManager& c) {
          engine::GameObject* body = c.gameObject();
          body->SetLayer(side == 1 ? GameLayers::kCharacter : GameLayers::kEnemy);
          body->AddComponent<engine::NavMeshAgent>();
          body->GetComponent<engine::Animator>()->SetController(NpcController(rig));
          engine::GameObject* weapon = world.CreateObject("Weapon", body);
          weapon->transform()->SetLocalPosition({0.0f, 1.2f, 0.2f});
          engine::GameObject* muzzle = world.CreateObject("Muzzle", weapon);
          muzzle->SetTag("MuzzlePoint");
          muzzle->transform()->SetLocalPosition({0.0f, 0.0f, 0.15f});
          c.activeWeapon = weapon;
          c.playerSide = side;
          c.visibility = 10;
          c.hp = c.dictHP = 100;
          if (tune) tune(c);
        });
  }
  CharacterManager* Enemy(const engine::Vector3& at, const Tune& tune = {}, Rig rig = Rig::Melee) {
    return Npc("Zombie", 2, at, tune, rig);
  }
  CharacterManager* Friendly(const engine::Vector3& at, const Tune& tune = {}) {
    return Npc("Friendly", 1, at, tune);
  }

  // A solid box on the default layer standing on the floor, kept out of the navigation mesh.
  engine::GameObject* Wall(const engine::Vector3& center, const engine::Vector3& size) {
    engine::GameObject* wall = world.CreateObject("Wall");
    wall->transform()->SetPosition(center);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    wall->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Obstacle;
    return wall;
  }
  // A waypoint's trigger volume on "Waypoints".
  engine::GameObject* WaypointVolume(const engine::Vector3& center, const engine::Vector3& size) {
    engine::GameObject* volume = world.CreateObject("Waypoint1");
    volume->SetLayer(GameLayers::kWaypoints);
    volume->transform()->SetPosition(center);
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return volume;
  }

  std::size_t Growls() {
    std::size_t n = 0;
    for (const char* name : {"zombie1", "zombie2", "zombie3", "zombie4", "zombie5"})
      n += Sounds(name);
    return n;
  }

  // The live projectiles (and flashes) made from the template `name`.
  std::vector<engine::GameObject*> Clones(const std::string& name) {
    return Named(name + "(Clone)");
  }

  static float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::distance(engine::Vector3(a.x, 0.0f, a.z), engine::Vector3(b.x, 0.0f, b.z));
  }
};

}  // namespace npc_test
