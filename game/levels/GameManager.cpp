/*
 * Sets up a level when it starts and then serves it through bus events and a check in each frame.
 * Start makes the player and moves it to a start zone, applies the manifest rows that fit the
 * scene and the main scenario, and shows buildings as crashed or restored. The dictionary holds
 * the game's fixed tables and the metrics hold the player's progress; the steps that need them do
 * nothing when either is absent. Order matters in Start, because manifest rows raise route events
 * that this object itself listens to. Generated loot and animals are copies of templates found by
 * name under holder objects.
 */
#include "game/levels/GameManager.h"

#include <exception>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/animation/Animation.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/CheckForWallVisibility.h"
#include "game/characters/LevelManifest.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/levels/BridgeManager.h"
#include "game/scenes/SceneLoader.h"
#include "game/ui/Window.h"

namespace {

DataManager* Dictionary() {
  return G::O ? G::O->Dictionary.get() : nullptr;
}

// The direct child of `holder` named `name`, active or not.
engine::GameObject* DirectChild(const engine::GameObject* holder, const std::string& name) {
  // A missing holder counts as a missing child, so callers can pass the result of a search
  // straight in and test once. Of several children with the same name the first is returned.
  if (!holder) return nullptr;
  for (std::size_t i = 0; i < holder->childCount(); ++i)
    if (holder->GetChild(i)->name() == name) return holder->GetChild(i);
  return nullptr;
}

// `object` or its first descendant in hierarchy order tagged `tag`.
engine::GameObject* TaggedIn(engine::GameObject* object, const std::string& tag) {
  if (object->tag() == tag) return object;
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (std::size_t i = 0; i < object->childCount(); ++i)
    if (engine::GameObject* found = TaggedIn(object->GetChild(i), tag)) return found;
  return nullptr;
}

}  // namespace

// Hands the level's templates over as one bundle. A template added to LevelTemplates has to be
// copied here too, or it stays at its default.
LevelTemplates GameManager::CharacterTemplates() const {
  LevelTemplates templates;
  templates.bulletPrefab = bulletPrefab;
  templates.muzzlePrefab = muzzlePrefab;
  templates.bulletShellPrefab = bulletShellPrefab;
  templates.arachnidBulletPrefab = arachnidBulletPrefab;
  templates.arachnidMuzzlePrefab = arachnidMuzzlePrefab;
  templates.levelUpPrefab = levelUpPrefab;
  templates.grenadeExplosionPrefab = grenadeExplosionPrefab;
  templates.grenadeExplosionHitPrefab = grenadeExplosionHitPrefab;
  templates.lowHPPrefab = lowHPPrefab;
  templates.goreExplosionPrefab = goreExplosionPrefab;
  templates.collectableMoney = collectableMoney;
  templates.slimeBulletPrefab = slimeBulletPrefab;
  templates.player = player;
  templates.barrelExplosionPrefab = barrelExplosionPrefab;
  templates.explosionWave = explosionWave;
  templates.zonePointAuraPrefab = zonePointAuraPrefab;
  templates.chestTimer = chestTimer;
  return templates;
}

// ---- set-up

template <class F>
void GameManager::Step(const char* name, F&& step) {
  // A step that throws is logged and abandoned where it stopped, and the caller goes on with the
  // next one. Thus one bad table row cannot cost the level the rest of its set-up. Exceptions not
  // derived from std::exception still pass through.
  try {
    step();
  } catch (const std::exception& failure) {
    world().log().Error(std::string("GameManager set-up: ") + name + " skipped: " + failure.what());
  }
}

void GameManager::Start() {
  EventsServer* bus = character_services::Bus();
  Step("InstantiatePlayer", [&] { InstantiatePlayer(); });
  // Subscribed ahead of the other events because GetLevelManifest raises RouteEvents as it runs; a
  // later subscription would miss them.
  if (bus) bus->AddListener(this, &GameManager::OnRouteEvent);
  Step("GetLevelManifest", [&] { GetLevelManifest(); });
  Step("UpdateWaypointAuras", [&] { UpdateWaypointAuras(); });
  Step("StartDeferredEvents", [&] { StartDeferredEvents(); });
  Step("CanExamineCorpse", [&] { StartRoutine(CanExamineCorpse()); });
  Step("UpdateBuildings", [&] { UpdateBuildings(); });
  // The steps above run without a bus as well; what is lost is the reaction to later events.
  if (!bus) return;
  bus->AddListener(this, &GameManager::OnSearchCorpseEvent);
  bus->AddListener(this, &GameManager::OnGameStarted);
  bus->AddListener(this, &GameManager::OnTargetEvent);
  bus->AddListener(this, &GameManager::OnUpdateStatusEvent);
}

