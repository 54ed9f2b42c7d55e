#pragma once

// The small level of the character tests with the player in it: a ground
// box and a wall, the game's layers, the level templates a player uses (its
// shot, muzzle flash, shell, level-up effect, grenade blast and hit), the
// HUD's vitals panel on "GUI Layer/Profile", the sample weapons and outfit in
// the dictionary, and a player template built in code as a level scene has
// it: the root "Player" with the body "PlayerMain" (capsule, kinematic body,
// animator, input, movement controller, bird scarer, PlayerManager), its
// model groups, its punch collider and the camera rig next to it.
//
// The player's animator has the states the player plays but no animation
// events: a test calls MeleeAttackDamage(), Throwing() and MeleeAttackEnded()
// itself, where the clip would.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/character/ThirdPersonInput.h"
#include "engine/flocking/FlockScare.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/ExplodingProjectile.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/VitalsPanel.h"
#include "game/core/GameLayers.h"
#include "game/data/L10nTypes.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/events/UseWeaponEvent.h"
#include "support/CharacterTestWorld.h"

namespace body_test {

// Items of the test dictionary, one per gun_type from 1 to 7 and the outfit.
enum Item : int {
  kKnife = 1,
  kAxe = 2,
  kPistol = 3,
  kRifle = 4,
  kShuriken = 5,
  kGrenade = 6,
  kShotgun = 7,
  kHelmet = 8,
  kArmour = 9,
  kGasMask = 10,
  kBoots = 11,
  kBag = 12,
  kFlare = 13,  // a weapon of gun_type 9, which names no class
};

// Placements of the inventory.
inline constexpr int kMaskSlot = 3;
inline constexpr int kBootsSlot = 4;
inline constexpr int kWeaponSlot = 9;

// A vitals panel that keeps what it was last given.
class TestVitals : public VitalsPanel {
 public:
  std::vector<float> shown;
  void setHP(float valueHealth) override { shown.push_back(valueHealth); }
};

// Notes the banners, shots and status notices.
class PlayerEvents : public engine::Behaviour {
 public:
  std::vector<InfoShowEvent> banners;
  std::vector<std::string> statuses;
  int weaponUses = 0;

  void Listen(EventsServer& bus) {
    bus.AddListener(this, &PlayerEvents::OnInfo);
    bus.AddListener(this, &PlayerEvents::OnStatus);
    bus.AddListener(this, &PlayerEvents::OnWeapon);
  }
  void OnInfo(InfoShowEvent& ev) { banners.push_back(ev); }
  void OnStatus(UpdateStatusEvent& ev) { statuses.push_back(ev.type); }
  void OnWeapon(UseWeaponEvent&) { ++weaponUses; }
};

// The states the player plays; the reloads and hit reactions carry the hit hook.
inline std::shared_ptr<const engine::AnimatorController> TestPlayerController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    for (const char* flag : {"RifleEquipped", "PistolEquipped", "IsStrafing", "isFiring"})
      made->parameters.push_back({flag, engine::AnimatorParameterType::Bool, 0, 0, false});
    auto hook = std::make_shared<HitAnimatorStateMachineBehaviour>();
    auto layer = [&](const char* name, std::initializer_list<const char*> states) {
      engine::AnimatorLayer built;
      built.name = name;
      for (const char* state : states) {
        engine::AnimatorState s;
        s.name = state;
        s.clip.name = state;
        // Long enough that a state shows until the test moves on.
        s.clip.length = std::string(state).ends_with("Reload") ? 1.0f : 100.0f;
        s.behaviours.push_back(hook);
        built.states.push_back(s);
      }
      return built;
    };
    made->layers.push_back(
        layer("Base Layer", {"Idle", "Hook", "Knife", "Axe", "Chest", "Hit360", "Rifle Melee1",
                             "Rifle Melee2", "Throwing", "Level Up", "Die", "Hit1"}));
    made->layers.push_back(layer(
        "Arms", {"Empty", "Pistol", "Pistol Powerful", "Rifle", "Rifle Reload", "Pistol Reload"}));
    for (const char* reload : {"Rifle Reload", "Pistol Reload"})
      made->layers.back().transitions.push_back({reload, "Empty", {}, true, 1.0f, 0.0f});
    return made;
  }();
  return controller;
}

