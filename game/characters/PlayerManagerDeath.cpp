// PlayerManager: the restart after the game-over window, the raid summary
// and the player's dead body.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/character/ThirdPersonInput.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/SceneLoading.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"

namespace {

// The keys are fixed, so one body is remembered at a time and a newer record takes the place of
// the older one.
constexpr const char* kCorpseRecord = "player_corpse_position";
constexpr const char* kCorpseScene = "player_corpse_scene";
// Items of these place types (backpack things and misc items) move onto the
// body, unless they are of the strength type the player always keeps.
constexpr int kBackpackPlace = 0;
constexpr int kMiscPlace = 7;
constexpr int kKeptStrength = 5;

// Gives an empty name when no scene is active. CheckAndInstantiatePlayerDeadBody rejects an empty
// recorded scene before it compares, so two empty names never count as a match.
std::string ActiveSceneName(const engine::World& world) {
  const engine::Scene* scene = world.scenes().GetActiveScene();
  return scene ? scene->name() : std::string();
}

// Leaves the row's own id at its default, since the result is a loot entry or a new inventory row,
// not one already stored.
std::shared_ptr<MetricsTypes::Inventory> InventoryRow(int itemId, int placement,
                                                      const std::string& count) {
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->item_id = itemId;
  row->placement = placement;
  row->count = count;
  return row;
}

// An absent component is skipped, so callers need not check for it first. The component stays
// attached and is only switched off.
template <class T>
void Disable(engine::GameObject& object) {
  if (auto* component = object.GetComponent<T>()) component->SetEnabled(false);
}

}  // namespace

// ---- the restart

void PlayerManager::OnRestartEvent(GameOverEvent&) {
  if (Variables* variables = character_services::RunVariables()) variables->previousScene.clear();
  // Unsubscribed before the load, so a second event cannot make this object request the scene
  // again.
  if (EventsServer* bus = character_services::Bus())
    bus->RemoveListener(this, &PlayerManager::OnRestartEvent);
  const std::string scene = ActiveSceneName(world());
  SceneLoading* loader = SceneLoading::Of(world());
  if (!loader) {
    print("OnRestartEvent", "no scene loader to load " + scene);
    return;
  }
  loader->Load(scene);
}

// The summary goes out only if a raid was running, but the counters are cleared either way, so the
// next raid counts from zero. The event must be raised before the clearing, because it takes its
// totals from these counters.
void PlayerManager::UpdateRaidStatsAfterRestart() {
  Variables* variables = character_services::RunVariables();
  if (!variables) return;
  if (variables->playerOnRaid) {
    HeroEvent ended{.status = HeroEvent::Status::RaidEnded};
    ended.money = variables->raidMoney;
    ended.exp = variables->raidExp;
    ended.wastedHP = variables->raidWastedHP;
    ended.killedEnemies = variables->raidKilledEnemies;
    // The fraction is cut, not rounded: a start at 100.2 and an end at 130.9 give 30.7, reported
    // as 30.
    ended.raidTime = static_cast<int>(world().clock().now() - variables->raidStartTime);
    if (EventsServer* bus = character_services::Bus()) bus->Invoke(ended);
  }
  variables->raidMoney = 0;
  variables->raidExp = 0;
  variables->raidWastedHP = 0;
  variables->raidKilledEnemies = 0;
  variables->playerOnRaid = false;
}

// ---- the dead body

void PlayerManager::StoreCorpse(const PlayerCorpse& record) {
  DataManager* metrics = character_services::Metrics();
  if (!metrics) return;
  // Position and loot travel as one JSON text. The scene is kept apart from it, so a level can
  // tell that the body belongs elsewhere without parsing the record.
  metrics->SetVariable(kCorpseRecord, record.ToJson());
  metrics->SetVariable(kCorpseScene, ActiveSceneName(world()));
}