std::string GameManager::SceneName() const {
  // The scene this object belongs to, which need not be the active one while scenes change. An
  // object in no scene gives an empty name.
  const engine::Scene* own = gameObject()->scene();
  return own ? own->name() : std::string();
}

// ---- the player

void GameManager::InstantiatePlayer() {
  // Without a template there is no player, and playerManager and playerInstanceMain stay as they
  // were; the methods that use them test for null.
  if (!player) return;
  engine::GameObject* root = world().Instantiate(*player);
  playerInstance = root;
  playerController = root->GetComponentInChildren<engine::ThirdPersonController>(true);
  playerAnimator = root->GetComponentInChildren<engine::Animator>(true);
  playerManager = root->GetComponentInChildren<PlayerManager>(true);
  if (playerManager) playerManager->isPlayer = true;
  // The body is looked for in the new player first: the body of a scene on its way out may
  // still stand in the world.
  playerInstanceMain = TaggedIn(root, PlayerManager::kPlayerTag);
  if (!playerInstanceMain) playerInstanceMain = world().FindWithTag(PlayerManager::kPlayerTag);
  // The wall check follows the new body and its camera.
  if (auto* check = world().FindObjectOfType<CheckForWallVisibility>()) check->SetPlayerAndCamera();
  if (G::O && G::O->Variables) G::O->Variables->previousScene.clear();

  DataManager* dictionary = Dictionary();
  DataManager* metrics = character_services::Metrics();
  if (!dictionary || !metrics) return;
  const std::string scene = SceneName();
  const double scenario = LevelManifest::StoredMainScenario(*metrics);
  // Tells after the loop whether some row has moved the player; it decides nothing but the log
  // line.
  bool placed = false;
  // The loop does not stop at a match, so the last fitting row decides the position. With scenario
  // 5 and rows for 1 to 10 and 5 to 8 in this scene, the second row places the player.
  for (const auto& row : dictionary->GetTableData<DictTypes::StartZones>()) {
    // Both bounds belong to the range.
    if (scenario < row->main_scenario_min || scenario > row->main_scenario_max) continue;
    if (row->Scene_name != scene) {
      world().log().Info("GameManager: StartZones row " + std::to_string(row->id) +
                         " names the scene " + row->Scene_name + "; asking the loader for it");
      // G::O needs no null test here, since a non-null dictionary was read from it above.
      if (G::O->SceneLoader) G::O->SceneLoader->Load(row->Scene_name);
      continue;
    }
    engine::GameObject* start = world().Find(row->StartZone);
    if (!start) {
      world().log().Info("GameManager: no start zone " + row->StartZone + " of StartZones row " +
                         std::to_string(row->id));
      continue;
    }
    // The root is moved, and the body goes along as part of it. Only the position is taken from
    // the zone, not its rotation.
    root->transform()->SetPosition(start->transform()->position());
    if (playerManager) playerManager->doNotGenerateBody = true;
    world().log().Info("GameManager: player placed at " + row->StartZone + " (StartZones row " +
                       std::to_string(row->id) + ")");
    placed = true;
  }
  if (!placed)
    world().log().Info("GameManager: no StartZones row places the player in " + scene +
                       "; it stays where it was made");
}

void GameManager::KillPlayer() {
  if (!playerInstanceMain) return;
  // The manager is looked for on the tagged body itself. Setting hp is all that happens here;
  // acting on it is left to the manager.
  if (auto* body = playerInstanceMain->GetComponent<PlayerManager>()) body->hp = 0;
}

void GameManager::CheckAndInstantiatePlayerDeadBody() {
  if (!playerManager) {
    world().log().Info("GameManager: no player to restore the dead body of");
    return;
  }
  // The body the restoration makes is a copy of this controller's player template.
  playerManager->gameManager = this;
  playerManager->CheckAndInstantiatePlayerDeadBody();
}

// ---- the manifest

