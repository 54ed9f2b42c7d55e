// The level controller's route spawning: route events to route data, one
// spawn routine per route, the characters it makes and what they carry.

#include <algorithm>
#include <exception>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/LevelManifest.h"
#include "game/characters/MapPins.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/levels/GameManager.h"

namespace {

// Throws instead of returning null. RouteData and GetEventFromBase catch it, so a missing
// dictionary costs one route and one log line.
DataManager& Dictionary() {
  if (!G::O || !G::O->Dictionary) throw std::runtime_error("no dictionary");
  return *G::O->Dictionary;
}

// Unreadable text counts as an empty list here; callers that must tell the two apart use IdList
// directly.
std::vector<int> Ids(const std::string& text) {
  return LevelManifest::IdList(text).value_or(std::vector<int>{});
}

// A uniform entry of the id list `text`; 0 for an empty list, "0" or no list.
int RandomEntry(engine::Random& random, const std::string& text) {
  // An empty list makes no draw, so which columns of a type are filled affects all later draws
  // from the World's Random.
  const std::vector<int> ids = Ids(text);
  return ids.empty() ? 0 : random.Pick(ids);
}

// The yaw in degrees of a transform's heading.
float Yaw(const engine::Transform& transform) {
  // Taking x before z measures the angle from +z towards +x: a forward of (0, 0, 1) gives 0 and
  // (1, 0, 0) gives 90. The y part is dropped, so a tilted waypoint does not tilt the character.
  const engine::Vector3 forward = transform.forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

// Events that name no route are dropped before the table is read. A route counts as begun once its
// row is readable, even if its routine then creates nobody.
void GameManager::OnRouteEvent(RouteEvent& ev) {
  if (ev.phase == RouteEvent::Phase::Ended) return;
  if (ev.friendlyRouteID == 0 && ev.enemiesRouteID == 0) return;
  BaseEventData row;
  if (!RouteData(ev, row)) return;
  world().log().Info("route began: " + std::string(row.routeType == 1 ? "friendly " : "enemy ") +
                     std::to_string(row.routeID) + " at Waypoint" + std::to_string(row.startZone));
  ++routesBegan_;
  // The row is moved only after the log line has read it. The routine takes it by value, so it
  // stays valid across waits, long after this event is gone.
  StartRoutine(GetEventFromBase(std::move(row)));
}

// `friendly` and `name` serve only the error text; ReadRoute works from the event itself. The name
// is built before the try so that the handler can use it.
bool GameManager::RouteData(const RouteEvent& ev, BaseEventData& row) {
  const bool friendly = ev.friendlyRouteID != 0;
  const std::string name = std::string(friendly ? "FriendlyRoutes" : "EnemiesRoutes") + " row " +
                           std::to_string(friendly ? ev.friendlyRouteID : ev.enemiesRouteID);
  try {
    CharacterManager::ReadRoute(ev, Dictionary(), row);
  } catch (const std::exception& failure) {
    world().log().Error("GameManager: " + name + " cannot be read (" + failure.what() +
                        "); the route does not run");
    return false;
  }
  return true;
}

// Creates the characters in list order. The early exits come before runningSpawns_ is raised, so
// they need no matching decrement.
engine::Routine GameManager::GetEventFromBase(BaseEventData row) {
  if (row.generation_type != 2 && row.generation_type != 3) co_return;
  const std::optional<std::vector<int>> types = LevelManifest::IdList(row.characterType);
  if (!types) {
    world().log().Error("GameManager: route " + std::to_string(row.routeID) + " lists '" +
                        row.characterType + "', not a list of types; the route does not run");
    co_return;
  }
  ++runningSpawns_;
  for (int i = 0; i < static_cast<int>(types->size()); ++i) {
    // The wait grows with the position and the waits add up: with a delay of 2 and three types
    // they last 2, 4 and 6 seconds, so characters appear 2, 6 and 12 seconds after the start. A
    // delay below 1 creates them all without a pause.
    if (row.delay >= 1) co_await engine::Wait(static_cast<float>((i + 1) * row.delay));
    bool spawned = false;
    try {
      spawned = SpawnOne(row, (*types)[static_cast<std::size_t>(i)], i);
    } catch (const std::exception& failure) {
      world().log().Error("GameManager: route " + std::to_string(row.routeID) +
                          " stopped: " + failure.what());
    }
    // A failure ends the whole route, not just this character. It leaves by break rather than
    // co_return so that the decrement below still runs.
    if (!spawned) break;
  }
  --runningSpawns_;
}

// Draws in a fixed order: hat, armor, backpack, mask, weapon, model, then the name's number in
// GenerateCharacter, then loot. Moving one of these steps changes what later draws produce for the
// same random sequence.
bool GameManager::SpawnOne(const BaseEventData& route, int typeID, int index) {
  DataManager& dictionary = Dictionary();
  engine::Random& random = world().random();
  const auto type = dictionary.GetRowData<DictTypes::EnemiesTypes>(typeID);
  CharData charData;
  charData.hp = type->hp;
  charData.speed = static_cast<float>(type->speed);
  charData.attack = type->attack;
  charData.spawnPoint = route.startZone;
  charData.hat = RandomEntry(random, type->hat_id);
  charData.armor = RandomEntry(random, type->body_armor_id);
  charData.backpack = RandomEntry(random, type->pack_id);
  charData.mask = RandomEntry(random, type->mask_id);
  // These members pass the weapon on to GenerateItemType and to the lines further down. They are
  // reset so that an unarmed character does not inherit the weapon data of the one spawned before.
  weaponType = 0;
  weaponRateOfFire = 0;
  if (const int weapon = RandomEntry(random, type->weapons_id)) {
    const auto row = dictionary.GetRowData<DictTypes::Equipment>(weapon);
    charData.rightHandWeapon = weapon;
    weaponType = row->gun_type;
    weaponRateOfFire = row->rate_of_fire;
  }
  const int model = RandomEntry(random, type->character_id);
  charData.characterModel = dictionary.GetRowData<DictTypes::Characters>(model)->pic;

  engine::GameObject* made = GenerateCharacter(charData);
  // GenerateCharacter gives null for two reasons, so the waypoint is looked up again to name the
  // right one in the log.
  if (!made) {
    world().log().Error("GameManager: route " + std::to_string(route.routeID) + " ends: no " +
                        (world().Find("Waypoint" + std::to_string(route.startZone))
                             ? "character template " + charData.characterModel
                             : "spawn waypoint Waypoint" + std::to_string(route.startZone)));
    return false;
  }
  auto* character = made->GetComponent<CharacterManager>();
  if (!character) {
    world().log().Error("GameManager: route " + std::to_string(route.routeID) + ": template " +
                        charData.characterModel + " is no character");
    return false;
  }

  // The character's copy differs from the route in three fields. With a delay of 2, the characters
  // at index 0, 1 and 2 get 0, 2 and 4. The code below must go on reading attackType from `route`,
  // since the copy's is cleared.
  EventData data = route;
  data.delay = route.delay * index;
  data.routeType = route.playerSide;
  data.attackType = 0;

  // A character made after the game has started was not there for the start event, so its handler
  // is called directly, provided the player's body is active.
  if (isGameStarted && playerInstanceMain) {
    auto* body = playerInstanceMain->GetComponent<PlayerManager>();
    if (body && body->isActive) {
      HeroEvent ready{.status = HeroEvent::Status::Ready};
      character->OnGameStarted(ready);
    }
  }
  // Types 2 and 4 both patrol, but only 2 gets a waypoint to head for. A patrolCircle of "0" means
  // none and leaves the character's own value.
  if (route.attackType == 2 || route.attackType == 4) {
    character->isPatrolling = true;
    if (route.attackType == 2) character->patrolWaypoint = route.finish_zone;
    if (route.patrolCircle != "0") character->patrolCircle = route.patrolCircle;
  } else if (route.attackType == 1) {
    character->attackPlayer = true;
  }
  RollLoot(*character, *type);

  character->weaponType = weaponType;
  // A rate of 0 means no weapon or no rate in its row; the template's own delay then stays.
  if (weaponRateOfFire != 0) character->pistolFireDelay = weaponRateOfFire;
  character->characterAttackSpeed = static_cast<float>(type->speed);
  float hp = static_cast<float>(type->hp);
  // Only enemies scale with the player's level. With 100 hp, level 3 and a multiplier of 0.1, the
  // result is 100 + 0.1 * 300 = 130. Without settings the multiplier is 0 and the type's hp
  // stands.
  if (route.playerSide == 2) {
    const int level =
        character_services::Player() ? character_services::Player()->getPlayerLevel() : 1;
    const float multiplier = G::O && G::O->Settings ? G::O->Settings->enemyHPMultplier : 0.0f;
    hp = static_cast<float>(type->hp) + multiplier * static_cast<float>(type->hp * level);
  }
  // For a friend, a stored value may replace `hp` below, while dictHP keeps the type's figure.
  character->dictHP = hp;
  character->hp = hp;
  character->permanentPatrolZoneID = route.permanentPatrolZoneID;
  character->xp = type->add_xp;
  if (route.animation != "0") character->baseAnimation = route.animation;
  character->characterID = 0;
  // Every character starts with the enemy tag; side 1 replaces it just below.
  made->SetTag(BaseCharacterManager::kEnemyTag);
  if (route.playerSide == 1) {
    character->characterID = typeID;
    made->SetTag(BaseCharacterManager::kCharacterTag);
    character->visibility *= 2;
    if (DataManager* metrics = character_services::Metrics()) {
      bool exists = false;
      // The stored row is keyed by the type, so friends of one type share it. The first one
      // spawned creates it with the type's full hp, and later spawns take whatever it then holds.
      const auto stored = metrics->GetRowData<MetricsTypes::CharactersPermanentHP>(typeID, exists);
      if (exists) {
        character->hp = static_cast<float>(stored->hp);
      } else {
        auto fresh = std::make_shared<MetricsTypes::CharactersPermanentHP>();
        fresh->id = typeID;
        fresh->hp = type->hp;
        metrics->AddRowData(fresh);
      }
    }
  }
  character->playerSide = route.playerSide;
  character->enemyTypeID = typeID;
  // The route is handed over after side, tag, hp, patrol fields and loot are in place.
  character->SetEvent(data);
  character->SetWeaponAnimation();
  MapPins::Refresh(world());

  ++spawnedByRoutes_;
  const engine::Vector3 at = made->transform()->position();
  // All the money the character carries: what it drops on its death and its money row.
  int money = character->moneyDrop;
  for (const auto& row : character->lootDrop)
    if (row->item_id == 0) money += row->placement;
  world().log().Info(
      "spawn: " + character->uniqueName + " type " + std::to_string(typeID) + " route " +
      std::to_string(route.routeID) + " waypoint " + std::to_string(route.startZone) + " at (" +
      std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ") hp " +
      std::to_string(static_cast<int>(character->hp)) + " loot " +
      std::to_string(character->lootDrop.size()) + " money " + std::to_string(money));
  return true;
}

int GameManager::LootCount(int r) const {
  return LootBand(r, items3, items2, items1);
}

// The bands are cut from the top of the range. With shares of 20, 20 and 30, draws 81 to 100 give
// 3 rows, 61 to 80 give 2, 31 to 60 give 1, and 1 to 30 give none.
int GameManager::LootBand(int r, float share3, float share2, float share1) {
  const float draw = static_cast<float>(r);
  if (draw > 100 - share3) return 3;
  if (draw > 100 - share3 - share2) return 2;
  if (draw > 100 - share3 - share2 - share1) return 1;
  return 0;
}

// Fills lootDrop with up to `count` rows in the order item, money, item, item, and sets moneyDrop
// separately.
void GameManager::RollLoot(CharacterManager& character, const DictTypes::EnemiesTypes& type) {
  engine::Random& random = world().random();
  std::vector<int> ids = Ids(type.loot_drop);
  int count = LootCount(random.Range(1, 100));
  itemsDrop = count;
  // Shuffles in place: each position is swapped with a random one from itself to the end, so
  // reading from the front gives random items, and an id repeats only if the list repeats it.
  for (std::size_t a = 0; a < ids.size(); ++a) {
    const auto b = static_cast<std::size_t>(
        random.Range(static_cast<int>(a), static_cast<int>(ids.size()) - 1));
    std::swap(ids[a], ids[b]);
  }
  // A fixed count replaces the drawn one, but the draw above is still made, and itemsDrop keeps
  // its result.
  if (type.loot_drop_count != 0) count = type.loot_drop_count;
  // Below 5 the range would turn round: every draw gives max_money then (0 at least).
  auto money = [&] {
    return type.max_money < 5 ? std::max(type.max_money, 0) : random.Range(5, type.max_money);
  };
  character.moneyDrop = money();
  // An empty list carries nothing: no item 0 row, no money row.
  if (ids.empty()) return;
  // The extra 1 is the money row. With two ids and a count of 5 this gives 3 rows: ids[0], money,
  // ids[1]. It also keeps the index k - 1 inside the list.
  const int rows = std::min(count, static_cast<int>(ids.size()) + 1);
  for (int k = 0; k < rows; ++k) {
    auto row = std::make_shared<MetricsTypes::Inventory>();
    row->id = 0;
    row->count = "1";
    row->placement = 0;
    if (k == 1) {
      row->item_id = 0;
      // For item 0 the amount of money stands in `placement`, while `count` stays "1"; SpawnOne
      // adds it up from there. A zero amount drops the row and no item takes its place.
      row->placement = money();
      if (row->placement == 0) continue;
    } else {
      row->item_id = ids[static_cast<std::size_t>(k == 0 ? 0 : k - 1)];
    }
    character.lootDrop.push_back(row);
  }
}

// The template must be a direct child of charactersList whose name equals characterModel exactly;
// the first match is taken.
engine::GameObject* GameManager::GenerateCharacter(const CharData& charData) {
  engine::GameObject* waypoint = world().Find("Waypoint" + std::to_string(charData.spawnPoint));
  if (!waypoint) return nullptr;
  world().log().Info("charData.characterModel: " + charData.characterModel);
  engine::GameObject* model = nullptr;
  if (charactersList)
    for (std::size_t i = 0; i < charactersList->childCount() && !model; ++i)
      if (charactersList->GetChild(i)->name() == charData.characterModel)
        model = charactersList->GetChild(i);
  if (!model) return nullptr;
  const engine::Quaternion heading = engine::AngleAxis(Yaw(*waypoint->transform()), engine::kUp);
  engine::GameObject* made =
      world().Instantiate(*model, waypoint->transform()->position(), heading);
  auto* character = made->GetComponent<CharacterManager>();
  // Returned undressed rather than as null, so that SpawnOne can report the template as no
  // character.
  if (!character) return made;
  character->uniqueName = made->name() + std::to_string(world().random().Range(0, 99999));
  // Must be set before the pieces are put on, because GenerateItemType multiplies it.
  character->attackDamage = static_cast<float>(charData.attack);
  // RightHand comes last on purpose of order: GenerateItemType sets activeWeapon for whatever
  // piece it shows, so a piece handled after the weapon would replace it.
  const std::pair<int, const char*> pieces[] = {{charData.hat, "Hat"},
                                                {charData.armor, "Armor"},
                                                {charData.mask, "Mask"},
                                                {charData.backpack, "Backpack"},
                                                {charData.rightHandWeapon, "RightHand"}};
  for (const auto& [item, tag] : pieces)
    if (item != 0) GenerateItemType(made, tag, item);
  return made;
}

// Shows the holder's child whose name equals the row's `pic`. A character without such a holder is
// passed over silently, while a holder without the model is logged.
void GameManager::GenerateItemType(engine::GameObject* character, const std::string& tag,
                                   int itemID) {
  const auto piece = Dictionary().GetRowData<DictTypes::Equipment>(itemID);
  FindObjectWithTag(character, tag);
  if (!dummy) return;
  for (std::size_t i = 0; i < dummy->childCount(); ++i) {
    engine::GameObject* model = dummy->GetChild(i);
    if (model->name() != piece->pic) continue;
    model->SetActive(true);
    if (auto* manager = character->GetComponent<CharacterManager>()) {
      // Factors multiply up over the pieces: damage 10 with factors 1.5 and 2 ends at 30. The
      // weapon's type picks the column for every piece, the hat included, which is why SpawnOne
      // sets weaponType before the character is made.
      manager->attackDamage *= weaponType > 2 ? piece->influence_shoot : piece->influence_attack;
      manager->characterAttackSpeed *= piece->influence_speed;
      manager->activeWeapon = model;
    }
    return;
  }
  world().log().Error("GameManager: no model " + piece->pic + " under " + tag + " of " +
                      character->name());
}

void GameManager::FindObjectWithTag(engine::GameObject* obj, const std::string& tag) {
  // Cleared first, so a failed search leaves null and not the holder of an earlier piece or
  // character.
  dummy = nullptr;
  GetChildObject(obj, tag);
}

// Depth first, and `parent` itself is not tested. The return ends only the current level; the
// callers above go on with their next children, so a match found there later replaces this one.
void GameManager::GetChildObject(engine::GameObject* parent, const std::string& tag) {
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i);
    if (child->tag() == tag) {
      dummy = child;
      return;
    }
    if (child->childCount() > 0) GetChildObject(child, tag);
  }
}