class PlayerWorld : public character_test::CharacterWorld {
 public:
  static constexpr float kFine = 1.0f / 60.0f;

  void SetUp() override {
    CharacterWorld::SetUp();
    GameLayers::Define(world.layers());
    Dictionary();
    RegisterPlayerTemplates();
    engine::GameObject* profile = world.CreateObject("Profile", pins->gameObject());
    vitals = profile->AddComponent<TestVitals>();
    playerEvents = world.CreateObject("PlayerEvents")->AddComponent<PlayerEvents>();
    playerEvents->Listen(*G::O->EventsServer);

    // The active slot holds 299 bullets in clips of 30: 29 rounds in the clip.
    Ammo(299, 30);
    SimpleAudioManager& audio = *G::O->SimpleAudioManager;
    std::vector<std::string> sounds = {"assault-rifle-single-shot", "pistol1-shooting", "reload",
                                       "knife"};
    for (int i = 1; i <= 9; ++i) {
      sounds.push_back("footstep" + std::to_string(i));
      if (i <= 6) sounds.push_back("punch" + std::to_string(i));
    }
    for (const std::string& name : sounds)
      audio.clipLinks.emplace(name, engine::AudioClip::Make(name, 0.5f));

    engine::GameObject* ground = world.CreateObject("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    engine::GameObject* wall = world.CreateObject("Wall");
    wall->transform()->SetPosition({0.0f, 1.5f, 20.0f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 3.0f, 0.5f});
  }

  // The Levels row (attack 10, speed 3, sprint 5, shoot 12), the sample
  // weapons and outfit, and the texts the banners and notices use.
  void Dictionary() {
    auto levelRow = G::O->Dictionary->GetRowData<DictTypes::Levels>(1);
    levelRow->attack = 10;
    levelRow->speed = 30;
    levelRow->sprint_speed = 50;
    levelRow->shoot = 12;
    G::O->Dictionary->UpdateRowData(levelRow);
    struct Sample {
      int id;
      const char* pic;
      int placeType;
      int gunType;
      float rateOfFire;
      float common;
    };
    for (const Sample& s :
         {Sample{kKnife, "knife", 8, 1, 0.8f, 1}, Sample{kAxe, "axe", 8, 2, 1.2f, 1},
          Sample{kPistol, "pistol", 8, 3, 0.5f, 1}, Sample{kRifle, "rifle", 8, 4, 0.25f, 1},
          Sample{kShuriken, "shuriken", 8, 5, 1, 1}, Sample{kGrenade, "grenade", 8, 6, 1.5f, 1},
          Sample{kShotgun, "shotgun", 8, 7, 1, 1}, Sample{kHelmet, "helmet", 1, 0, 0, 1},
          Sample{kArmour, "armour", 2, 0, 0, 1}, Sample{kGasMask, "gas_mask", 3, 0, 0, 0.02f},
          Sample{kBoots, "boots", 4, 0, 0, 1}, Sample{kBag, "bag", 5, 0, 0, 1},
          Sample{kFlare, "flare", 8, 9, 1, 1}}) {
      auto row = startup_test::Row<DictTypes::Equipment>(s.id);
      row->name = s.pic;
      row->pic = s.pic;
      row->place_type = s.placeType;
      row->gun_type = s.gunType;
      row->rate_of_fire = s.rateOfFire;
      row->influence_common = s.common;
      row->influence_attack = row->influence_speed = row->influence_shoot = row->influence_health =
          1;
      G::O->Dictionary->AddRowData(row);
      auto text = startup_test::Row<L10nTypes::Equipment>(s.id);
      text->English = s.pic;
      L10n().AddRowData(text);
    }
    int key = 0;
    for (const char* name : {"need_item_banner", "item_broken"}) {
      auto text = startup_test::Row<L10nTypes::Generic>(++key);
      text->key = name;
      text->English = name;
      L10n().AddRowData(text);
    }
  }

  void RegisterPlayerTemplates() {
    engine::Resources& r = world.resources();
    r.RegisterTemplate("Test/Shot", [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* shot = w.CreateObject("Shot", p);
      shot->SetLayer(ExplodingProjectile::kIgnoredLayer);
      shot->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
      shot->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      shot->AddComponent<ExplodingProjectile>()->impactPrefab =
          w.resources().LoadTemplate("Test/Impact");
      return shot;
    });
    for (const char* name : {"Muzzle", "Shell", "LevelUp", "GrenadeBlast", "GrenadeHit"})
      r.RegisterTemplate(
          std::string("Test/") + name,
          [name](engine::World& w, engine::GameObject* p) { return w.CreateObject(name, p); });
    level->templates.bulletPrefab = r.LoadTemplate("Test/Shot");
    level->templates.muzzlePrefab = r.LoadTemplate("Test/Muzzle");
    level->templates.bulletShellPrefab = r.LoadTemplate("Test/Shell");
    level->templates.levelUpPrefab = r.LoadTemplate("Test/LevelUp");
    level->templates.grenadeExplosionPrefab = r.LoadTemplate("Test/GrenadeBlast");
    level->templates.grenadeExplosionHitPrefab = r.LoadTemplate("Test/GrenadeHit");
    r.RegisterTemplate("Test/Player", [this](engine::World& w, engine::GameObject* p) {
      return BuildPlayer(w, p);
    });
  }

  engine::GameObject* BuildPlayer(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* root = w.CreateObject("Player", parent);
    engine::GameObject* playerMain = w.CreateObject("PlayerMain", root);
    playerMain->SetTag(PlayerManager::kPlayerTag);
    playerMain->SetLayer(GameLayers::kPlayer);
    auto* capsule = playerMain->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    playerMain->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    playerMain->AddComponent<engine::Animator>()->SetController(TestPlayerController());
    playerMain->AddComponent<engine::ThirdPersonInput>();
    playerMain->AddComponent<engine::ThirdPersonController>();
    playerMain->AddComponent<engine::FlockScare>();
    struct Group {
      const char* tag;
      std::vector<const char*> models;
    };
    for (const Group& g :
         {Group{"Boots", {"boots"}}, Group{"Hat", {"helmet"}}, Group{"Armor", {"armour"}},
          Group{"Mask", {"gas_mask"}}, Group{"Backpack", {"bag"}},
          Group{"RightHand",
                {"knife", "axe", "pistol", "rifle", "shuriken", "grenade", "shotgun"}}}) {
      engine::GameObject* group = w.CreateObject(g.tag, playerMain);
      group->SetTag(g.tag);
      for (const char* model : g.models) {
        engine::GameObject* item = w.CreateObject(model, group);
        if (group->CompareTag("RightHand")) Weapon(w, item);
      }
    }
    playerMain->Find("RightHand")->transform()->SetLocalPosition({0.3f, 1.2f, 0.6f});
    engine::GameObject* fist = w.CreateObject("LeftHand", playerMain);
    fist->SetTag(PlayerManager::kPunchColliderTag);
    auto* manager = playerMain->AddComponent<PlayerManager>();
    manager->damagePrefab = w.resources().LoadTemplate("Test/DamageNumber");
    manager->bloodPrefab = w.resources().LoadTemplate("Test/Blood");
    w.CreateObject("ThirdPersonCamera", root)->AddComponent<engine::ThirdPersonCamera>();
    return root;
  }

  // A weapon model: a collision shape that is off while it is held, and the muzzle point
  // at its tip (not on the shotgun, whose flash comes from the hand).
  static void Weapon(engine::World& w, engine::GameObject* model) {
    auto* shape = model->AddComponent<engine::BoxCollider>();
    shape->SetSize({0.1f, 0.1f, 0.3f});
    shape->SetEnabled(false);
    if (model->name() == "shotgun") return;
    engine::GameObject* tip = w.CreateObject(PlayerManager::kMuzzlePointTag, model);
    tip->SetTag(PlayerManager::kMuzzlePointTag);
    tip->transform()->SetLocalPosition({0.0f, 0.0f, 0.3f});
  }

  // The player template at `at`, facing +z; its creation steps have run.
  PlayerManager* Player(const engine::Vector3& at = kOrigin) {
    engine::GameObject* root = world.Instantiate(*world.resources().LoadTemplate("Test/Player"), at,
                                                 engine::IdentityRotation());
    body = root->Find("PlayerMain")->GetComponent<PlayerManager>();
    controller = body->GetComponent<engine::ThirdPersonController>();
    return body;
  }
  // The player, with `weapon` (0: none) in the active slot, a second after its creation.
  PlayerManager* ReadyPlayer(int weapon = 0, const engine::Vector3& at = kOrigin) {
    if (weapon != 0) Own(weapon, kWeaponSlot);
    Player(at);
    world.Frames(31);
    return body;
  }

  // An inventory row; returns its id.
  int Own(int itemId, int placement, const std::string& count = "1") {
    auto row = startup_test::Row<MetricsTypes::Inventory>();
    row->item_id = itemId;
    row->count = count;
    row->placement = placement;
    return metrics().AddRowData(row);
  }
  // Puts `weapon` in the active slot in place of what is there, and dresses the player.
  void Hold(int weapon) {
    for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>())
      if (row->placement == kWeaponSlot) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    if (weapon != 0) Own(weapon, kWeaponSlot);
    Raise(DressingEvent{.status = true});
  }
  // The bullets left and the clip size of the active slot (placement 9).
  void Ammo(int left, int clip) {
    state().valueAmmo1 = left;
    state().maxAmmo1 = 10 * clip;
    state().clipSize1 = clip;
  }
  template <class E>
  void Raise(E ev) {
    G::O->EventsServer->Invoke(ev);
  }
  void Press() { Raise(UpdateStatusEvent{.type = "AttackDown"}); }
  void Release() { Raise(UpdateStatusEvent{.type = "AttackUp"}); }