void GameManager::GetLevelManifest() {
  DataManager* dictionary = Dictionary();
  DataManager* metrics = character_services::Metrics();
  if (!dictionary || !metrics) return;
  const std::string scene = SceneName();
  const double scenario = LevelManifest::StoredMainScenario(*metrics);
  // Rows are copied out first: the routes they raise read the dictionary too.
  std::vector<DictTypes::OnLevelManifest> rows;
  dictionary->ForEachRow<DictTypes::OnLevelManifest>([&](const DictTypes::OnLevelManifest& row) {
    // Applies returns false in two cases, and the error text tells them apart: empty means the row
    // is for another scene or scenario, while any text means the row is faulty and gets logged.
    std::string error;
    if (LevelManifest::Applies(row, scene, scenario, &error))
      rows.push_back(row);
    else if (!error.empty())
      world().log().Error("OnLevelManifest row " + std::to_string(row.id) + ": " + error +
                          "; skipped");
  });
  for (const DictTypes::OnLevelManifest& row : rows) {
    world().log().Info("GameManager: OnLevelManifest row " + std::to_string(row.id) +
                       " applied: items " + row.OnLevelItems + ", animals " + row.OnLevelAnimals +
                       ", friendly routes " + row.FriendlyRoutes + ", enemy routes " +
                       row.EnemiesRoutes);
    ApplyManifestRow(row);
  }
}

void GameManager::ApplyManifestRow(const DictTypes::OnLevelManifest& row) {
  const std::string name = "OnLevelManifest row " + std::to_string(row.id);
  // Reads one column as a JSON list and applies a function to each element. The text "0" stands
  // for no list and is passed over in silence. Text that is not a list skips the whole column with
  // an error.
  auto each = [&](const char* column, const std::string& text, auto&& apply) {
    if (text == "0") return;
    const std::optional<engine::JsonValue> parsed = engine::ParseJson(text);
    if (!parsed || !parsed->is_array()) {
      world().log().Error(name + ": " + column + " '" + text + "' is not a list; skipped");
      return;
    }
    for (const engine::JsonValue& element : *parsed) {
      // Caught per element, so a bad entry does not stop the ones after it. Whatever the entry had
      // already made before it threw stays in the level.
      try {
        apply(engine::JsonView(element));
      } catch (const std::exception& failure) {
        world().log().Error(name + ": " + column + " entry " + engine::JsonView(element).ToJson() +
                            " skipped: " + failure.what());
      }
    }
  };
  each("OnLevelItems", row.OnLevelItems, [&](engine::JsonView pair) {
    // Each pair is an item and a count: [12, 3] places three pieces of item 12, each at a spot of
    // its own.
    const int item = pair[0].AsInt();
    for (int i = 0, count = pair[1].AsInt(); i < count; ++i) GenerateCollectableItem(item);
  });
  each("OnLevelAnimals", row.OnLevelAnimals, [&](engine::JsonView entry) {
    const int type = entry[0].AsInt();
    // The patrol circle is an optional third value. [4, 2] makes two animals of type 4 with the
    // circle "0".
    const std::string circle = entry.Size() > 2 ? entry[2].AsString("0") : "0";
    for (int i = 0, count = entry[1].AsInt(); i < count; ++i) GenerateAnimalOnLevel(type, circle);
  });
  EventsServer* bus = character_services::Bus();
  // Routes travel as events and need the bus; items and animals have been placed by now without
  // it.
  if (!bus) return;
  each("FriendlyRoutes", row.FriendlyRoutes, [&](engine::JsonView id) {
    bus->Invoke(RouteEvent{.phase = RouteEvent::Phase::Began, .friendlyRouteID = id.AsInt()});
  });
  each("EnemiesRoutes", row.EnemiesRoutes, [&](engine::JsonView id) {
    bus->Invoke(RouteEvent{.phase = RouteEvent::Phase::Began, .enemiesRouteID = id.AsInt()});
  });
}

