// The level controller's search: the watcher that outlines what is near and
// sets the action button's mode, the search action with its events and its
// pose, the ends of a search, and the tap-to-search entry.

#include <exception>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/LevelManifest.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/events/AttackButtonStatusEvent.h"
#include "game/events/BridgeEvent.h"
#include "game/events/EventsServer.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/inventory/GenericResourceHandler.h"
#include "game/l10n/LocalizationManager.h"
#include "game/levels/BridgeManager.h"
#include "game/levels/GameManager.h"

namespace {

// Serves as the L10n key and also as the banner text itself when no localization is there.
constexpr const char* kMedicalBanner = "need_medical_item_banner";
// Reach of the tap-to-search, to the body's hips.
constexpr float kTapReach = 1.5f;
// Wait before the player's control comes back after an ended search or reading; a cancelled search
// uses the shorter kCancelDelay.
constexpr float kEndDelay = 3.0f;
constexpr float kCancelDelay = 1.0f;
// Overrides chestOpenTime: a handler with both an eventID and a chestOpenTime of 8 is searched for
// 15.
constexpr int kEventSearchTime = 15;
constexpr const char* kWaitName = "WaitForDelay";

// Takes the event by value, so nothing a listener does to it reaches the caller's object. Without
// a bus the event is dropped silently.
template <class E>
void Raise(E ev) {
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(ev);
}

float RunDistanceToEnemy() {
  if (G::O && G::O->Settings) return G::O->Settings->runDistanceToEnemy;
  // Without the settings object, its default; made once, not a component per pass.
  static const float fallback = Settings{}.runDistanceToEnemy;
  return fallback;
}

// "6×1 7×2", or "none".
std::string LootText(const BaseCharacterManager::LootList& loot) {
  std::string text;
  for (const auto& row : loot) {
    // Null rows are skipped, and a list of nothing but null rows reads "none", like an empty one.
    if (!row) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(row->item_id) + "\u00d7" + row->count;
  }
  return text.empty() ? "none" : text;
}

void LogStart(engine::World& world, const SearchCorpseEvent& ev) {
  world.log().Info("search: start " + (ev.gameObject ? ev.gameObject->name() : std::string("?")) +
                   " loot " + LootText(ev.lootItems) + " time " + std::to_string(ev.searchTime) +
                   " generic " + (ev.genericSearch ? "true" : "false"));
}

}  // namespace

// ---- measuring

namespace {

// Inlined into the watcher's loops: a call per object would hand the reach back through memory.
[[gnu::always_inline]] inline GameManager::Reach MeasureWith(
    const engine::Transform& point, const CharacterManager* character,
    const CollectableResourceHandler* handler, const engine::Vector3& from,
    float highlightDistance) {
  // The two reaches treat the modifiers differently. For the outline a nonzero handler modifier
  // replaces the character's: with highlightDistance 5, character 1 and handler 2 the outline
  // reaches 7, and with handler 0 it reaches 6. For the search both modifiers add up on the
  // distance, so a body 3 away with -1 and -0.5 counts as 1.5 away; a negative modifier makes it
  // easier to reach.
  GameManager::Reach reach;
  reach.point = point.position();
  reach.distance = glm::distance(from, reach.point);
  float outlineMod = character ? character->highlightDistanceMod : 0.0f;
  if (handler && handler->highlightDistanceMod != 0) outlineMod = handler->highlightDistanceMod;
  reach.outlineReach = highlightDistance + outlineMod;
  reach.searchDistance = reach.distance + (handler ? handler->distanceToSearchMod : 0.0f) +
                         (character ? character->distanceToSearchMod : 0.0f);
  return reach;
}

}  // namespace

// Looks the components up afresh for a single object, for the search action. It shares MeasureWith
// with the watcher, so the button and the action judge a body by the same formula.
GameManager::Reach GameManager::Measure(const engine::GameObject& object,
                                        const engine::Vector3& from) const {
  return MeasureWith(SearchPoint(*object.transform()), object.GetComponent<CharacterManager>(),
                     object.GetComponent<CollectableResourceHandler>(), from, highlightDistance);
}

