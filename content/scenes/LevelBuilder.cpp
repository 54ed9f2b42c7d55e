/*
 * Assembles a playable level object by object: ground and walls, characters, containers, gates and
 * zones, the HUD and windows, and the level controller with its templates. The static helpers make
 * animator states, a shared human rig and anchored UI images, which the builder methods combine
 * with colliders, tags and game components. Type-driven characters go through Character for the
 * body and TakeTypeRow for their dictionary numbers. Templates and Player fill fields of a
 * GameManager, so the controller has to exist before they run. Animator controllers are built on
 * first use and then shared.
 */
#include "content/scenes/LevelBuilder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/scenes/CharacterTemplates.h"
#include "content/scenes/HudLayout.h"
#include "content/scenes/HudProfile.h"
#include "content/scenes/ItemWindowsBuilder.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "content/scenes/LootObjects.h"
#include "content/scenes/MetaWindows.h"
#include "content/scenes/RewardWindows.h"
#include "content/scenes/RouterTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/character/ThirdPersonInput.h"
#include "engine/core/World.h"
#include "engine/flocking/FlockScare.h"
#include "engine/flocking/LandingSpotController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/AttackButton.h"
#include "game/characters/BarrelCharacterManager.h"
#include "game/characters/CameraPresetHandler.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CheckForWallVisibility.h"
#include "game/characters/HitAnimatorStateMachineBehaviour.h"
#include "game/characters/PamroskStateMachineBehaviour.h"
#include "game/characters/PinDataStore.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/StaticCharacterManager.h"
#include "game/characters/ThrowButton.h"
#include "game/characters/WaypointManager.h"
#include "game/characters/WormStateMachineBehaviour.h"
#include "game/core/G.h"
#include "game/core/GameLayers.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/hud/Odin.h"
#include "game/hud/PlayerStatusGUI.h"
#include "game/levels/BridgeManager.h"
#include "game/levels/CollectableMoneyHandler.h"
#include "game/levels/DoorHandler.h"
#include "game/levels/ExitZone.h"
#include "game/levels/GameManager.h"
#include "game/windows/WindowProcessor.h"

namespace {

// Animal() puts this tag in place of the enemy tag that Character gave the body; the layer is left
// as it was.
constexpr const char* kAnimalTag = "Animal";

// The state and its clip take the same name, so code that plays a state and code that looks at its
// clip agree on one string. The name is moved into the state first and then copied from there,
// because the parameter is empty after the move.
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
  // No transitions are added here. A controller built this way moves between states by being told
  // to, unless the caller adds transitions, as AnglerWormController does on a copy.
  auto made = std::make_shared<engine::AnimatorController>();
  made->name = std::move(name);
  made->parameters = std::move(parameters);
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.states = std::move(states);
  made->layers.push_back(std::move(layer));
  return made;
}

// The result can be null when a template is missing: Money, Templates and Player test for that
// before they use it, while the prefab fields simply take over whatever comes back.
std::shared_ptr<engine::Template> Level(engine::World& world, const char* path) {
  return world.resources().LoadTemplate(path);
}

// A canvas over the whole screen, at the root of the level. It takes the
// screen's size at once (its own creation step does so only once the scene is
// built), so that what the builder anchors to its corners lands there.
engine::GameObject* ScreenCanvas(engine::World& world, const char* name,
                                 engine::GameObject* parent = nullptr) {
  engine::GameObject* holder = world.CreateObject<engine::RectTransform>(name, parent);
  auto* canvas = holder->AddComponent<engine::Canvas>();
  static_cast<engine::RectTransform*>(holder->transform())->SetSizeDelta(canvas->size());
  return holder;
}

// An image `size` wide and high under `parent`, anchored to its bottom-right
// corner, centred `fromCorner` left of and above it.
engine::Image* CornerImage(engine::World& world, const char* name, engine::GameObject* parent,
                           float size, const engine::Vector2& fromCorner) {
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  // Both anchors sit on the point (1, 0), the bottom-right corner, so the image keeps its size
  // when the parent is resized. The x offset is negated below: fromCorner (200, 150) becomes the
  // anchored position (-200, 150).
  rect->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  rect->SetSizeDelta({size, size});
  rect->SetAnchoredPosition({-fromCorner.x, fromCorner.y});
  return go->AddComponent<engine::Image>();
}

// A picture inside a button, filling it, which the pointer passes through.
engine::Image* Inner(engine::World& world, const char* name, engine::GameObject* button) {
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, button);
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  // The size is copied from the button once, at this moment. The button must therefore have its
  // final size before Inner is called, and a later change of the button does not reach the
  // picture.
  rect->SetSizeDelta(static_cast<engine::RectTransform*>(button->transform())->sizeDelta());
  auto* image = go->AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// The humans of both sides, on one layer "Base Layer" with the parameters