// With deleteFromMetrics the chosen rows move from the inventory into the stored record. Without
// it they stay in the inventory, and the record holds the position with empty loot lists. Either
// way they are appended to lootDropWithPlacementForDorbesh. Nothing changes when the store or the
// dictionary is missing.
void PlayerManager::GeneratePlayerLootAndUpdateStats(bool deleteFromMetrics) {
  DataManager* metrics = character_services::Metrics();
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  if (!metrics || !dictionary) return;
  PlayerCorpse record;
  const engine::Vector3 at = transform()->position();
  record.pos = {at.x, at.y, at.z};
  // The rows leave the inventory and the record takes them in one change of
  // the store: a crash in between must neither lose nor double the items.
  metrics->RunInTransaction([&] {
    for (const auto& row : metrics->GetTableData<MetricsTypes::Inventory>()) {
      bool known = false;
      const auto item = dictionary->GetRowData<DictTypes::Equipment>(row->item_id, known);
      // An item without a dictionary row cannot be judged by place or strength, so it stays in the
      // inventory.
      if (!known || !item) {
        print("GeneratePlayerLootAndUpdateStats", "no Equipment row", row->item_id);
        continue;
      }
      const bool carried = item->place_type == kBackpackPlace || item->place_type == kMiscPlace;
      // For example, place type 7 with strength type 2 goes on, place type 0 with strength type 5
      // is kept, and place type 3 is kept whatever its strength.
      if (!carried || item->strength_type == kKeptStrength) continue;
      lootDropWithPlacementForDorbesh.push_back(
          InventoryRow(row->item_id, row->placement, row->count));
      if (!deleteFromMetrics) continue;
      // Deleted, the items would be lost unless the body carries them.
      record.lootDropItems.push_back(row->item_id);
      // Pushed together with its id, so index i of both lists describes one item; CreateDeadBody
      // pairs them by index.
      record.lootDropItemsCount.push_back(row->count);
      metrics->DeleteRowData<MetricsTypes::Inventory>(row->id);
    }
    // Runs even when no item was chosen, so a player with an empty backpack still leaves a body
    // position.
    StoreCorpse(record);
  });
  // Called after the transaction has ended, so whatever these calls read from the store already
  // reflects the removed rows.
  if (PlayerData* state = character_services::Player()) {
    state->UpdatePlayerData();
    state->resetPlayerStats();
  }
}

// Serves both the old player and the copy made by CreateDeadBody. The camera is looked for among
// the body's siblings under the same parent, and its view and listener go off so that they do not
// compete with those of the living player.
void PlayerManager::SwitchOffAsPlayer(engine::GameObject& body) {
  if (engine::Transform* holder = body.transform()->parent())
    for (engine::Transform* child : holder->children()) {
      engine::GameObject& beside = *child->gameObject();
      if (&beside == &body || !beside.GetComponent<engine::ThirdPersonCamera>()) continue;
      Disable<engine::ThirdPersonCamera>(beside);
      Disable<engine::Camera>(beside);
      Disable<engine::AudioListener>(beside);
    }
  Disable<engine::ThirdPersonInput>(body);
  Disable<engine::ThirdPersonController>(body);
  if (auto* capsule = body.GetComponent<engine::CapsuleCollider>()) {
    capsule->SetEnabled(false);
    capsule->SetIsTrigger(true);
  }
  // With its capsule off, a body still driven by physics could sink through the ground; kinematic,
  // it stays where it is put.
  if (auto* physical = body.GetComponent<engine::Rigidbody>()) physical->SetIsKinematic(true);
}

// Retires this object in favour of a new player. Bodies left by earlier deaths are destroyed
// first, and the check against gameObject() keeps this one out of that sweep.
PlayerManager::LootList PlayerManager::DisableOldPlayer() {
  for (engine::GameObject* earlier : world().FindGameObjectsWithTag(kDeadWithLootTag))
    if (earlier != gameObject() && earlier->name() == kDeadBodyName) world().Destroy(earlier);
  gameObject()->SetName(kDeadBodyName);
  SwitchOffAsPlayer(*gameObject());
  // The rows with a placement go back to the inventory before the new player is created, so they
  // are in the store by the time it starts.
  if (DataManager* metrics = character_services::Metrics())
    for (const auto& placed : lootDropWithPlacement)
      if (placed)
        metrics->AddRowData(InventoryRow(placed->item_id, placed->placement, placed->count));
  // Made inactive before the new player appears, so the two are not active side by side.
  gameObject()->SetActive(false);
  if (gameManager) gameManager->InstantiatePlayer();
  return lootDropWithPlacement;
}