  // A creature of the enemy side on the layer "Enemy", facing `yaw` degrees.
  CharacterManager* Enemy(const engine::Vector3& at, float yaw = 180.0f,
                          const std::function<void(CharacterManager&)>& tune = {}) {
    CharacterManager* enemy = Zombie(at, tune);
    enemy->gameObject()->SetLayer(GameLayers::kEnemy);
    enemy->transform()->SetRotation(engine::AngleAxis(yaw, engine::kUp));
    return enemy;
  }

  // A wooden chest (Characters row 1) that the axe opens, tag "Enemy" once the game starts.
  CharacterManager* Chest(const engine::Vector3& at) {
    CharacterManager* chest = Creature("Chest", "Enemy", at, [](CharacterManager& c) {
      c.isChest = true;
      c.characterID = 1;
      c.enemyTypeID = 1;
      c.chestPrizes = {kBag};
      c.itemsWhichOpenChest = {kAxe};
      c.hp = c.dictHP = 30;
    });
    chest->gameObject()->SetLayer(GameLayers::kEnemy);
    return chest;
  }

  // The loop sound of that name is playing.
  bool Looping(const std::string& name) {
    auto& loops = G::O->SimpleAudioManager->loopSounds;
    auto found = loops.find(name);
    return found != loops.end() && found->second;
  }
  // One-shot sounds whose clip names start with `prefix`.
  std::size_t SoundsStarting(const std::string& prefix) {
    std::size_t n = 0;
    for (const engine::AudioRecord& record : world.GetService<engine::AudioOutput>().records())
      n += record.action == engine::AudioAction::PlayOneShot && record.clip.starts_with(prefix);
    return n;
  }

  std::string State(int layer = 0) { return body->animator->CurrentStateName(layer); }
  DataManager& L10n() { return *G::O->L10n->GetComponent<DataManager>(); }
  PlayerData& state() { return *G::O->PlayerData; }

  TestVitals* vitals = nullptr;
  PlayerEvents* playerEvents = nullptr;
  PlayerManager* body = nullptr;
  engine::ThirdPersonController* controller = nullptr;
};

}  // namespace body_test