// their brains write. "Idle" leads to a swing while "isAttacking" is on:
// "Knife Weapon" or "Blunt Weapon" by the weapon's flag, else "Punch"; each
// swing lands MeleeAttackDamage half-way, ends with MeleeAttackEnded and
// carries the swing hook (its "isAttacking" on and off) and the hit hook (its
// sound). The turns, the gun poses, "Spit" and "Howl" come by cross-fades, the
// hit reactions from the projectiles; the reactions, "Spit" and "Howl" carry
// the hit hook, which holds and frees the agent. A friendly that is down lies
// in "Sad Idle".
std::shared_ptr<const engine::AnimatorController> NpcRig(std::string name) {
  using Type = engine::AnimatorParameterType;
  auto made = std::make_shared<engine::AnimatorController>();
  made->name = std::move(name);
  made->parameters = {{"Speed", Type::Float, 0, 0, false},
                      {"isAttacking", Type::Bool, 0, 0, false},
                      {"isDead", Type::Bool, 0, 0, false},
                      {"SpecialAttack", Type::Bool, 0, 0, false},
                      {"KnifeWeaponEquipped", Type::Bool, 0, 0, false},
                      {"BluntWeaponEquipped", Type::Bool, 0, 0, false},
                      {"AttackType", Type::Int, 0, 0, false}};
  // One object of each hook is made here and shared by the states below, rather than one per
  // state.
  auto hits = std::make_shared<HitAnimatorStateMachineBehaviour>();
  auto swings = std::make_shared<PamroskStateMachineBehaviour>();
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  // Makes the way home for a state that plays through once: no condition, just a 0.1 blend into
  // "Idle" when the clip has reached its end. Without it the character would stay in the last
  // pose.
  auto back = [&](const char* from) {
    layer.transitions.push_back({from, "Idle", {}, true, 1.0f, 0.1f});
  };
  layer.states.push_back(State("Idle", 2.0f, true));
  layer.states.push_back(State("Sad Idle", 2.0f, true));
  for (const char* turn : {"Turn Left", "Turn Right"})
    layer.states.push_back(State(turn, 1.0f, true));
  // Each gun pose is entered from code, as nothing in this layer leads to it, but it finds its own
  // way back to "Idle".
  for (const char* pose : {"Pistol", "Rifle"}) {
    layer.states.push_back(State(pose, 0.3f, false));
    back(pose);
  }
  // This condition is the first one of each swing's transition, so with "isAttacking" off the
  // character stays in "Idle" whatever weapon flags are set.
  const engine::AnimatorCondition attacking{engine::AnimatorConditionMode::If, "isAttacking", 0};
  struct Swing {
    const char* state;
    const char* flag;
  };
  // The order of this list matters. "Punch" has no flag and so asks for nothing but "isAttacking";
  // placed earlier it would also match when a knife or a blunt weapon is held and take the swing
  // from them.
  for (const Swing& swing :
       {Swing{"Knife Weapon", "KnifeWeaponEquipped"}, Swing{"Blunt Weapon", "BluntWeaponEquipped"},
        Swing{"Punch", nullptr}}) {
    layer.states.push_back(
        State(swing.state, 1.0f, false,
              {{0.5f, "MeleeAttackDamage", {}, {}}, {1.0f, "MeleeAttackEnded", {}, {}}}));
    layer.states.back().behaviours = {swings, hits};
    // For the knife the list becomes "isAttacking" and "KnifeWeaponEquipped", for the punch just
    // "isAttacking". The transition does not wait for the idle clip to end, so a swing starts as
    // soon as its conditions hold.
    std::vector<engine::AnimatorCondition> when{attacking};
    if (swing.flag) when.push_back({engine::AnimatorConditionMode::If, swing.flag, 0});
    layer.transitions.push_back({"Idle", swing.state, when, false, 1.0f, 0.1f});
    back(swing.state);
  }
  for (const char* reaction : {"Rifle Hit", "Rifle Back Hit", "Spit", "Howl"}) {
    // The comparison goes through std::string so that the text is compared and not the pointers.
    // "Howl" lasts 1.0, the other reactions 0.5.
    layer.states.push_back(State(reaction, reaction == std::string("Howl") ? 1.0f : 0.5f, false));
    layer.states.back().behaviours.push_back(hits);
    back(reaction);
  }
  // The death states get no transition back, so a body that has entered one of them stays down
  // until code plays something else.
  for (const char* death : {"Die", "Die2", "Rifle Die"}) layer.states.push_back(DeathState(death));
  made->layers.push_back(std::move(layer));
  return made;
}

}  // namespace

// The slab is 1 thick and its centre is lowered by half of that, so the walkable top lies exactly
// at the height of `center`. With center.y = 0 the box reaches from -1 to 0, and things placed at
// height 0 stand on it.
engine::GameObject* LevelBuilder::Ground(const std::string& name, const engine::Vector3& center,
                                         float width, float depth) {
  engine::GameObject* ground = world_.CreateObject(name);
  ground->transform()->SetPosition(center - engine::kUp * 0.5f);
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->SetSize({width, 1.0f, depth});
  ground->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Walkable;
  return ground;
}

// `position` is the middle of the wall's foot, not of its box: the centre is raised by half the
// height. A wall of size.y 3 at height 0 gets its centre at 1.5 and spans 0 to 3. The obstacle
// role keeps navigation paths out of it.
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

// Hands the level controller the templates it creates things from while the level runs. The fields
// for the player, the characters list and the resources list are not set here: Player and
// Templates fill them on the object returned.
GameManager* LevelBuilder::LevelController() {
  engine::GameObject* holder = world_.CreateObject("GameManager");
  // The controller's tag comes from GameManager's own constant, so the tag given here and the one
  // that class declares cannot drift apart.
  holder->SetTag(GameManager::kTag);
  auto* level = holder->AddComponent<GameManager>();
  level->bulletPrefab = Level(world_, LevelTemplatePaths::kBullet);
  level->lowHPPrefab = Level(world_, LevelTemplatePaths::kLowHP);
  level->collectableMoney = Level(world_, LevelTemplatePaths::kCollectableMoney);
  level->goreExplosionPrefab = Level(world_, LevelTemplatePaths::kGoreExplosion);
  level->muzzlePrefab = Level(world_, LevelTemplatePaths::kMuzzle);
  level->bulletShellPrefab = Level(world_, LevelTemplatePaths::kBulletShell);
  level->levelUpPrefab = Level(world_, LevelTemplatePaths::kLevelUp);
  level->grenadeExplosionPrefab = Level(world_, LevelTemplatePaths::kGrenadeExplosion);
  level->grenadeExplosionHitPrefab = Level(world_, LevelTemplatePaths::kGrenadeExplosionHit);
  level->slimeBulletPrefab = Level(world_, LevelTemplatePaths::kSlimeBullet);
  level->barrelExplosionPrefab = Level(world_, LevelTemplatePaths::kBarrelExplosion);
  level->explosionWave = Level(world_, LevelTemplatePaths::kExplosionWave);
  level->waypointAuraPrefab = Level(world_, LevelTemplatePaths::kWaypointAura);
  level->zonePointAuraPrefab = Level(world_, LevelTemplatePaths::kZonePointAura);
  level->chestTimer = Level(world_, LootObjects::kChestTimerPath);
  return level;
}

// The router component is added first because the window builders below take it by reference and
// hang their windows on it. With a null `parent` the canvas stands at the root of the level.
WindowProcessor* LevelBuilder::Windows(engine::GameObject* parent) {
  engine::GameObject* holder = ScreenCanvas(world_, "Windows", parent);
  auto* router = holder->AddComponent<WindowProcessor>();
  router->consumeAnimPrefab = Level(world_, RouterTemplates::kConsumeAnim);
  // The item windows, the popups and the recorded taps are laid out on the
  // screen's own size, not on a 2732-wide canvas: nothing is scaled down.
  router->measureCanvas = false;
  ItemWindowsBuilder(world_).Build(holder, *router);
  LootObjects(world_).Windows(holder, *router);
  BuildMetaWindows(*router);
  BuildRewardWindows(*router);
  return router;
}