// ---- the watcher

engine::Routine GameManager::CanExamineCorpse() {
  // The first pass comes one interval after the start, not at once.
  co_await engine::Wait(kWatchInterval);
  for (;;) {
    // A pass that fails on the data is logged; the watcher goes on.
    try {
      ExaminePass();
    } catch (const std::exception& failure) {
      world().log().Error(std::string("GameManager: a search watch failed: ") + failure.what());
    }
    // The wait stands outside the try block, so a failed pass is also followed by a full interval
    // instead of being retried at once.
    co_await engine::Wait(kWatchInterval);
  }
}

// Revives fallen friends within allyHealDistance, one medical item each, in the order of the tag
// lookup. The stock is asked again for each friend, after the item for the one before has been
// taken. With too few items the banner is asked for instead, and again on each later pass while
// the friend is still down and near.
void GameManager::ReviveNear(const engine::Vector3& from) {
  // tagged_ is one buffer shared by the lookups here, in ExaminePass and in ExamineNearestBody.
  // Each lookup fills it anew, so a loop over it must be finished before the next lookup.
  world().FindGameObjectsWithTag(BaseCharacterManager::kCharacterTag, tagged_);
  friends_.ForEach(tagged_, [&](const TaggedComponents::Entry& entry) {
    CharacterManager* friendly = entry.character;
    if (!friendly || friendly->hp > 0) return;
    engine::GameObject* object = entry.object;
    if (glm::distance(from, entry.transform->position()) > allyHealDistance) return;
    PlayerData* state = character_services::Player();
    if (!state) return;
    if (state->checkAvailableItems(kMedicalItem) >= 1) {
      state->removeInventoryItem(kMedicalItem, 1);
      friendly->ReviveCharacter();
      world().log().Info("revived " + object->name());
    } else {
      const std::string text =
          G::O && G::O->L10n ? G::O->L10n->GetText(kMedicalBanner) : std::string(kMedicalBanner);
      state->itemNeededBanner(kMedicalItem, text);
    }
  });
}

// One look around the player: revive friends, outline bridges, bodies and chests, then decide the
// button. The player's position is read once, so distances in the pass are measured from the same
// point.
void GameManager::ExaminePass() {
  if (!playerInstanceMain) return;
  const engine::Vector3 from = playerInstanceMain->transform()->position();
  ReviveNear(from);

  bool bridgeNear = false;
  world().FindGameObjectsWithTag(BridgeManager::kTag, tagged_);
  bridges_.ForEach(tagged_, [&](const TaggedComponents::Entry& bridge) {
    if (!bridge.outline) return;
    const bool near = glm::distance(from, bridge.transform->position()) <= highlightDistance;
    // Set on every pass for near and far alike, so a bridge left behind loses its outline.
    bridge.outline->SetHighlighted(near);
    bridgeNear = bridgeNear || near;
  });

  bool inReach = false;
  // Outlining goes by the plain distance, reach by the modified one, so an object can be outlined
  // well before it can be searched. The outline is optional: an object without one still counts
  // for the button.
  auto consider = [&](const TaggedComponents::Entry& entry) {
    const Reach reach =
        MeasureWith(*entry.point, entry.character, entry.handler, from, highlightDistance);
    if (entry.outline) entry.outline->SetHighlighted(reach.distance <= reach.outlineReach);
    inReach = inReach || reach.searchDistance < distanceToCorpseToExamine;
  };
  world().FindGameObjectsWithTag(BaseCharacterManager::kDeadWithLootTag, tagged_);
  searchables_.ForEach(tagged_, consider);

  // Living enemies are not searched, chests are; an active one nearby keeps the attack.
  bool enemyNear = false;
  const float runDistance = RunDistanceToEnemy();
  world().FindGameObjectsWithTag(BaseCharacterManager::kEnemyTag, tagged_);
  enemies_.ForEach(tagged_, [&](const TaggedComponents::Entry& entry) {
    const CharacterManager* character = entry.character;
    if (!character) return;
    // A chest that is also active counts twice: it is measured as a searchable here and can still
    // hold the button on attack below.
    if (character->isChest) consider(entry);
    if (character->isActive && glm::distance(from, entry.transform->position()) < runDistance)
      enemyNear = true;
  });

  // A near enemy outweighs everything searchable: with a body in reach and an active enemy inside
  // runDistance the button stays on Attack.
  const bool search = (inReach || bridgeNear) && !enemyNear;
  // The event is raised on a change only. canExamineCorpse holds the mode announced last and is
  // stored before the raise, so a listener that reads it sees the new mode.
  if (search == canExamineCorpse) return;
  canExamineCorpse = search;
  world().log().Info(std::string("button: ") + (search ? "Search" : "Attack"));
  Raise(AttackButtonStatusEvent{.status = search ? AttackButtonStatusEvent::Status::Search
                                                 : AttackButtonStatusEvent::Status::Attack});
}

