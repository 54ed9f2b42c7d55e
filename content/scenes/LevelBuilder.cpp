#include "content/scenes/LevelBuilder.h"

#include <utility>

#include "content/scenes/LevelTemplateRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/TextLabel3D.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/HitAnimatorStateMachineBehaviour.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/hud/Odin.h"
#include "game/levels/GameManager.h"
#include "game/windows/WindowProcessor.h"

namespace {

engine::AnimatorState State(std::string name, float length, bool loop,
                            std::vector<engine::AnimationEvent> events = {}) {
  engine::AnimatorState state;
  state.name = std::move(name);
  state.clip.name = state.name;
  state.clip.length = length;
  state.clip.loop = loop;
  state.clip.events = std::move(events);
  return state;
}

// A death clip: the body stops colliding once it lies still, and can be searched.
engine::AnimatorState DeathState(std::string name) {
  return State(std::move(name), 1.5f, false,
               {{0.8f, "Died", {}, {}}, {1.0f, "HighlightBody", {}, {}}});
}

// A controller of one layer "Base Layer" whose first state is its default.
std::shared_ptr<const engine::AnimatorController> OneLayer(
    std::string name, std::vector<engine::AnimatorParameter> parameters,
    std::vector<engine::AnimatorState> states) {
  auto made = std::make_shared<engine::AnimatorController>();
  made->name = std::move(name);
  made->parameters = std::move(parameters);
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.states = std::move(states);
  made->layers.push_back(std::move(layer));
  return made;
}

std::shared_ptr<engine::Template> Level(engine::World& world, const char* path) {
  return world.resources().LoadTemplate(path);
}

}  // namespace

engine::GameObject* LevelBuilder::Ground(const std::string& name, const engine::Vector3& center,
                                         float width, float depth) {
  engine::GameObject* ground = world_.CreateObject(name);
  ground->transform()->SetPosition(center - engine::kUp * 0.5f);
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->SetSize({width, 1.0f, depth});
  ground->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Walkable;
  return ground;
}

engine::GameObject* LevelBuilder::Wall(const std::string& name, const engine::Vector3& position,
                                       const engine::Vector3& size, float yaw) {
  engine::GameObject* wall = world_.CreateObject(name);
  wall->transform()->SetPositionAndRotation(position + engine::kUp * (size.y * 0.5f),
                                            engine::AngleAxis(yaw, engine::kUp));
  auto* box = wall->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  wall->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Obstacle;
  return wall;
}

GameManager* LevelBuilder::LevelController() {
  engine::GameObject* holder = world_.CreateObject("GameManager");
  holder->SetTag(GameManager::kTag);
  auto* level = holder->AddComponent<GameManager>();
  level->bulletPrefab = Level(world_, LevelTemplatePaths::kBullet);
  level->lowHPPrefab = Level(world_, LevelTemplatePaths::kLowHP);
  level->collectableMoney = Level(world_, LevelTemplatePaths::kCollectableMoney);
  level->goreExplosionPrefab = Level(world_, LevelTemplatePaths::kGoreExplosion);
  return level;
}

WindowProcessor* LevelBuilder::Windows() {
  engine::GameObject* holder = world_.CreateObject("Windows");
  auto* router = holder->AddComponent<WindowProcessor>();
  engine::GameObject* inventory = world_.CreateObject("InventoryWindow", holder);
  inventory->SetActive(false);
  router->inventoryWindow = inventory;
  return router;
}

Odin* LevelBuilder::Hud() {
  return world_.CreateObject(MapPins::kHudObject)->AddComponent<Odin>();
}

CharacterManager* LevelBuilder::Character(
    const std::string& name, const char* tagAndLayer, const engine::Vector3& position,
    std::shared_ptr<const engine::AnimatorController> controller) {
  engine::GameObject* body = world_.CreateObject(name);
  body->SetTag(tagAndLayer);
  body->SetLayer(std::string_view(tagAndLayer));
  body->transform()->SetPosition(position);
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0.0f, 0.9f, 0.0f});
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  body->AddComponent<engine::NavMeshAgent>();
  body->AddComponent<engine::Animator>()->SetController(std::move(controller));
  body->AddComponent<engine::OutlineHighlight>();
  auto* character = body->AddComponent<CharacterManager>();
  character->damagePrefab = Level(world_, LevelTemplatePaths::kDamageNumber);
  character->bloodPrefab = Level(world_, LevelTemplatePaths::kBlood);
  character->uniqueName = name;
  return character;
}

void LevelBuilder::TakeTypeRow(CharacterManager& character, int enemyTypeID) {
  character.enemyTypeID = enemyTypeID;
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  if (!dictionary || !dictionary->sqlite) return;
  bool exists = false;
  auto row = dictionary->GetRowData<DictTypes::EnemiesTypes>(enemyTypeID, exists);
  if (!exists || !row) return;
  character.hp = static_cast<float>(row->hp);
  character.dictHP = character.hp;
  character.attackDamage = static_cast<float>(row->attack);
  character.characterAttackSpeed = static_cast<float>(row->speed);
  character.xp = row->add_xp;
  character.moneyDrop = row->max_money;
}

CharacterManager* LevelBuilder::Enemy(const std::string& name, int enemyTypeID,
                                      const engine::Vector3& position) {
  CharacterManager* enemy =
      Character(name, BaseCharacterManager::kEnemyTag, position, CreatureController());
  enemy->playerSide = 2;
  TakeTypeRow(*enemy, enemyTypeID);
  return enemy;
}