Odin* LevelBuilder::Hud() {
  // The HUD object takes its name from MapPins, the same constant the map pins use for it, so it
  // should not be replaced by a literal.
  engine::GameObject* hud = ScreenCanvas(world_, MapPins::kHudObject);
  HudProfile::Build(world_, hud);
  ActionButtons(hud);
  auto* odin = hud->AddComponent<Odin>();
  // HudLayout is given the Odin component itself, so it can run only after the component has been
  // added to the HUD.
  HudLayout::Build(world_, *odin);
  // The tasks button in the top left corner.
  engine::GameObject* tasks = world_.CreateObject<engine::RectTransform>(Odin::kTasksButton, hud);
  auto* place = static_cast<engine::RectTransform*>(tasks->transform());
  // The anchor is the top-left corner, so the offset goes right and down. A button of 160 centred
  // 120 from both edges covers 40 to 200 along each, which leaves a margin of 40.
  place->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  place->SetSizeDelta({160.0f, 160.0f});
  place->SetAnchoredPosition({120.0f, -120.0f});
  tasks->AddComponent<engine::Image>();
  // The listener holds a Ref instead of a bare pointer and asks it again on each press. If the
  // Odin component is gone by then, the press does nothing.
  engine::Ref<Odin> owner(odin);
  tasks->AddComponent<engine::Button>()->onClick.AddListener([owner] {
    if (Odin* shown = owner.get()) shown->showTasksWindow();
  });
  return odin;
}

// Lays out the attack and throw buttons in the bottom-right corner. The attack button gets a
// durability ring and an icon as inner pictures, and AttackButton is handed both objects together
// with the two sprites it can show: a fist for hitting and a search sign for picking.
void LevelBuilder::ActionButtons(engine::GameObject* hud) {
  const engine::Resources& resources = world_.resources();
  engine::GameObject* attack =
      CornerImage(world_, "AttackButton", hud, kAttackButtonSize, kAttackButtonFromCorner)
          ->gameObject();
  // The ring is created before the icon, which makes it the earlier sibling, so the icon is drawn
  // over it. It starts full.
  engine::Image* ring = Inner(world_, "Ring", attack);
  ring->SetFillAmount(1.0f);
  engine::Image* icon = Inner(world_, "Icon", attack);
  auto* button = attack->AddComponent<AttackButton>();
  button->actionImage = icon->gameObject();
  button->weaponDurabilityFill = ring->gameObject();
  button->actionHit = resources.Load<engine::Sprite>(LevelTemplatePaths::kFistIcon);
  button->actionPick = resources.Load<engine::Sprite>(LevelTemplatePaths::kSearchIcon);

  engine::GameObject* toss =
      CornerImage(world_, "ThrowButton", hud, kThrowButtonSize, kThrowButtonFromCorner)
          ->gameObject();
  auto* thrower = toss->AddComponent<ThrowButton>();
  // The click goes through an engine Button to Throw(). The captured Ref is tested at press time,
  // so a press after the ThrowButton has been destroyed is ignored.
  toss->AddComponent<engine::Button>()->onClick.AddListener(
      [thrower = engine::Ref<ThrowButton>(thrower)] {
        if (thrower) thrower->Throw();
      });
}

// Puts the landing spots in a row along the holder's local x axis, 1 apart, starting at the holder
// itself: three spots stand at x = 0, 1 and 2 and are named "Spot1" to "Spot3". A count of zero
// gives a holder without spots.
engine::GameObject* LevelBuilder::LandingSpots(const engine::Vector3& position, int spots) {
  engine::GameObject* holder = world_.CreateObject(PlayerManager::kLandingSpots);
  holder->transform()->SetPosition(position);
  for (int i = 0; i < spots; ++i) {
    engine::GameObject* spot = world_.CreateObject("Spot" + std::to_string(i + 1), holder);
    spot->transform()->SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
  }
  // The controller is added after the spots, so its children are already in place when the
  // component is created.
  holder->AddComponent<engine::LandingSpotController>();
  return holder;
}

// Makes the body that enemies, animals, friendlies and the worm share, and puts the component T on
// it. One string names both the tag and the layer, so a layer of that name has to exist. The name
// is also stored as uniqueName, so callers should give each character its own.
template <class T>
T* LevelBuilder::Character(const std::string& name, const char* tagAndLayer,
                           const engine::Vector3& position,
                           std::shared_ptr<const engine::AnimatorController> controller,
                           engine::GameObject* parent) {
  engine::GameObject* body = world_.CreateObject(name, parent);
  body->SetTag(tagAndLayer);
  body->SetLayer(std::string_view(tagAndLayer));
  body->transform()->SetPosition(position);
  // The capsule is 1.8 high with its centre at 0.9, so its lower end is at the object's origin and
  // `position` means the point where the feet stand.
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0.0f, 0.9f, 0.0f});
  // The body is kinematic because the navigation agent moves it; a body driven by forces as well
  // would fight the agent over the position.
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  body->AddComponent<engine::NavMeshAgent>();
  // A null controller is a valid choice and not an error: the body then gets the clip-based
  // Animation component instead of an Animator. Animal() relies on this and fills in its clips
  // afterwards.
  if (controller)
    body->AddComponent<engine::Animator>()->SetController(std::move(controller));
  else
    body->AddComponent<engine::Animation>();
  body->AddComponent<engine::OutlineHighlight>();
  // The character component comes after the collider, agent, animation and outline, so these are
  // already on the body when it is created.
  auto* character = body->AddComponent<T>();
  character->damagePrefab = Level(world_, LevelTemplatePaths::kDamageNumber);
  character->bloodPrefab = Level(world_, LevelTemplatePaths::kBlood);
  character->uniqueName = name;
  return character;
}

// Copies the numbers of a creature type from the dictionary onto the character. The type ID is
// stored even when the dictionary is not open or has no such row; the health, attack, speed,
// experience and money then keep the values the component was created with.
void LevelBuilder::TakeTypeRow(CharacterManager& character, int enemyTypeID) {
  character.enemyTypeID = enemyTypeID;
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  // A level can be built without a game object G::O or with a dictionary whose database is not
  // open. Both cases end here quietly.
  if (!dictionary || !dictionary->sqlite) return;
  bool exists = false;
  auto row = dictionary->GetRowData<DictTypes::EnemiesTypes>(enemyTypeID, exists);
  if (!exists || !row) return;
  character.hp = static_cast<float>(row->hp);
  // dictHP holds the full health of the type and hp the current one. They start equal, with 120 in
  // the row giving 120 for both, and KeepFriendlyHP may lower hp afterwards without touching
  // dictHP.
  character.dictHP = character.hp;
  character.attackDamage = static_cast<float>(row->attack);
  character.characterAttackSpeed = static_cast<float>(row->speed);
  character.xp = row->add_xp;
  character.moneyDrop = row->max_money;
}