// Builds the body from the player template itself, then turns the copy into a lootable corpse.
// Returns nullptr if the template or its body part is missing.
PlayerManager* PlayerManager::CreateDeadBody(const PlayerCorpse& record) {
  const std::shared_ptr<engine::Template> source =
      gameManager ? gameManager->CharacterTemplates().player : nullptr;
  if (!source) {
    print("CreateDeadBody", "the level has no player template");
    return nullptr;
  }
  const engine::Vector3 at(record.pos[0], record.pos[1], record.pos[2]);
  engine::GameObject* copy = world().Instantiate(*source, at, engine::IdentityRotation());
  engine::GameObject* body = copy ? copy->Find("PlayerMain") : nullptr;
  auto* dead = body ? body->GetComponent<PlayerManager>() : nullptr;
  if (!dead) {
    print("CreateDeadBody", "the player template has no body \"PlayerMain\"");
    // The copy is already in the world at this point, so a failed lookup must remove it or a stray
    // player would remain.
    if (copy) world().Destroy(copy);
    return nullptr;
  }
  dead->isDummy = true;
  body->SetName(kDeadBodyName);
  SwitchOffAsPlayer(*body);
  if (dead->animator) dead->animator->CrossFade("Die", 0.3f);
  // Instantiate placed the root of the copy, and the body below it may have an offset of its own.
  // Setting the position again puts the body itself on the recorded point.
  body->transform()->SetPosition(at);
  dead->isPlayer = true;
  dead->HighlightBody();
  // Reads only complete pairs: three ids with two counts give two loot entries, and the third id
  // is logged as a mismatch and left out.
  const std::size_t pairs = std::min(record.lootDropItems.size(), record.lootDropItemsCount.size());
  if (pairs != record.lootDropItems.size() || pairs != record.lootDropItemsCount.size())
    print("CreateDeadBody", "loot lists of unequal length, pairs read", pairs,
          record.lootDropItems.size(), record.lootDropItemsCount.size());
  for (std::size_t i = 0; i < pairs; ++i)
    dead->lootDrop.push_back(
        InventoryRow(record.lootDropItems[i], 0, record.lootDropItemsCount[i]));
  return dead;
}

// Meant for a level that has just become active: the body is rebuilt only in the scene where it
// was recorded. The record is read but not cleared, so a later call in that scene builds the body
// again.
void PlayerManager::CheckAndInstantiatePlayerDeadBody() {
  DataManager* metrics = character_services::Metrics();
  if (!metrics) return;
  const std::string scene = metrics->GetVariable(kCorpseScene).text.value_or(std::string());
  if (scene.empty() || scene != ActiveSceneName(world())) return;
  const std::string stored = metrics->GetVariable(kCorpseRecord).text.value_or(std::string());
  std::string why;
  const std::optional<PlayerCorpse> record = PlayerCorpse::FromJson(stored, &why);
  if (!record) {
    print("CheckAndInstantiatePlayerDeadBody", "the recorded body cannot be read: " + why);
    return;
  }
  CreateDeadBody(*record);
}

void PlayerManager::SaveCorpseDataAndPlaceItOnTheLocation() {
  PlayerCorpse record;
  const engine::Vector3 at = transform()->position();
  record.pos = {at.x, at.y, at.z};
  record.lootDropItems = {1, 3};
  record.lootDropItemsCount = {"231", "567"};
  StoreCorpse(record);
  DataManager* metrics = character_services::Metrics();
  // The body is built from the text read back from the store, the same path a later level takes.
  // Without a store the record still passes through JSON, so both cases use the same parser.
  const std::string stored =
      metrics ? metrics->GetVariable(kCorpseRecord).text.value_or(std::string()) : record.ToJson();
  if (const std::optional<PlayerCorpse> written = PlayerCorpse::FromJson(stored))
    CreateDeadBody(*written);
}