CharacterManager* LevelBuilder::Friendly(const std::string& name, int enemyTypeID, int characterID,
                                         const engine::Vector3& position) {
  CharacterManager* friendly =
      Character(name, BaseCharacterManager::kCharacterTag, position, FriendlyController());
  friendly->playerSide = 1;
  friendly->characterID = characterID;
  friendly->visibility *= 2;
  TakeTypeRow(*friendly, enemyTypeID);
  KeepFriendlyHP(*friendly);
  return friendly;
}

void LevelBuilder::KeepFriendlyHP(CharacterManager& character) {
  DataManager* metrics = G::O ? G::O->Metrics.get() : nullptr;
  if (!metrics || !metrics->sqlite) return;
  bool exists = false;
  auto row =
      metrics->GetRowData<MetricsTypes::CharactersPermanentHP>(character.characterID, exists);
  if (exists && row) {
    character.hp = static_cast<float>(row->hp);
    return;
  }
  auto fresh = std::make_shared<MetricsTypes::CharactersPermanentHP>();
  fresh->id = character.characterID;
  fresh->hp = static_cast<std::int32_t>(character.dictHP);
  metrics->AddRowData(fresh);
}

CharacterManager* LevelBuilder::Chest(const std::string& name, int characterID,
                                      std::vector<int> prizes, std::vector<int> openedBy,
                                      const engine::Vector3& position) {
  engine::GameObject* chest = world_.CreateObject(name);
  chest->SetTag(BaseCharacterManager::kEnemyTag);
  chest->transform()->SetPosition(position);
  auto* box = chest->AddComponent<engine::BoxCollider>();
  box->SetSize({1.0f, 0.8f, 0.6f});
  box->SetCenter({0.0f, 0.4f, 0.0f});
  chest->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Obstacle;
  chest->AddComponent<engine::Animator>()->SetController(ChestController());
  chest->AddComponent<engine::OutlineHighlight>();
  engine::GameObject* timer = world_.CreateObject("timer", chest);
  timer->transform()->SetLocalPosition({0.0f, 1.2f, 0.0f});
  world_.CreateObject("Text (TMP)", timer)->AddComponent<engine::TextLabel3D>();
  timer->SetActive(false);
  auto* manager = chest->AddComponent<CharacterManager>();
  manager->isChest = true;
  manager->chestType = BaseCharacterManager::ChestType::Wood;
  manager->characterID = characterID;
  manager->chestPrizes = std::move(prizes);
  manager->itemsWhichOpenChest = std::move(openedBy);
  manager->hp = manager->dictHP = 30;
  manager->uniqueName = name;
  return manager;
}

CharacterManager* LevelBuilder::Tree(const std::string& name, std::vector<int> prizes,
                                     const engine::Vector3& position) {
  engine::GameObject* tree = world_.CreateObject(name);
  tree->SetTag(BaseCharacterManager::kEnemyTag);
  tree->transform()->SetPosition(position);
  auto* trunk = tree->AddComponent<engine::CapsuleCollider>();
  trunk->SetRadius(0.3f);
  trunk->SetHeight(4.0f);
  trunk->SetCenter({0.0f, 2.0f, 0.0f});
  tree->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  tree->AddComponent<engine::OutlineHighlight>();
  auto* manager = tree->AddComponent<CharacterManager>();
  manager->isChest = true;
  manager->chestType = BaseCharacterManager::ChestType::Tree;
  manager->chestPrizes = std::move(prizes);
  manager->hp = manager->dictHP = 20;
  manager->uniqueName = name;
  return manager;
}

std::shared_ptr<const engine::AnimatorController> LevelBuilder::CreatureController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "Creature";
    made->parameters = {{"Speed", engine::AnimatorParameterType::Float, 0, 0, false},
                        {"isAttacking", engine::AnimatorParameterType::Bool, 0, 0, false},
                        {"isDead", engine::AnimatorParameterType::Bool, 0, 0, false},
                        {"AttackType", engine::AnimatorParameterType::Int, 0, 0, false}};
    auto hits = std::make_shared<HitAnimatorStateMachineBehaviour>();
    engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    layer.states.push_back(State("Idle", 2.0f, true));
    for (const char* death : {"Die", "Die2", "Rifle Die"})
      layer.states.push_back(DeathState(death));
    for (const char* reaction : {"Rifle Hit", "Rifle Back Hit"}) {
      layer.states.push_back(State(reaction, 0.5f, false));
      layer.states.back().behaviours.push_back(hits);
      layer.transitions.push_back({reaction, "Idle", {}, true, 1.0f, 0.1f});
    }
    made->layers.push_back(std::move(layer));
    return made;
  }();
  return controller;
}

std::shared_ptr<const engine::AnimatorController> LevelBuilder::FriendlyController() {
  static const auto controller =
      OneLayer("Friendly", {}, {State("Idle", 2.0f, true), State("Sad Idle", 2.0f, true)});
  return controller;
}

std::shared_ptr<const engine::AnimatorController> LevelBuilder::ChestController() {
  static const auto controller = [] {
    engine::AnimatorState opening = State(
        BaseCharacterManager::ChestStateName(BaseCharacterManager::ChestType::Wood), 1.0f, false);
    opening.speedParameter = "SpeedMultiplier";
    return OneLayer("Chest",
                    {{"SpeedMultiplier", engine::AnimatorParameterType::Float, 1, 0, false}},
                    {State("Idle", 1.0f, true), opening});
  }();
  return controller;
}