// An enemy is the shared body on the enemy tag and layer with the creature rig, side 2 and the
// numbers of its type. The PinDataStore is added here and not in Character, so animals and
// friendlies do not get one.
CharacterManager* LevelBuilder::Enemy(const std::string& name, int enemyTypeID,
                                      const engine::Vector3& position, engine::GameObject* parent) {
  CharacterManager* enemy =
      Character(name, BaseCharacterManager::kEnemyTag, position, CreatureController(), parent);
  enemy->playerSide = 2;
  TakeTypeRow(*enemy, enemyTypeID);
  enemy->gameObject()->AddComponent<PinDataStore>();
  return enemy;
}

// Builds an animal from the enemy body, without an animator controller. It belongs to side 2 like
// the enemies and takes its numbers from the same table of types.
CharacterManager* LevelBuilder::Animal(const std::string& name, int enemyTypeID,
                                       const engine::Vector3& position,
                                       engine::GameObject* parent) {
  CharacterManager* animal =
      Character(name, BaseCharacterManager::kEnemyTag, position, nullptr, parent);
  // Character has set tag and layer to the enemy's. Just the tag is changed here, so whatever
  // picks its targets by layer still finds the animal among the enemies.
  animal->gameObject()->SetTag(kAnimalTag);
  animal->playerSide = 2;
  animal->isAnimal = true;
  animal->entityType = BaseCharacterManager::EntityType::Animal;
  // This component exists because Character was called with a null controller. Passing a
  // controller above would leave this pointer null and break the lines that follow.
  auto* clips = animal->GetComponent<engine::Animation>();
  clips->AddClip({"Arm_cock|idle", 2.0f, true, {}});
  clips->AddClip({"Arm_cock|Walk_fast", 1.0f, true, {}});
  clips->AddClip({"Arm_cock|eat", 3.0f, true, {}});
  clips->AddClip({"Arm_cock|dead", 1.5f, false, {{0.8f, "Died", {}, {}}}});
  // The clip is chosen by name, so the string has to match one of the clips added above.
  clips->clip = "Arm_cock|idle";
  TakeTypeRow(*animal, enemyTypeID);
  return animal;
}

// Builds a character of the player's side. The steps at the end depend on each other: characterID
// must be set and the type row taken before KeepFriendlyHP, which looks up the saved health by
// that ID and falls back on the type's full health.
CharacterManager* LevelBuilder::Friendly(const std::string& name, int enemyTypeID, int characterID,
                                         const engine::Vector3& position,
                                         engine::GameObject* parent) {
  CharacterManager* friendly =
      Character(name, BaseCharacterManager::kCharacterTag, position, FriendlyController(), parent);
  friendly->playerSide = 1;
  friendly->characterID = characterID;
  // Doubles the sight range the component starts with. TakeTypeRow does not write this field, so
  // the doubled value survives it.
  friendly->visibility *= 2;
  TakeTypeRow(*friendly, enemyTypeID);
  KeepFriendlyHP(*friendly);
  return friendly;
}

// Carries a friendly's health over from one build of a level to the next through the metrics
// database. With a type health of 100 and a saved row of 35, hp becomes 35 and dictHP stays 100.
// Without a row hp stays 100 and a row with 100 is added. Characters with the same characterID
// share one row.
void LevelBuilder::KeepFriendlyHP(CharacterManager& character) {
  DataManager* metrics = G::O ? G::O->Metrics.get() : nullptr;
  // Without an open metrics database nothing is read or written, and the character keeps the
  // health of its type.
  if (!metrics || !metrics->sqlite) return;
  bool exists = false;
  auto row =
      metrics->GetRowData<MetricsTypes::CharactersPermanentHP>(character.characterID, exists);
  if (exists && row) {
    character.hp = static_cast<float>(row->hp);
    return;
  }
  // First meeting with this character: its full health is written down, so the next build finds a
  // row and takes the branch above.
  auto fresh = std::make_shared<MetricsTypes::CharactersPermanentHP>();
  fresh->id = character.characterID;
  fresh->hp = static_cast<std::int32_t>(character.dictHP);
  metrics->AddRowData(fresh);
}

// Builds the two-headed worm. Besides the shared body it needs the bones under the exact paths
// that StaticCharacterManager names for its heads, because those paths are how a head is found.
StaticCharacterManager* LevelBuilder::AnglerWorm(const std::string& name, int enemyTypeID,
                                                 const engine::Vector3& position, float yaw) {
  auto* worm = Character<StaticCharacterManager>(name, BaseCharacterManager::kEnemyTag, position,
                                                 AnglerWormController(), nullptr);
  engine::GameObject* body = worm->gameObject();
  body->transform()->SetRotation(engine::AngleAxis(yaw, engine::kUp));
  // The two chains of bones up to the heads, each bone a little above the one before; the
  // second chain stands beside the first.
  for (const char* path : {StaticCharacterManager::kHead1, StaticCharacterManager::kHead2}) {
    const float side = path == StaticCharacterManager::kHead1 ? -0.02f : 0.02f;
    engine::GameObject* parent = body;
    const std::string chain = path;
    // Walks the path one bone at a time. For "a/b" the first round cuts out "a" and moves begin to
    // 2, the second finds no further slash, so end is the length 3 and the bone is "b"; begin
    // becomes 4 and the loop ends.
    for (std::size_t begin = 0; begin <= chain.size();) {
      const std::size_t end = std::min(chain.find('/', begin), chain.size());
      const std::string bone = chain.substr(begin, end - begin);
      // A bone that the two paths have in common is made once. The second chain finds it, keeps
      // the place the first chain gave it and branches off below.
      engine::GameObject* existing = parent->Find(bone);
      engine::GameObject* made = existing ? existing : world_.CreateObject(bone, parent);
      // The first bone stays at the body's origin; each later one is moved relative to its parent,
      // so the offsets add up. The third bone of the first chain stands at x = -0.04 and y = 0.30
      // from the body.
      if (!existing && parent != body) made->transform()->SetLocalPosition({side, 0.15f, 0.0f});
      parent = made;
      begin = end + 1;
    }
  }
  worm->entityType = BaseCharacterManager::EntityType::AnglerWorm;
  worm->playerSide = 2;
  worm->visibility = 14;
  worm->throwingForce = 9;
  // The type row overwrites health, attack, speed, experience and money, but not the visibility
  // and throwing force set just above.
  TakeTypeRow(*worm, enemyTypeID);
  return worm;
}