// ---- the search action

void GameManager::ExamineNearestBody() {
  if (!playerInstanceMain) return;
  const engine::Vector3 from = playerInstanceMain->transform()->position();
  BridgeManager* bridge = nullptr;
  world().FindGameObjectsWithTag(BridgeManager::kTag, tagged_);
  for (engine::GameObject* object : tagged_) {
    auto* candidate = object->GetComponent<BridgeManager>();
    // Uses the same inclusive limit as the watcher's outline, so a bridge highlighted from this
    // spot is also one that can be asked for.
    if (candidate && glm::distance(from, object->transform()->position()) <= highlightDistance)
      bridge = candidate;
  }
  if (bridge) {
    world().log().Info("bridge: asked " + bridge->gameObject()->name());
    Raise(BridgeEvent{.bridgeComponents = bridge->bridgeComponents,
                      .bridge = bridge->gameObject(),
                      .status = BridgeEvent::Status::IWantABridge});
    return;
  }

  engine::GameObject* nearest = nullptr;
  Reach best;
  world().FindGameObjectsWithTag(BaseCharacterManager::kDeadWithLootTag, tagged_);
  for (engine::GameObject* object : tagged_) {
    const Reach reach = Measure(*object, from);
    if (reach.searchDistance >= distanceToCorpseToExamine) continue;
    // Compared by search distance, not by the plain one: a body 2 away with a modifier of -1.5
    // counts as 0.5 and beats an unmodified one 1 away. On a tie the earlier body stays.
    if (nearest && reach.searchDistance >= best.searchDistance) continue;
    nearest = object;
    best = reach;
  }
  // The hold is lifted by the end or the cancel of a search, so a body that started none must not
  // hold the player.
  if (!nearest || !RaiseSearch(*nearest)) return;
  HoldForSearch(*nearest, best.point);
}