// Picks a random area among the children of the resource points and a random spot within its
// bounds. On false the position is left untouched, and the callers then place nothing.
bool GameManager::SpawnPosition(engine::Vector3& position) {
  engine::GameObject* points = world().Find(kResourcePoints);
  if (!points || points->childCount() == 0) return false;
  engine::Random& random = world().random();
  engine::GameObject* area = points->GetChild(
      static_cast<std::size_t>(random.Range(0, static_cast<int>(points->childCount()) - 1)));
  // An area without a renderer keeps this zero size, so the spot is the area's own position.
  engine::Vector3 size{0.0f, 0.0f, 0.0f};
  if (auto* renderer = area->GetComponent<engine::Renderer>()) size = renderer->bounds().size();
  // Half the size to either side: an area 10 wide and 4 deep gives x within 5 and z within 2 of
  // its position. The height is the area's own.
  const float x = random.Range(-size.x / 2, size.x / 2);
  const float z = random.Range(-size.z / 2, size.z / 2);
  position = area->transform()->position() + engine::Vector3{x, 0.0f, z};
  return true;
}

void GameManager::GenerateCollectableItem(int itemID) {
  engine::Vector3 at{0.0f, 0.0f, 0.0f};
  if (!SpawnPosition(at)) return;
  const int degrees = world().random().Range(0, 360);
  DataManager* dictionary = Dictionary();
  if (!dictionary || !resourcesList) return;
  const auto item = dictionary->GetRowData<DictTypes::Equipment>(itemID);
  // Templates are matched by name: the item's pic must equal the name of a direct child of
  // resourcesList.
  engine::GameObject* model = DirectChild(resourcesList.get(), item->pic);
  if (!model) {
    world().log().Error("GameManager: no loot template " + item->pic + " of item " +
                        std::to_string(itemID));
    return;
  }
  engine::GameObject* loot =
      world().Instantiate(*model, at, engine::AngleAxis(static_cast<float>(degrees), engine::kUp));
  // DirectChild also finds templates that are switched off, so the copy is switched on here.
  loot->SetActive(true);
  // The handler carries the item's id, which ties this piece of loot to its dictionary row.
  loot->AddComponent<CollectableResourceHandler>()->itemID = itemID;
  loot->SetTag(BaseCharacterManager::kDeadWithLootTag);
  if (auto* outline = loot->GetComponent<engine::OutlineHighlight>()) outline->SetEnabled(false);
}

void GameManager::GenerateAnimalOnLevel(int itemID, const std::string& patrolCircle) {
  engine::Vector3 at{0.0f, 0.0f, 0.0f};
  if (!SpawnPosition(at)) return;
  DataManager* dictionary = Dictionary();
  if (!dictionary || !charactersList) return;
  const auto type = dictionary->GetRowData<DictTypes::EnemiesTypes>(itemID);
  // A list that cannot be read is treated like an empty one, and both end in the error below.
  const std::vector<int> characters =
      LevelManifest::IdList(type->character_id).value_or(std::vector<int>{});
  if (characters.empty()) {
    world().log().Error("GameManager: EnemiesTypes row " + std::to_string(itemID) +
                        " names no character");
    return;
  }
  // One type may stand for several characters, and each animal draws its own. The list is known to
  // have an entry by now, so there is something to pick.
  const int characterID = world().random().Pick(characters);
  const auto character = dictionary->GetRowData<DictTypes::Characters>(characterID);
  engine::GameObject* model = DirectChild(charactersList.get(), character->pic);
  if (!model) {
    world().log().Error("GameManager: no character template " + character->pic);
    return;
  }
  engine::GameObject* animal = world().Instantiate(*model, at, engine::IdentityRotation());
  if (auto* clips = animal->GetComponent<engine::Animation>()) {
    clips->SetSpeed("Arm_cock|Walk_fast", 2.3f);
    clips->Play("Arm_cock|Walk_fast");
  }
  auto* manager = animal->GetComponent<CharacterManager>();
  // A copy without a manager stays in the level but gets no type, circle or loot, and is not
  // counted.
  if (!manager) return;
  manager->patrolCircle = patrolCircle;
  manager->enemyTypeID = itemID;
  ++animalsPlaced_;
  world().log().Info("animal: " + animal->name() + " type " + std::to_string(itemID) + " at " +
                     engine::ToText(at) + " circle " + patrolCircle);
  // The first id in the list is what the animal carries: a list of 31 and 32 gives one piece of
  // item 31. An empty or unreadable list leaves it without loot.
  const std::vector<int> loot = LevelManifest::IdList(type->loot_drop).value_or(std::vector<int>{});
  if (loot.empty()) return;
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->item_id = loot.front();
  row->count = "1";
  row->placement = 0;
  manager->lootDrop.push_back(row);
}

// ---- buildings