// Builds a barrel that stands in the way of navigation. Its health comes from the caller and not
// from the dictionary, so there is no type ID, and both hp and dictHP take the same value.
BarrelCharacterManager* LevelBuilder::Barrel(const engine::Vector3& position, float hp) {
  engine::GameObject* barrel = world_.CreateObject("Barrel");
  barrel->SetTag("Barrel");
  // Low enough to see over: it blocks no creature's sight, but shots hit it.
  barrel->SetLayer(std::string_view(BaseCharacterManager::kEnemyTag));
  barrel->transform()->SetPosition(position);
  auto* shape = barrel->AddComponent<engine::CapsuleCollider>();
  shape->SetRadius(0.4f);
  shape->SetHeight(1.4f);
  shape->SetCenter({0.0f, 0.7f, 0.0f});
  barrel->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  barrel->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Obstacle;
  barrel->AddComponent<engine::MeshRenderer>();
  auto* manager = barrel->AddComponent<BarrelCharacterManager>();
  manager->entityType = BaseCharacterManager::EntityType::Barrel;
  manager->hp = manager->dictHP = hp;
  manager->uniqueName = "Barrel";
  return manager;
}

// An ordinary wall, moved to the layer that CheckForWallVisibility names for its walls and given a
// renderer, which a plain Wall does not have. Collision and the navigation obstacle stay as Wall
// made them.
engine::GameObject* LevelBuilder::DisappearingWall(const std::string& name,
                                                   const engine::Vector3& position,
                                                   const engine::Vector3& size, float yaw) {
  engine::GameObject* wall = Wall(name, position, size, yaw);
  wall->SetLayer(std::string_view(CheckForWallVisibility::kWallLayer));
  wall->AddComponent<engine::MeshRenderer>();
  return wall;
}

// The object that carries the wall check itself. It is separate from the walls, which are tied to
// it by their layer and not by a reference.
CheckForWallVisibility* LevelBuilder::WallCheck() {
  return world_.CreateObject("WallCheck")->AddComponent<CheckForWallVisibility>();
}

CameraPresetHandler* LevelBuilder::CameraPreset(float distance, float height, float rightOffset) {
  auto* preset = world_.CreateObject("CameraPreset")->AddComponent<CameraPresetHandler>();
  preset->defaultDistance = distance;
  preset->height = height;
  preset->rightOffset = rightOffset;
  return preset;
}

// Builds a chest as a CharacterManager that does not move: it has no agent, and it blocks paths as
// an obstacle. `prizes` holds what it gives, `openedBy` the items that open it. Its health is a
// fixed 30 and no type row is read.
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
  // The countdown label stands 1.2 above the chest's foot, which is 0.4 above the top of its 0.8
  // high box. It starts switched off. The names "timer" and "Text (TMP)" are plain strings, so a
  // change here must be made wherever they are looked up.
  engine::GameObject* timer = world_.CreateObject("timer", chest);
  timer->transform()->SetLocalPosition({0.0f, 1.2f, 0.0f});
  world_.CreateObject("Text (TMP)", timer)->AddComponent<engine::TextLabel3D>();
  timer->SetActive(false);
  auto* manager = chest->AddComponent<CharacterManager>();
  manager->isChest = true;
  // The type has to fit the animator: ChestController builds its opening state from the name for
  // Wood. A chest of another type would need a controller with that type's state.
  manager->chestType = BaseCharacterManager::ChestType::Wood;
  manager->characterID = characterID;
  manager->chestPrizes = std::move(prizes);
  manager->itemsWhichOpenChest = std::move(openedBy);
  manager->hp = manager->dictHP = 30;
  manager->uniqueName = name;
  chest->AddComponent<PinDataStore>();
  return manager;
}

// A tree is searched like a chest, with isChest on and the type Tree, but has no animator, timer
// or list of opening items. The capsule covers the trunk from the foot to a height of 4.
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

// `position` is the foot of the gate; the 3 high box is centred 1.5 above it. The collider is
// solid and not a trigger, so the gate blocks the way, unlike the volume that Door makes.
BaseGateHandler* LevelBuilder::Gate(const std::string& name, BaseGateHandler::GateType type,
                                    int baseID, const engine::Vector3& position, float width) {
  constexpr float kHeight = 3.0f;
  engine::GameObject* gate = world_.CreateObject(name);
  gate->transform()->SetPosition(position + engine::kUp * (kHeight * 0.5f));
  gate->AddComponent<engine::BoxCollider>()->SetSize({width, kHeight, 0.5f});
  // The two effects are children with fixed names, so the names are part of what the gate offers
  // to other code.
  for (const char* effect : {"GatewayEffect", "GatewayEffect2"})
    world_.CreateObject(effect, gate)->AddComponent<engine::ParticleSystem>();
  auto* handler = gate->AddComponent<BaseGateHandler>();
  handler->gateType = type;
  handler->baseID = baseID;
  return handler;
}

// A door is a trigger volume 2.2 high and 0.5 deep: bodies pass through it and DoorHandler is told
// about them. `position` is the foot of the opening.
DoorHandler* LevelBuilder::Door(const std::string& name, const engine::Vector3& position,
                                float width) {
  constexpr float kHeight = 2.2f;
  engine::GameObject* door = world_.CreateObject(name);
  // Not in the way of sight lines and shots.
  door->SetLayer(std::string_view("Waypoints"));
  door->transform()->SetPosition(position + engine::kUp * (kHeight * 0.5f));
  auto* trigger = door->AddComponent<engine::BoxCollider>();
  trigger->SetSize({width, kHeight, 0.5f});
  trigger->SetIsTrigger(true);
  return door->AddComponent<DoorHandler>();
}

// Builds a bridge with its own renderer and a child "Completed" with a second one, so that the two
// looks of the bridge can be shown separately.
BridgeManager* LevelBuilder::Bridge(const std::string& name, const engine::Vector3& position,
                                    std::vector<BridgeComponents> materials) {
  engine::GameObject* bridge = world_.CreateObject(name);
  bridge->SetTag(BridgeManager::kTag);
  bridge->transform()->SetPosition(position);
  bridge->AddComponent<engine::MeshRenderer>();
  bridge->AddComponent<engine::OutlineHighlight>();
  world_.CreateObject("Completed", bridge)->AddComponent<engine::MeshRenderer>();
  // The list of materials belongs to the manager and is reached through a pointer. It is filled in
  // place, so whoever already holds that pointer sees the materials too.
  auto* manager = bridge->AddComponent<BridgeManager>();
  *manager->bridgeComponents = std::move(materials);
  return manager;
}