// Raises a StartSearch for each loot carrier found on the object, in the order character, resource
// handler, dead player; an object with the first two raises two events. The result says whether
// one was raised, and is true even when there was no bus to take it.
bool GameManager::RaiseSearch(engine::GameObject& object) {
  // A listener may destroy or change the object: it is held by a handle.
  const engine::Ref<engine::GameObject> held(&object);
  bool raised = false;
  auto start = [&](SearchCorpseEvent ev) {
    LogStart(world(), ev);
    Raise(std::move(ev));
    raised = true;
  };
  if (auto* corpse = object.GetComponent<CharacterManager>())
    start({.status = SearchCorpseEvent::Status::StartSearch,
           .gameObject = held,
           .lootItems = corpse->lootDrop});
  if (!held) return raised;
  if (auto* handler = object.GetComponent<CollectableResourceHandler>()) {
    SearchCorpseEvent ev{.status = SearchCorpseEvent::Status::StartSearch,
                         .gameObject = held,
                         .lootItems = handler->lootDrop};
    if (handler->eventID != 0) {
      ev.searchTime = kEventSearchTime;
    } else if (handler->chestOpenTime != 0) {
      ev.genericSearch = true;
      ev.searchTime = handler->chestOpenTime;
    }
    // The handler gets a handle of its own, since listeners may remove the component while its
    // object lives on.
    const engine::Ref<CollectableResourceHandler> kept(handler);
    start(std::move(ev));
    if (kept && kept->eventID != 0 && !kept->eventActivated) {
      DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
      bool exists = false;
      const auto row = dictionary
                           ? dictionary->GetRowData<DictTypes::OnLevelEvents>(kept->eventID, exists)
                           : nullptr;
      // Without a row eventActivated stays false, so the next search of this object looks the row
      // up again.
      if (!exists) {
        world().log().Error("GameManager: no OnLevelEvents row " + std::to_string(kept->eventID) +
                            " of " + object.name() + "; its routes skipped");
      } else if (row->EnemiesRoutes != "0") {
        const auto routes = LevelManifest::IdList(row->EnemiesRoutes);
        if (!routes)
          world().log().Error("GameManager: OnLevelEvents row " + std::to_string(row->id) +
                              ": EnemiesRoutes '" + row->EnemiesRoutes + "' is not a list");
        // Set before the routes are raised, so a search started again by a route listener does not
        // raise them twice. A list that fails to parse sets it too and raises no route; ids 4 and
        // 7 raise two events.
        kept->eventActivated = true;
        for (int id : routes.value_or(std::vector<int>{}))
          Raise(RouteEvent{.phase = RouteEvent::Phase::Began, .enemiesRouteID = id});
      }
    }
  }
  if (!held) return raised;
  if (auto* dead = object.GetComponent<PlayerManager>())
    start({.status = SearchCorpseEvent::Status::StartSearch,
           .gameObject = held,
           .lootItems = dead->lootDrop});
  return raised;
}

void GameManager::Face(const engine::Vector3& point) {
  // The height difference stays in the look direction, so a point on the ground tilts the player;
  // KeepHeadingOnly takes the tilt out later.
  const engine::Vector3 look = point - playerInstanceMain->transform()->position();
  // A player standing exactly on the point has no direction to look in and keeps its rotation.
  if (glm::dot(look, look) <= 0.0f) return;
  playerInstanceMain->transform()->SetRotation(engine::LookRotation(look, engine::kUp));
}

void GameManager::FadePlayer(const char* state) {
  if (playerAnimator) playerAnimator->CrossFade(state, kPoseFade);
}

// A note is read standing, without turning to it; anything else turns the player to the point and
// sits it down. Either way the player is held.
void GameManager::HoldForSearch(const engine::GameObject& object, const engine::Vector3& point) {
  // Checked again because the listeners of the search have run since the caller's check.
  if (!playerInstanceMain) return;
  const auto* note = object.GetComponent<GenericResourceHandler>();
  if (note && note->isNote) {
    FadePlayer(kFreeState);
  } else {
    Face(point);
    FadePlayer(kSitState);
  }
  HoldPlayer(true);
}

// Takes control from the player until WaitForDelay gives it back. playerInstanceMain must be set;
// both callers check it first.
void GameManager::HoldPlayer(bool kinematic) {
  if (playerController) {
    playerController->lockMovement = true;
    playerController->SetEnabled(false);
  }
  if (playerManager) playerManager->examiningBody = true;
  if (auto* body = playerInstanceMain->GetComponent<engine::Rigidbody>()) {
    // Needed most when the body stays under physics: it would otherwise keep sliding with the
    // speed it had.
    body->SetVelocity({0.0f, 0.0f, 0.0f});
    if (kinematic) body->SetIsKinematic(true);
  }
}

// ---- the ends of a search

void GameManager::KeepHeadingOnly() {
  if (!playerInstanceMain) return;
  engine::Transform* body = playerInstanceMain->transform();
  // Keeps the turn about the vertical axis and drops the tilt: (20, 90, 5) becomes (0, 90, 0).
  body->SetEulerAngles({0.0f, body->eulerAngles().y, 0.0f});
}