engine::GameObject* GameManager::FindObjectEvenIfHidden(const std::string& name) const {
  // Going through the holder's children reaches inactive ones too. UpdateBuildings depends on
  // this, because the model it has to show may be switched off.
  return DirectChild(world().FindWithTag(kBuildingsTag), name);
}

void GameManager::UpdateBuildings() {
  DataManager* dictionary = Dictionary();
  DataManager* metrics = character_services::Metrics();
  if (!dictionary || !metrics) return;
  const std::string scene = SceneName();
  for (const auto& progress : metrics->GetTableData<MetricsTypes::Buildings>()) {
    // Progress for a building the dictionary does not know is logged and passed over, so the other
    // buildings are still updated.
    bool exists = false;
    const auto building = dictionary->GetRowData<DictTypes::Buildings>(progress->id, exists);
    if (!exists) {
      world().log().Error("GameManager: no Buildings row " + std::to_string(progress->id));
      continue;
    }
    if (building->scene_name != scene) continue;
    // Each building has two models and one of them is shown. A value of 1 shows the restored one
    // and hides the crashed one; any other value does the reverse. Each is looked up separately,
    // so one missing model does not keep the other from being set.
    const bool built = progress->is_built == 1;
    if (engine::GameObject* crashed = FindObjectEvenIfHidden(building->prefab_is_crashed))
      crashed->SetActive(!built);
    if (engine::GameObject* restored = FindObjectEvenIfHidden(building->prefab_is_build))
      restored->SetActive(built);
  }
}

// ---- start of play, sleep and bats

void GameManager::OnGameStarted(HeroEvent& ev) {
  if (ev.status != HeroEvent::Status::Ready) return;
  // From here on Update looks for bats; before the Ready status it returns at once.
  isGameStarted = true;
  DataManager* metrics = character_services::Metrics();
  // A player whose progress says it was asleep gets the sleep window again as soon as play starts.
  if (metrics && metrics->GetVariable("is_sleeping").number == 1) ShowSleepWindow();
}

void GameManager::OnUpdateStatusEvent(UpdateStatusEvent& ev) {
  if (ev.type == "iWantToSleep") ShowSleepWindow();
}

void GameManager::ShowSleepWindow() {
  const auto window = world().resources().LoadTemplate(kSleepWindow);
  engine::GameObject* gui = world().Find(kGuiLayer);
  // Both the window's template and the layer to hang it under are needed; with either absent
  // nothing is made.
  if (!window || !gui) {
    world().log().Info("GameManager: no sleep window to open");
    return;
  }
  engine::GameObject* made = world().Instantiate(*window, gui);
  // A copy without a Window component is still added to the layer, but nothing opens it.
  if (auto* opened = made->GetComponent<Window>()) opened->Open();
}

void GameManager::Update() {
  CheckAndSetBatFlyingSound();
}

void GameManager::CheckAndSetBatFlyingSound() {
  if (!isGameStarted) return;
  // Walking through all the enemies is kept to about once a second. With frames of 0.02 seconds
  // some 50 frames pass between two checks.
  if (batSoundTimer <= 0) {
    // Stays false when there is no player or no bat in reach, and the sound is then stopped.
    bool near = false;
    if (playerInstanceMain) {
      const engine::Vector3 from = playerInstanceMain->transform()->position();
      for (engine::GameObject* enemy :
           world().FindGameObjectsWithTag(BaseCharacterManager::kEnemyTag)) {
        auto* bat = enemy->GetComponent<CharacterManager>();
        // Enemies of other types, enemies without a manager and inactive bats make no wing sound.
        if (!bat || bat->enemyTypeID != BaseCharacterManager::kBatTypeID || !bat->isActive)
          continue;
        const float distance = glm::distance(from, enemy->transform()->position());
        world().log().Info("DISTA: " + std::to_string(distance));
        // One bat in reach is enough, and a bat at exactly kBatDistance counts.
        if (distance <= kBatDistance) near = true;
      }
    }
    if (near)
      character_services::PlayLoopSound(kBatWings);
    else
      character_services::StopLoopSound(kBatWings);
    batSoundTimer = 1;
  }
  batSoundTimer -= world().time().deltaTime();
}

void GameManager::OnDestroy() {
  // No further check will run for this object, so a loop still playing would have nothing here to
  // stop it.
  character_services::StopLoopSound(kBatWings);
}