// An exit is a trigger box standing on `position`, on the waypoints layer, with the name of the
// scene it leads to. For a size.y of 2 the centre is raised by 1.
ExitZone* LevelBuilder::Exit(const std::string& name, const engine::Vector3& position,
                             const engine::Vector3& size, const std::string& nextScene) {
  engine::GameObject* zone = world_.CreateObject(name);
  zone->SetLayer(GameLayers::kWaypoints);
  zone->transform()->SetPosition(position + engine::kUp * (size.y * 0.5f));
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  auto* exit = zone->AddComponent<ExitZone>();
  exit->nextScene = nextScene;
  return exit;
}

// Places a bundle of money made from the same template that LevelController gives to the
// controller. Returns null when the template is missing, so the caller has to test the result.
CollectableMoneyHandler* LevelBuilder::Money(const engine::Vector3& position, int amount) {
  auto money = Level(world_, LevelTemplatePaths::kCollectableMoney);
  if (!money) return nullptr;
  auto* handler = world_.Instantiate(*money, position, engine::IdentityRotation())
                      ->GetComponent<CollectableMoneyHandler>();
  handler->moneyAmount = amount;
  return handler;
}

// Built on the first call and then shared by the enemies, which is why it is handed out as const:
// a change for one creature would reach them all.
std::shared_ptr<const engine::AnimatorController> LevelBuilder::CreatureController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = NpcRig("Creature");
  return controller;
}

// The same rig as the creatures' under its own name, kept as a separate object. States and
// transitions are changed for both in NpcRig.
std::shared_ptr<const engine::AnimatorController> LevelBuilder::FriendlyController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = NpcRig("Friendly");
  return controller;
}

// The chest's opening clip has no transition leading to it and has to be played by name. Its speed
// follows "SpeedMultiplier", which starts at 1, so the clip runs at its own pace until code writes
// another value.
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

// ---- waypoints, spawn areas and the level controller's templates

engine::GameObject* LevelBuilder::SpawnAreas(const std::string& name,
                                             std::initializer_list<engine::Vector3> centres,
                                             float size) {
  // The areas are children named after the holder with a number from 1, so the name "Spawn" gives
  // "Spawn1", "Spawn2" and so on, in the order of the list.
  engine::GameObject* holder = world_.CreateObject(name);
  int number = 0;
  for (const engine::Vector3& centre : centres) {
    engine::GameObject* area = world_.CreateObject(name + std::to_string(++number), holder);
    area->transform()->SetPosition(centre);
    // The renderer serves to give the area its bounds, a flat square around the centre. With size
    // 6 and a centre at x = 10 the area reaches from 7 to 13.
    area->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
        engine::Bounds({0.0f, 0.0f, 0.0f}, {size, 0.1f, size}));
  }
  return holder;
}

// Fills the two model lists of the level controller: the characters the spawner can create and the
// loot models. Both hang under the controller and serve as stores, not as part of the visible
// level.
void LevelBuilder::Templates(GameManager& level) {
  engine::GameObject* characters = world_.CreateObject("Characters", level.gameObject());
  // The holder is switched off before anything is put into it, so the characters made below are
  // inactive in the scene from the start and do not begin to act.
  characters->SetActive(false);
  level.charactersList = characters;
  // The characters of the sample dictionary, by their Characters pic, as their templates
  // make them, with the equipment holders the spawner dresses.
  for (const char* path : {CharacterTemplatePaths::kZombie1, CharacterTemplatePaths::kZombie2,
                           CharacterTemplatePaths::kWolf, CharacterTemplatePaths::kTrader,
                           CharacterTemplatePaths::kBandit}) {
    const auto made = Level(world_, path);
    if (!made) continue;
    // The builder function is called directly with the holder as the parent, which makes the body
    // a child of the store. A missing template is skipped above, so the list can be shorter than
    // the paths.
    Pieces(made->builder()(world_, characters));
  }

  engine::GameObject* loot = world_.CreateObject("Resources", level.gameObject());
  // Switched off for the same reason as the characters' holder. Each model below carries the
  // item's pic as its name, the key by which it can be picked out of the list.
  loot->SetActive(false);
  level.resourcesList = loot;
  for (const char* pic :
       {"knife", "axe", "pistol", "canned_food", "bandage", "plank", "nails", "helmet", "small_bag",
        "body_armour", "gas_mask", "boots", "rifle", "scrap"}) {
    engine::GameObject* model = world_.CreateObject(pic, loot);
    model->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.3f, 0.4f});
    model->AddComponent<engine::MeshRenderer>();
    model->AddComponent<engine::OutlineHighlight>();
  }
}

// Gives a character's body the equipment holders with each piece switched off, so a fresh copy
// wears nothing until pieces are switched on. The holders themselves stay on; switched off, they
// would hide a piece that has been turned on.
void LevelBuilder::Pieces(engine::GameObject* body) {
  auto hidden = [&](const char* tag, std::initializer_list<const char*> models) {
    engine::GameObject* group = ModelGroup(body, tag, models);
    for (std::size_t i = 0; i < group->childCount(); ++i) group->GetChild(i)->SetActive(false);
  };
  hidden("Hat", {"helmet"});
  hidden("Armor", {"body_armour"});
  hidden("Mask", {"gas_mask"});
  hidden("Backpack", {"small_bag"});
  hidden("RightHand", {"knife", "axe", "pistol", "rifle"});
}

// Builds the worm's states in pairs, one attack and one death for each head, numbered 1 and 2.
// "idle battle" comes first in the list because OneLayer treats the first state as the default.
std::shared_ptr<const engine::AnimatorController> LevelBuilder::AnglerWormController() {
  static const auto controller = [] {
    auto attacking = std::make_shared<WormStateMachineBehaviour>();
    std::vector<engine::AnimatorState> states = {State("idle battle", 2.0f, true)};
    for (int head : {1, 2}) {
      // The damage event carries the number of the head, so a handler shared by both attacks can
      // tell which one struck: "attack 2" raises it with 2.
      engine::AnimatorState attack = State("attack " + std::to_string(head), 1.6f, false,
                                           {{0.5f, "MeleeAttackDamage", head, {}}});
      attack.behaviours.push_back(attacking);
      states.push_back(attack);
      states.push_back(State("death " + std::to_string(head), 1.5f, false));
    }
    // OneLayer returns a const controller, so it is copied into one that can still be changed. The
    // transitions from the attacks back to "idle battle" are added to the copy, which becomes
    // const again on return.
    auto made = std::make_shared<engine::AnimatorController>(*OneLayer(
        "AnglerWorm", {{"isAttacking", engine::AnimatorParameterType::Bool, 0, 0, false}}, states));
    for (int head : {1, 2})
      made->layers[0].transitions.push_back(
          {"attack " + std::to_string(head), "idle battle", {}, true, 1.0f, 0.1f});
    return std::shared_ptr<const engine::AnimatorController>(made);
  }();
  return controller;
}