void GameManager::OnSearchCorpseEvent(SearchCorpseEvent& ev) {
  const std::string object = ev.gameObject ? ev.gameObject->name() : std::string("?");
  switch (ev.status) {
    case SearchCorpseEvent::Status::StartSearch:
      // Nothing to do here: the code that raises the start also poses and holds the player.
      return;
    case SearchCorpseEvent::Status::ShowWindow:
      world().log().Info("search: window " + object);
      return;
    case SearchCorpseEvent::Status::EndSearch:
      world().log().Info("search: end " + object);
      FadePlayer(kUpState);
      KeepHeadingOnly();
      StartRoutine(kWaitName, WaitForDelay(kEndDelay));
      return;
    // No pose is faded here, since HoldForSearch left a note's reader in the free state.
    case SearchCorpseEvent::Status::EndReading:
      world().log().Info("search: reading " + object);
      KeepHeadingOnly();
      StartRoutine(kWaitName, WaitForDelay(kEndDelay));
      return;
    case SearchCorpseEvent::Status::CancelSearch:
      world().log().Info("search: cancel " + object);
      FadePlayer(kFreeState);
      StartRoutine(kWaitName, WaitForDelay(kCancelDelay));
      return;
  }
}

// Undoes HoldPlayer after the delay. The members are checked after the wait, as the player may
// have gone in the meantime.
engine::Routine GameManager::WaitForDelay(float delay) {
  co_await engine::Wait(delay);
  if (playerController) {
    playerController->lockMovement = false;
    playerController->SetEnabled(true);
  }
  if (playerManager) {
    playerManager->examiningBody = false;
    // Cleared for both kinds of hold; after a tap, which never set it, this changes nothing.
    if (auto* body = playerManager->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
  }
}

// ---- tap-to-search

void GameManager::DetectScreenTouches() {
  if (G::O && G::O->Variables && G::O->Variables->lockClicks) return;
  engine::Input& input = engine::Input::Of(world());
  std::optional<engine::Vector2> point;
  // The first touch lifted this frame wins: with phases Began, Ended, Ended the second touch gives
  // the point. The button is asked only when no touch ended, so a frame starts one search at most.
  for (int i = 0; i < input.touchCount() && !point; ++i)
    if (input.GetTouch(i).phase == engine::TouchPhase::Ended) point = input.GetTouch(i).position;
  if (!point && input.GetButtonDown("Fire1")) point = input.pointerPosition();
  if (!point) return;
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  ExamineBody(camera->ScreenPointToRay(*point));
}

// Searches the body under the tap. The ray's first hit must be an enemy-tagged object that is
// inactive and still has loot; whatever stands in front of a body blocks the tap.
void GameManager::ExamineBody(const engine::Ray& ray) {
  if (!playerInstanceMain) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Of(world()).Raycast(ray.origin, ray.direction, &hit)) return;
  engine::GameObject* object = hit.gameObject();
  if (!object || !object->CompareTag(BaseCharacterManager::kEnemyTag)) return;
  auto* corpse = object->GetComponent<CharacterManager>();
  if (!corpse || corpse->isActive || corpse->lootDrop.empty()) return;
  const engine::Transform* hips = object->transform()->Find(kHips);
  // Unlike SearchPoint there is no fallback to the object's own transform: a body without hips
  // cannot be tapped.
  if (!hips) return;
  // Copied before the event is raised, so the player can still be turned to it if a listener
  // removes the body.
  const engine::Vector3 point = hips->position();
  if (glm::distance(playerInstanceMain->transform()->position(), point) >= kTapReach) return;
  SearchCorpseEvent ev{.status = SearchCorpseEvent::Status::StartSearch,
                       .gameObject = object,
                       .lootItems = corpse->lootDrop};
  LogStart(world(), ev);
  Raise(std::move(ev));
  if (!playerInstanceMain) return;
  Face(point);
  FadePlayer(kSitState);
  // The tap leaves the body under physics.
  HoldPlayer(false);
}