// Raises enemy routes before friendly ones, one event per id. An unset or empty variable is
// skipped, and an unreadable one is logged without stopping the other.
void GameManager::StartDeferredEvents() {
  DataManager* metrics = character_services::Metrics();
  EventsServer* bus = character_services::Bus();
  if (!metrics || !bus) return;
  for (const bool enemies : {true, false}) {
    const char* name = enemies ? "enemys_routes_id" : "friendly_routes_id";
    const std::optional<std::string> text = metrics->GetVariable(name).text;
    if (!text || text->empty()) continue;
    const std::optional<std::vector<int>> ids = LevelManifest::IdList(*text);
    if (!ids) {
      world().log().Error(std::string("GameManager: ") + name + " '" + *text +
                          "' is not a list of routes; none raised");
      continue;
    }
    for (int id : *ids) {
      RouteEvent ev{.phase = RouteEvent::Phase::Began};
      (enemies ? ev.enemiesRouteID : ev.friendlyRouteID) = id;
      bus->Invoke(ev);
    }
  }
}

engine::Routine GameManager::LateStart(float waitTime) {
  co_await engine::Wait(waitTime);
  // The bus is looked up after the wait, so the event goes to the one present at that moment, or
  // nowhere if there is none.
  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(RouteEvent{.phase = RouteEvent::Phase::Began, .friendlyRouteID = 1});
}