// ---- the player

void LevelBuilder::Player(GameManager& level, const std::string& startName,
                          const engine::Vector3& position, float yaw) {
  // The same yaw is used three times: for the start marker, for the player's root and for the
  // camera rig. If they differed, the camera would begin by looking another way than the player.
  const engine::Quaternion facing = engine::AngleAxis(yaw, engine::kUp);
  world_.CreateObject(startName)->transform()->SetPositionAndRotation(position, facing);
  const auto body = Level(world_, LevelTemplatePaths::kPlayer);
  // The start marker is already in the level at this point. Without a player template it stays,
  // and level.player keeps its former value.
  if (!body) return;
  // The level's copy of the player template stands at the start, turned as the level wants,
  // its camera rig looking the same way; the level controller creates it at its start.
  level.player = std::make_shared<engine::Template>(
      body->path(),
      [body, position, facing, yaw](engine::World& world, engine::GameObject* parent) {
        // The original builder runs first and the pose is set on what it returns. The lambda holds
        // the template by shared pointer, so it stays alive as long as the level's copy does. The
        // start values are captured by copy because the call comes after Player has returned.
        engine::GameObject* root = body->builder()(world, parent);
        root->transform()->SetPositionAndRotation(position, facing);
        if (auto* rig = root->GetComponentInChildren<engine::ThirdPersonCamera>(true))
          rig->yaw = yaw;
        return root;
      });
}

// One string serves as the group's name and as its tag. The models are bare named children, and a
// new group is made on each call, so a second call for the same tag would give the body two.
engine::GameObject* LevelBuilder::ModelGroup(engine::GameObject* body, const char* tag,
                                             std::initializer_list<const char*> models) {
  engine::GameObject* group = world_.CreateObject(tag, body);
  group->SetTag(tag);
  for (const char* model : models) world_.CreateObject(model, group);
  return group;
}

// Adds the weapon models to the hand. Their colliders start disabled, so a weapon that is merely
// carried touches nothing.
void LevelBuilder::Weapons(engine::GameObject* hand) {
  struct Model {
    const char* pic;
    engine::Vector3 size;
  };
  // The weapons of the sample dictionary, held along the hand's forward axis.
  for (const Model& model :
       {Model{"knife", {0.04f, 0.04f, 0.3f}}, Model{"axe", {0.1f, 0.3f, 0.6f}},
        Model{"pistol", {0.05f, 0.15f, 0.25f}}, Model{"rifle", {0.08f, 0.2f, 0.9f}},
        Model{"grenade", {0.1f, 0.1f, 0.1f}}}) {
    engine::GameObject* weapon = world_.CreateObject(model.pic, hand);
    auto* shape = weapon->AddComponent<engine::BoxCollider>();
    shape->SetSize(model.size);
    shape->SetEnabled(false);
    engine::GameObject* muzzle = world_.CreateObject(PlayerManager::kMuzzlePointTag, weapon);
    muzzle->SetTag(PlayerManager::kMuzzlePointTag);
    // The muzzle point sits at the front end of the model, half its length ahead of the centre:
    // 0.45 for the rifle of 0.9 and 0.15 for the knife of 0.3. Blades have one as well, so code
    // can look for it on each weapon.
    muzzle->transform()->SetLocalPosition({0.0f, 0.0f, model.size.z * 0.5f});
  }
}

// Makes the player as a root with two children side by side, the body and the camera. As the
// camera is not a child of the body, it does not turn with the body and is steered by its own rig.
// Returns the root, which is what Player moves to the start.
engine::GameObject* LevelBuilder::PlayerTemplate(engine::GameObject* parent) {
  engine::GameObject* root = world_.CreateObject("Player", parent);
  engine::GameObject* body = world_.CreateObject("PlayerMain", root);
  body->SetTag(PlayerManager::kPlayerTag);
  body->SetLayer(std::string_view(PlayerManager::kPlayerTag));
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0.0f, 0.9f, 0.0f});
  // Moved by the controller over the ground, which it snaps to.
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  body->AddComponent<engine::Animator>()->SetController(PlayerController());
  body->AddComponent<engine::ThirdPersonInput>();
  body->AddComponent<engine::ThirdPersonController>();
  body->AddComponent<engine::FlockScare>();
  body->AddComponent<engine::OutlineHighlight>();

  // These groups match the ones Pieces gives to other characters, with boots added, but here the
  // models are not switched off.
  ModelGroup(body, "Boots", {"boots"});
  ModelGroup(body, "Hat", {"helmet"});
  ModelGroup(body, "Armor", {"body_armour"});
  ModelGroup(body, "Mask", {"gas_mask"});
  ModelGroup(body, "Backpack", {"small_bag"});
  // The group is made empty because Weapons adds the models itself, with the colliders and muzzle
  // points that ModelGroup does not make.
  engine::GameObject* hand = ModelGroup(body, "RightHand", {});
  hand->transform()->SetLocalPosition({0.3f, 1.2f, 0.5f});
  Weapons(hand);
  // The left hand is a small trigger for punches. It reports what it overlaps without pushing it,
  // and it is on the player's layer like the body.
  engine::GameObject* fist = world_.CreateObject("LeftHand", body);
  fist->SetTag(PlayerManager::kPunchColliderTag);
  fist->SetLayer(std::string_view(PlayerManager::kPlayerTag));
  fist->transform()->SetLocalPosition({-0.3f, 1.2f, 0.5f});
  auto* punch = fist->AddComponent<engine::SphereCollider>();
  punch->SetRadius(0.15f);
  punch->SetIsTrigger(true);

  // Added once the equipment groups, the weapons and the fist are on the body, so the manager's
  // creation finds them there.
  auto* manager = body->AddComponent<PlayerManager>();
  manager->damagePrefab = Level(world_, LevelTemplatePaths::kDamageNumber);
  manager->bloodPrefab = Level(world_, LevelTemplatePaths::kBlood);

  engine::GameObject* eye = world_.CreateObject("ThirdPersonCamera", root);
  // The main camera tag is what marks this eye as the camera of the scene, so a level should not
  // hold a second object with it while the player exists.
  eye->SetTag(std::string(engine::Camera::kMainCameraTag));
  eye->AddComponent<engine::ThirdPersonCamera>();
  eye->AddComponent<engine::Camera>();
  eye->AddComponent<engine::AudioListener>();
  return root;
}

// Builds the player's animator with two layers, so the arms can shoot or reload while the base
// layer goes on walking. Most base states are entered by name from code and carry just the way
// back to "Idle".
std::shared_ptr<const engine::AnimatorController> LevelBuilder::PlayerController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "Player";
    // The transitions below read "isFiring" and "RifleEquipped". The other two flags have no
    // effect on the states here, but they must exist for code that sets or reads them.
    for (const char* flag : {"RifleEquipped", "PistolEquipped", "IsStrafing", "isFiring"})
      made->parameters.push_back({flag, engine::AnimatorParameterType::Bool, 0, 0, false});
    auto hook = std::make_shared<HitAnimatorStateMachineBehaviour>();
    auto back = [](engine::AnimatorLayer& layer, const std::string& from, const char* to) {
      layer.transitions.push_back({from, to, {}, true, 1.0f, 0.1f});
    };

    engine::AnimatorLayer body;
    body.name = "Base Layer";
    body.defaultState = "Idle";
    body.states.push_back(State("Idle", 2.0f, true));
    body.states.push_back(State(
        "Walk", 1.0f, true, {{0.25f, "FootstepNoise", {}, {}}, {0.75f, "FootstepNoise", {}, {}}}));
    for (const char* swing :
         {"Hook", "Knife", "Axe", "Chest", "Hit360", "Rifle Melee1", "Rifle Melee2"}) {
      body.states.push_back(
          State(swing, 0.8f, false,
                {{0.5f, "MeleeAttackDamage", {}, {}}, {0.95f, "MeleeAttackEnded", {}, {}}}));
      back(body, swing, "Idle");
    }
    // The throw ends with the same MeleeAttackEnded event as the swings, so whatever waits for the
    // end of an attack is released after a throw too.
    body.states.push_back(State("Throwing", 1.0f, false,
                                {{0.5f, "Throwing", {}, {}}, {0.95f, "MeleeAttackEnded", {}, {}}}));
    back(body, "Throwing", "Idle");
    body.states.push_back(State("Level Up", 5.0f, false));
    back(body, "Level Up", "Idle");
    for (const char* reaction : {"Hit1", "Hit2", "Hit3", "Hit4", "Back Hit"}) {
      body.states.push_back(State(reaction, 0.6f, false));
      back(body, reaction, "Idle");
    }
    // Has no way back to "Idle", so the player stays in this state until code plays another.
    body.states.push_back(State("Die", 1.5f, false));
    // The search: kneeling until the search ends, getting up, and standing free (a note).
    body.states.push_back(State(GameManager::kSitState, 1.0f, false));
    body.states.push_back(State(GameManager::kUpState, 1.0f, false));
    back(body, GameManager::kUpState, "Idle");
    body.states.push_back(State(GameManager::kFreeState, 1.0f, true));

    engine::AnimatorLayer arms;
    arms.name = "Arms";
    arms.defaultState = "Empty";
    arms.states.push_back(State("Empty", 1.0f, true));
    for (const char* shot : {"Pistol", "Pistol Powerful"}) {
      arms.states.push_back(State(shot, 0.3f, false));
      back(arms, shot, "Empty");
    }
    // The rifle state loops, so automatic fire goes on for as long as the state is held, unlike
    // the two pistol states, which play once and fall back to "Empty".
    arms.states.push_back(State("Rifle", 0.4f, true));
    using Mode = engine::AnimatorConditionMode;
    // Both flags are needed, so firing a pistol, which sets "isFiring" without "RifleEquipped",
    // does not start the rifle loop.
    arms.transitions.push_back(
        {"Empty", "Rifle", {{Mode::If, "isFiring", 0}, {Mode::If, "RifleEquipped", 0}}, false});
    // Leaves without waiting for the clip to end, so the arms stop as soon as the trigger is
    // released.
    arms.transitions.push_back({"Rifle", "Empty", {{Mode::IfNot, "isFiring", 0}}, false});
    // The shotgun's shot plays once.
    arms.transitions.push_back({"Rifle", "Empty", {{Mode::IfNot, "RifleEquipped", 0}}, true});
    for (const char* reload : {"Rifle Reload", "Pistol Reload"}) {
      arms.states.push_back(State(reload, 1.5f, false));
      back(arms, reload, "Empty");
    }

    // The hook is added to the states of both layers in one pass. This has to come after the last
    // state has been pushed and before the layers are moved into the controller, because `body`
    // and `arms` are empty afterwards.
    for (engine::AnimatorLayer* layer : {&body, &arms})
      for (engine::AnimatorState& state : layer->states) state.behaviours.push_back(hook);
    made->layers.push_back(std::move(body));
    made->layers.push_back(std::move(arms));
    return made;
  }();
  return controller;
}

// Builds a numbered trigger volume standing on `position`. The zone point ID and type are passed
// on to the WaypointManager unchanged.
WaypointManager* LevelBuilder::Waypoint(int number, const engine::Vector3& position,
                                        const engine::Vector3& size, int zonePointID,
                                        int zonePointType) {
  engine::GameObject* volume = world_.CreateObject("Waypoint" + std::to_string(number));
  volume->SetTag(WaypointManager::kTag);
  volume->SetLayer(GameLayers::kWaypoints);
  volume->transform()->SetPosition(position + engine::kUp * (size.y * 0.5f));
  auto* box = volume->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  // The renderer's bounds repeat the size of the box, so code that asks for the bounds sees the
  // same volume the trigger covers. Both must be changed together.
  volume->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
      engine::Bounds({0.0f, 0.0f, 0.0f}, size));
  auto* waypoint = volume->AddComponent<WaypointManager>();
  waypoint->zonePointID = zonePointID;
  waypoint->zonePointType = zonePointType;
  return waypoint;
}

// The points are children named "Point1", "Point2" and so on, in the order given, which is thus
// the order of the route. The holder stays at the origin and the points are set in world space.
engine::GameObject* LevelBuilder::PatrolCircle(const std::string& name,
                                               std::initializer_list<engine::Vector3> points) {
  engine::GameObject* circle = world_.CreateObject(name);
  int n = 0;
  for (const engine::Vector3& point : points) {
    engine::GameObject* child = world_.CreateObject("Point" + std::to_string(++n), circle);
    child->transform()->SetPosition(point);
  }
  return circle;
}
