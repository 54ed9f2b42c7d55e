/*
 * Drives the level controller's search of bodies, loot objects and bridges, from the pass that
 * decides what is in reach to the events that give the player the controls back. A pass sets the
 * outlines and switches the action button between attack and search. The search action picks one
 * object, raises its event, and holds the player until an end event and its delay have gone by.
 * Most tests call the pass or the action directly, while the remaining ones run frames and let the
 * watcher's own timing work. Delays are counted at 30 frames a second, usually with a frame or
 * more to spare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "game/data/L10nTypes.h"
#include "game/events/AttackButtonStatusEvent.h"
#include "game/events/BridgeEvent.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/RouteEvent.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/inventory/GenericResourceHandler.h"
#include "game/levels/BridgeManager.h"
#include "game/levels/GameManager.h"
#include "support/CharacterTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using character_test::Row;
using Mode = AttackButtonStatusEvent::Status;

// What the search raises besides the search events, in order.
class Heard : public engine::Behaviour {
 public:
  // Filled in the order of arrival. A mode is recorded per event, so a repeated mode would be
  // visible as a second entry.
  std::vector<Mode> modes;
  std::vector<BridgeEvent> bridges;
  std::vector<int> routes;
  std::vector<InfoShowEvent> banners;
  void Listen(EventsServer& bus) {
    bus.AddListener(this, &Heard::OnMode);
    bus.AddListener(this, &Heard::OnBridge);
    bus.AddListener(this, &Heard::OnRoute);
    bus.AddListener(this, &Heard::OnBanner);
  }
  void OnMode(AttackButtonStatusEvent& ev) { modes.push_back(ev.status); }
  void OnBridge(BridgeEvent& ev) { bridges.push_back(ev); }
  void OnRoute(RouteEvent& ev) { routes.push_back(ev.enemiesRouteID); }
  void OnBanner(InfoShowEvent& ev) { banners.push_back(ev); }
};

// The player's states of a search.
std::shared_ptr<const engine::AnimatorController> PoseController() {
  // Built on the first call and shared by all later ones, which is why it is handed out as const.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    for (const char* name :
         {"Idle", GameManager::kSitState, GameManager::kUpState, GameManager::kFreeState}) {
      engine::AnimatorState state;
      state.name = state.clip.name = name;
      // Far longer than any wait in these tests, and the states have no transitions, so a change
      // of state comes from the code under test and not from a clip running out.
      state.clip.length = 100.0f;
      layer.states.push_back(state);
    }
    made->layers.push_back(layer);
    return made;
  }();
  return controller;
}

// The level controller with the player's body at the origin facing +z, its
// animator, controller and rigid body bound as the controller's set-up binds
// them. The body's own delayed set-up is not run: no game starts, so the
// creatures stand still.
class SearchWorld : public character_test::CharacterWorld {
 public:
  void SetUp() override {
    CharacterWorld::SetUp();
    heard = world.CreateObject("Heard")->AddComponent<Heard>();
    heard->Listen(*G::O->EventsServer);
    auto medical = Row<DictTypes::Equipment>(GameManager::kMedicalItem);
    medical->name = "Bandage";
    medical->pic = "bandage";
    G::O->Dictionary->AddRowData(medical);
    // The text of the banner raised when a fallen friend is in reach and no medical item is
    // carried. The item's name is taken from the equipment row above.
    auto banner = Row<L10nTypes::Generic>(1);
    banner->key = "need_medical_item_banner";
    banner->English = "You need medicine";
    G::O->L10n->GetComponent<DataManager>()->AddRowData(banner);
    body = Body();
    body->StopAllRoutines();
    body->GetComponent<engine::Animator>()->SetController(PoseController());
    // Free() asks for a body that is not kinematic, so it has to start that way. Gravity is off
    // because nothing here holds the body up.
    body->GetComponent<engine::Rigidbody>()->SetIsKinematic(false);
    body->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    controller = body->gameObject()->AddComponent<engine::ThirdPersonController>();
    level = world.CreateObject("Level")->AddComponent<GameManager>();
    // The references are bound before the first frame, so the watcher already has a player when it
    // starts to run.
    level->playerInstanceMain = body->gameObject();
    level->playerManager = body;
    level->playerAnimator = body->GetComponent<engine::Animator>();
    level->playerController = controller;
    world.Frames(1);
    scene = world.scenes().GetActiveScene()->name();
  }

  // A dead body tagged "DeadEnemyWithLoot" at `at`, with one loot row of `item`.
  CharacterManager* Corpse(const std::string& name, const engine::Vector3& at, int item = 5,
                           const std::function<void(CharacterManager&)>& tune = {}) {
    // Made as an ordinary enemy and then turned into a corpse. The tune function has run by then,
    // so it cannot override the tag, the activity, the hit points or the loot set here.
    CharacterManager* corpse = Zombie(at, tune);
    corpse->gameObject()->SetName(name);
    corpse->gameObject()->SetTag(BaseCharacterManager::kDeadWithLootTag);
    corpse->isActive = false;
    corpse->hp = 0;
    auto row = std::make_shared<MetricsTypes::Inventory>();
    row->item_id = item;
    row->count = "1";
    corpse->lootDrop = {row};
    return corpse;
  }
  // A loot object with a resource handler of the kind T, offering `item`.
  template <class T = CollectableResourceHandler>
  T* Loot(const std::string& name, const engine::Vector3& at,
          const std::function<void(T&)>& tune = {}) {
    T* handler = Build([&] {
      engine::GameObject* object = world.CreateObject(name);
      object->SetTag(BaseCharacterManager::kDeadWithLootTag);
      object->transform()->SetPosition(at);
      object->AddComponent<engine::OutlineHighlight>();
      auto* made = object->AddComponent<T>();
      // The item is set before the tune function, which may replace it. The loot list is not
      // filled here: the handler makes it from the item by itself.
      made->itemID = 6;
      if (tune) tune(*made);
      return made;
    });
    world.Frames(1);
    return handler;
  }
  BridgeManager* Bridge(const engine::Vector3& at) {
    BridgeManager* bridge = Build([&] {
      engine::GameObject* object = world.CreateObject("Bridge");
      object->SetTag(BridgeManager::kTag);
      object->transform()->SetPosition(at);
      object->AddComponent<engine::OutlineHighlight>();
      return object->AddComponent<BridgeManager>();
    });
    world.Frames(1);
    return bridge;
  }
  static bool Outlined(const engine::Component& on) {
    return on.GetComponent<engine::OutlineHighlight>()->highlighted();
  }
  // Held and Free are not opposites. Each one asks for all four settings at once, so a
  // half-finished change, such as a locked controller on a body still under physics, fails both.
  bool Held() const {
    return controller->lockMovement && !controller->enabled() && body->examiningBody &&
           body->GetComponent<engine::Rigidbody>()->isKinematic();
  }
  bool Free() const {
    return !controller->lockMovement && controller->enabled() && !body->examiningBody &&
           !body->GetComponent<engine::Rigidbody>()->isKinematic();
  }
  // The state the animator is in once its next step has taken the cross-fade.
  std::string Pose() {
    // A cross-fade asked for in this frame shows only after the animator has stepped. Tests that
    // count frames must include this one.
    world.Frames(1);
    return body->GetComponent<engine::Animator>()->CurrentStateName();
  }
  // Takes any component but destroys the whole object it sits on, then runs a frame so that the
  // next pass no longer meets it.
  void Destroy(const engine::Component* what) {
    world.Destroy(what->gameObject());
    world.Frames(1);
  }
  std::vector<SearchCorpseEvent> Starts() const {
    // Returns copies, so a test can go on reading them after the recorded list has been cleared or
    // has grown.
    std::vector<SearchCorpseEvent> starts;
    for (const SearchCorpseEvent& ev : events->searches)
      if (ev.status == SearchCorpseEvent::Status::StartSearch) starts.push_back(ev);
    return starts;
  }

  Heard* heard = nullptr;
  PlayerManager* body = nullptr;
  engine::ThirdPersonController* controller = nullptr;
  GameManager* level = nullptr;
  std::string scene;
};

// ---- the watcher

TEST_F(SearchWorld, ReachCountsTheHipsAndTheModifiersAndTheOutlineTheWinningModifier) {
  // The search modifier works against the reach and the highlight modifier widens the outline's
  // range. At 1.8 a search modifier of 0.5 puts a body out and -0.5 leaves it in, while a
  // highlight modifier of 1 lets the outline reach 6. The two ranges are separate, so an object
  // can be outlined and still too far to search.
  struct Case {
    const char* name;
    std::function<engine::Component*()> make;
    bool inReach;
    bool outlined;
  };
  const Case cases[] = {
      {"1.8 with +0.5 out",
       [&] {
         return Corpse("C", {0, 0, 1.8f}, 5,
                       [](CharacterManager& c) { c.distanceToSearchMod = 0.5f; });
       },
       false, true},
      {"1.8 with -0.5 in",
       [&] {
         return Corpse("C", {0, 0, 1.8f}, 5,
                       [](CharacterManager& c) { c.distanceToSearchMod = -0.5f; });
       },
       true, true},
      {"hips 1.80 away while the body lies at 3",
       [&] {
         CharacterManager* corpse = Corpse("C", {0, 0, 3});
         engine::GameObject* hips = world.CreateObject(GameManager::kHips, corpse->gameObject());
         // In world space the hips are at (0, 1, 1.5), which is sqrt(1 + 2.25) = 1.80 from the
         // player. The body's own 3 would be out of reach, so the hips must be what is measured.
         hips->transform()->SetLocalPosition({0, 1, -1.5f});
         return corpse;
       },
       true, true},
      {"a loot object's search modifier",
       [&] {
         // The function type is spelled out because T cannot be deduced from a bare lambda. Calls
         // that name T themselves can pass the lambda directly.
         return Loot("L", {0, 0, 1.5f},
                     std::function<void(CollectableResourceHandler&)>(
                         [](CollectableResourceHandler& h) { h.distanceToSearchMod = 0.6f; }));
       },
       false, true},
      {"the character's highlight modifier reaches 6",
       [&] {
         return Corpse("C", {0, 0, 6}, 5, [](CharacterManager& c) { c.highlightDistanceMod = 1; });
       },
       false, true},
      {"a handler's highlight modifier replaces the character's",
       [&] {
         CharacterManager* corpse =
             Corpse("C", {0, 0, 6}, 5, [](CharacterManager& c) { c.highlightDistanceMod = 2; });
         // The two modifiers must not be added: 2 and -2 would cancel out. At 6 the character's 2
         // alone would light the outline, so a dark one shows that the handler's value was used
         // alone.
         corpse->gameObject()->AddComponent<CollectableResourceHandler>()->highlightDistanceMod =
             -2;
         return corpse;
       },
       false, false},
      {"a living enemy is not searched",
       [&] {
         // At 16 the enemy is beyond the run distance of 15, so the result rests on its being
         // alive and not on the rule that a near enemy keeps the attack.
         return Zombie({0, 0, 16});
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Component* made = c.make();
    // The enemy's outline is put out by hand, so that a dark outline after the pass means the pass
    // did not light it, whatever state it was created in.
    if (made->CompareTag(BaseCharacterManager::kEnemyTag))
      made->GetComponent<engine::OutlineHighlight>()->SetHighlighted(false);
    level->ExaminePass();
    EXPECT_EQ(level->canExamineCorpse, c.inReach);
    EXPECT_EQ(Outlined(*made), c.outlined);
    Destroy(made);
    // With its object gone the pass must withdraw the search again. It also returns the watcher to
    // an empty scene before the next case.
    level->ExaminePass();
    EXPECT_FALSE(level->canExamineCorpse);
  }
}

// The watcher keeps what it found on each object from pass to pass: a
// component or the hips added, renamed or destroyed in between is seen by the
// next pass.
TEST_F(SearchWorld, APassSeesTheComponentsAndHipsChangedSinceTheLastOne) {
  // Each case is checked by one pass before its change and one after it, on the same object. The
  // first pass gives the watcher something to remember, without which the second would prove
  // nothing about stale entries.
  struct Case {
    const char* name;
    std::function<engine::GameObject*()> make;
    std::function<void(engine::GameObject&)> change;
    // In reach and outlined, before the change and after it.
    bool inReach[2];
    bool outlined[2];
  };
  // Removes a single component and leaves the object standing, unlike the fixture's Destroy. The
  // frame completes the removal before a replacement is added or the next pass runs.
  auto destroy = [&](engine::Component* component) {
    world.Destroy(component);
    world.Frames(1);
  };
  // A body out of reach whose hips are in it.
  auto bodyWithHips = [&] {
    // The root lies at 3, out of reach, and the hips at 1.80, within it. Losing the hips therefore
    // turns the result from true to false.
    engine::GameObject* corpse = Corpse("C", {0, 0, 3})->gameObject();
    world.CreateObject(GameManager::kHips, corpse)->transform()->SetLocalPosition({0, 1, -1.5f});
    return corpse;
  };
  const Case cases[] = {
      {"a handler added, whose highlight modifier replaces the character's",
       [&] {
         return Corpse("C", {0, 0, 6}, 5, [](CharacterManager& c) { c.highlightDistanceMod = 1; })
             ->gameObject();
       },
       [](engine::GameObject& object) {
         // The character's modifier of 1 lit the outline at 6. The new handler's -2 takes over, so
         // the outline has to go dark although the body has not moved.
         object.AddComponent<CollectableResourceHandler>()->highlightDistanceMod = -2;
       },
       {false, false},
       {true, false}},
      {"the outline destroyed and a new one added",
       [&] {
         return Corpse("C", {0, 0, 1})->gameObject();
       },
       [&](engine::GameObject& object) {
         destroy(object.GetComponent<engine::OutlineHighlight>());
         // The same values are expected on both sides of the change. What counts is that the new
         // outline is lit, since a pass still holding the destroyed one would leave it dark.
         object.AddComponent<engine::OutlineHighlight>();
       },
       {true, true},
       {true, true}},
      {"the handler whose modifier kept it out of reach destroyed",
       [&] {
         return Loot("L", {0, 0, 1.5f},
                     std::function<void(CollectableResourceHandler&)>(
                         [](CollectableResourceHandler& h) { h.distanceToSearchMod = 0.6f; }))
             ->gameObject();
       },
       [&](engine::GameObject& object) {
         // At 1.5 only the modifier of 0.6 kept the object out. With the handler gone the tag and
         // the distance are enough to bring it into reach.
         destroy(object.GetComponent<CollectableResourceHandler>());
       },
       {false, true},
       {true, true}},
      {"the character destroyed and a handler added in its place",
       [&] {
         return Corpse("C", {0, 0, 1.5f}, 5,
                       [](CharacterManager& c) { c.distanceToSearchMod = 0.6f; })
             ->gameObject();
       },
       [&](engine::GameObject& object) {
         destroy(object.GetComponent<CharacterManager>());
         // Both of the character's effects must end with it: its 0.6 no longer blocks the reach,
         // and the handler's -4 shrinks the outline's range to below 1.5.
         object.AddComponent<CollectableResourceHandler>()->highlightDistanceMod = -4;
       },
       {false, true},
       {true, false}},
      {"hips made under a body out of reach",
       [&] {
         return Corpse("C", {0, 0, 3})->gameObject();
       },
       [&](engine::GameObject& object) {
         engine::GameObject* hips = world.CreateObject(GameManager::kHips, &object);
         hips->transform()->SetLocalPosition({0, 1, -1.5f});
       },
       {false, true},
       {true, true}},
      {"the hips renamed",
       bodyWithHips,
       [&](engine::GameObject& object) {
         // The child still exists but no longer under the name that is looked for, so the distance
         // must fall back to the root. A remembered pointer alone would not notice this.
         object.transform()->Find(GameManager::kHips)->gameObject()->SetName("Spine");
       },
       {true, false},
       {true, true}},
      {"the hips destroyed",
       bodyWithHips,
       [&](engine::GameObject& object) {
         world.Destroy(object.transform()->Find(GameManager::kHips)->gameObject());
         world.Frames(1);
       },
       {true, false},
       {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* object = c.make();
    for (int after = 0; after < 2; ++after) {
      if (after) c.change(*object);
      level->ExaminePass();
      EXPECT_EQ(level->canExamineCorpse, c.inReach[after]);
      EXPECT_EQ(object->GetComponent<engine::OutlineHighlight>()->highlighted(), c.outlined[after]);
    }
    world.Destroy(object);
    world.Frames(1);
    // One more pass over the destroyed object, so that the watcher meets its removal before the
    // next case creates another.
    level->ExaminePass();
  }
}

// No pass is called by hand here. Sixteen frames are just over half a second, enough for the
// watcher to run by itself. While the enemy at 14 is active no mode event is raised, since the
// button is on attack from the start. Once it is inactive there is exactly one change to search.
TEST_F(SearchWorld, AnActiveEnemyWithinTheRunDistanceKeepsTheAttackUntilItDies) {
  Corpse("C", {0, 0, 1});
  CharacterManager* enemy = Zombie({0, 0, -14});
  world.Frames(16);
  EXPECT_FALSE(level->canExamineCorpse);
  EXPECT_TRUE(heard->modes.empty());
  enemy->isActive = false;
  world.Frames(16);
  EXPECT_TRUE(level->canExamineCorpse);
  EXPECT_EQ(heard->modes, std::vector<Mode>{Mode::Search});
  // 15 is not closer than the run distance.
  enemy->isActive = true;
  // The enemy is active again but at exactly 15. The comparison is strict, so the search stays and
  // no second event is raised.
  enemy->transform()->SetPosition({0, 0, -15});
  world.Frames(16);
  EXPECT_EQ(heard->modes, std::vector<Mode>{Mode::Search});
}

// Mode events come only on a change. The active chest leaves the attack and raises nothing. The
// opened chest gives search, its removal gives attack, the bridge at 5.5 nothing, and the bridge
// at 5 search again: three events from six passes.
TEST_F(SearchWorld, AnActiveChestIsOutlinedButKeepsTheAttackAndABridgeAloneGivesTheSearch) {
  CharacterManager* chest = Zombie({0, 0, 1}, [](CharacterManager& c) { c.isChest = true; });
  chest->GetComponent<engine::OutlineHighlight>()->SetHighlighted(false);
  level->ExaminePass();
  EXPECT_TRUE(Outlined(*chest));
  EXPECT_FALSE(level->canExamineCorpse);
  chest->isActive = false;
  level->ExaminePass();
  EXPECT_TRUE(level->canExamineCorpse);
  Destroy(chest);
  level->ExaminePass();

  BridgeManager* bridge = Bridge({0, 0, 5.5f});
  level->ExaminePass();
  EXPECT_FALSE(Outlined(*bridge));
  EXPECT_FALSE(level->canExamineCorpse);
  bridge->transform()->SetPosition({0, 0, 5});
  level->ExaminePass();
  EXPECT_TRUE(Outlined(*bridge));
  EXPECT_TRUE(level->canExamineCorpse);
  EXPECT_EQ(heard->modes, (std::vector<Mode>{Mode::Search, Mode::Attack, Mode::Search}));
}

// The same pass is run twice with only the inventory changed in between. Without the item it
// raises the banner and leaves the hit points at 0. With it the friend returns to its dictionary
// value of 80, the stored value follows, and the single item is used up.
TEST_F(SearchWorld, AFallenFriendInReachIsRevivedWithAMedicalItemOrTheBannerAsksForOne) {
  CharacterManager* trader = Trader(0, {0, 0, 1.5f}, [](CharacterManager& c) { c.dictHP = 80; });
  trader->hp = 0;
  trader->isActive = false;
  level->ExaminePass();
  ASSERT_EQ(heard->banners.size(), 1u);
  EXPECT_EQ(heard->banners[0].text, "You need medicine <color=#FF9900>Bandage</color>");
  EXPECT_FLOAT_EQ(trader->hp, 0);

  auto row = Row<MetricsTypes::Inventory>();
  row->item_id = GameManager::kMedicalItem;
  row->count = "1";
  metrics().AddRowData(row);
  level->ExaminePass();
  EXPECT_FLOAT_EQ(trader->hp, 80);
  EXPECT_TRUE(trader->isActive);
  EXPECT_EQ(StoredHP(), 80);
  EXPECT_FLOAT_EQ(G::O->PlayerData->checkAvailableItems(GameManager::kMedicalItem), 0);
  EXPECT_TRUE(world.log().Contains("revived Trader"));
}

// ---- the search action

TEST_F(SearchWorld, ABridgeInReachIsAskedForWithItsOwnListAndNothingIsSearched) {
  // The bridge at 4 is farther away than the corpse at 1 and still wins, so bridges are settled
  // before distances to bodies are compared. The player is not held for one.
  BridgeManager* bridge = Bridge({0, 0, 4});
  Corpse("C", {0, 0, 1});
  level->ExamineNearestBody();
  ASSERT_EQ(heard->bridges.size(), 1u);
  EXPECT_EQ(heard->bridges[0].bridgeComponents, bridge->bridgeComponents);
  EXPECT_EQ(heard->bridges[0].bridge.get(), bridge->gameObject());
  EXPECT_TRUE(Starts().empty());
  EXPECT_TRUE(Free());
}

TEST_F(SearchWorld, TheNearestObjectInReachIsSearchedAndOnEqualDistancesTheFirstFound) {
  // The loot items 5, 7 and 8 differ so that the event shows whose list was sent. First and Second
  // are both exactly 1 away, on opposite sides, which makes the facing checked below another sign
  // of which one was chosen.
  CharacterManager* first = Corpse("First", {1, 0, 0}, 5);
  Corpse("Second", {-1, 0, 0}, 7);
  Corpse("Far", {0, 0, 2}, 8);
  level->ExamineNearestBody();
  ASSERT_EQ(Starts().size(), 1u);
  EXPECT_EQ(Starts()[0].gameObject.get(), first->gameObject());
  ASSERT_EQ(Starts()[0].lootItems.size(), 1u);
  // Compares the pointers: the event has to carry the corpse's own row and not an equal copy.
  EXPECT_EQ(Starts()[0].lootItems[0], first->lootDrop[0]);
  EXPECT_EQ(Starts()[0].searchTime, 3);
  EXPECT_FALSE(Starts()[0].genericSearch);
  EXPECT_TRUE(world.log().Contains("search: start First loot 5\u00d71 time 3 generic false"));
  // Kneeling, facing the body along +x.
  EXPECT_EQ(Pose(), GameManager::kSitState);
  testing_support::ExpectNear(body->transform()->forward(), {1, 0, 0}, 1e-4f);
  EXPECT_TRUE(Held());
}

// Each kind is told apart by its search time, the generic flag, the routes raised and the pose.
// Apart from the note the objects lie along +z, where the player already faces, so a single check
// of the forward direction serves all cases.
TEST_F(SearchWorld, EachKindOfObjectRaisesItsSearch) {
  auto row = Row<DictTypes::OnLevelEvents>(12);
  row->EnemiesRoutes = "[4,5]";
  row->FriendlyRoutes = row->targets_id = "0";
  G::O->Dictionary->AddRowData(row);
  struct Case {
    const char* name;
    std::function<engine::Component*()> make;
    int searchTime;
    bool generic;
    std::vector<int> routes;  // of the first search
    std::string pose;
  };
  const Case cases[] = {
      {"a level event's object",
       [&] {
         return Loot(
             "Crate", {0, 0, 1},
             std::function<void(CollectableResourceHandler&)>([](CollectableResourceHandler& h) {
               h.eventID = 12;
               // The handler's own 30 must not show in the event: an object tied to a level event
               // is searched for 15. The box in the next case has the same 30 and keeps it.
               h.chestOpenTime = 30;
             }));
       },
       15,
       false,
       {4, 5},
       GameManager::kSitState},
      {"a chest of its own time",
       [&] {
         return Loot<GenericResourceHandler>(
             "Box", {0, 0, 1}, [](GenericResourceHandler& h) { h.chestOpenTime = 30; });
       },
       30,
       true,
       {},
       GameManager::kSitState},
      {"the player's corpse",
       [&] {
         PlayerManager* dead =
             Creature<PlayerManager>("PlayerDeadBody", "DeadEnemyWithLoot", {0, 0, 1});
         // This second player body is only a thing to be searched, so its routines are stopped
         // just like those of the real one.
         dead->StopAllRoutines();
         dead->lootDrop = {std::make_shared<MetricsTypes::Inventory>()};
         return dead;
       },
       3,
       false,
       {},
       GameManager::kSitState},
      {"a note, read standing and unturned",
       [&] {
         // The note lies along +x while the forward direction must stay +z, so any turn towards it
         // would show. It has a generic handler, but its search is not a generic one.
         return Loot<GenericResourceHandler>("Note", {1, 0, 0},
                                             [](GenericResourceHandler& h) { h.isNote = true; });
       },
       3,
       false,
       {},
       GameManager::kFreeState},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events->searches.clear();
    heard->routes.clear();
    body->transform()->SetRotation(engine::IdentityRotation());
    engine::Component* made = c.make();
    level->ExamineNearestBody();
    ASSERT_EQ(Starts().size(), 1u);
    EXPECT_EQ(Starts()[0].gameObject.get(), made->gameObject());
    EXPECT_EQ(Starts()[0].searchTime, c.searchTime);
    EXPECT_EQ(Starts()[0].genericSearch, c.generic);
    EXPECT_EQ(heard->routes, c.routes);
    // The spawner has no such routes.
    world.TakeErrorLines("EnemiesRoutes row");
    EXPECT_EQ(Pose(), c.pose);
    EXPECT_TRUE(Held());
    testing_support::ExpectNear(body->transform()->forward(), {0, 0, 1}, 1e-4f);
    // A second search raises the event's routes no more.
    level->ExamineNearestBody();
    EXPECT_EQ(heard->routes, c.routes);
    G::O->EventsServer->Invoke(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch});
    // The end of a search waits 3 seconds, which is 90 frames, and one more is run. If the wait
    // were still pending, it would free the player in the middle of the next case.
    world.Frames(91);
    Destroy(made);
  }
}

TEST_F(SearchWorld, TheLootObjectOffersItsItemAndAGenericOneDoesNot) {
  EXPECT_EQ(Loot("Planks", {0, 0, 9})->lootDrop.size(), 1u);
  EXPECT_EQ(Loot("Planks", {0, 0, 9})->lootDrop[0]->item_id, 6);
  // The fixture gives this handler item 6 as well, so the empty list comes from its kind and not
  // from a lack of an item.
  EXPECT_TRUE(Loot<GenericResourceHandler>("Box", {0, 0, 9})->lootDrop.empty());
}

// The tag alone brings the object into the search, but there is nothing on it to build an event
// from. The player must not be locked then, because no end event would follow to release the
// controls.
TEST_F(SearchWorld, AnObjectWithNoneOfTheComponentsRaisesNothingAndLeavesThePlayerFree) {
  engine::GameObject* bare = world.CreateObject("Bare");
  bare->SetTag(BaseCharacterManager::kDeadWithLootTag);
  bare->transform()->SetPosition({1, 0, 0});
  level->ExamineNearestBody();
  EXPECT_TRUE(Starts().empty());
  EXPECT_TRUE(Free());
  EXPECT_EQ(Pose(), "Idle");
  // No player body: nothing is searched.
  Corpse("C", {0, 0, 1});
  // A corpse lies in reach, so the missing player is the only reason for nothing to happen. Both
  // entry points have to cope with the null reference.
  level->playerInstanceMain = nullptr;
  level->ExamineNearestBody();
  level->ExaminePass();
  EXPECT_TRUE(Starts().empty());
}

TEST_F(SearchWorld, EachEndOfASearchGivesTheControlsBackAfterItsDelay) {
  struct Case {
    SearchCorpseEvent::Status status;
    float delay;
    std::string pose;
  };
  const Case cases[] = {{SearchCorpseEvent::Status::EndSearch, 3, GameManager::kUpState},
                        {SearchCorpseEvent::Status::EndReading, 3, GameManager::kSitState},
                        {SearchCorpseEvent::Status::CancelSearch, 1, GameManager::kFreeState}};
  // Raised by one unit, the corpse makes the player's forward direction tilt. It is sqrt(2) = 1.41
  // away, still in reach.
  CharacterManager* corpse = Corpse("C", {0, 1, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    level->ExamineNearestBody();
    ASSERT_TRUE(Held());
    // The look down at the body leaves a tilt that the end takes away.
    EXPECT_GT(std::abs(body->transform()->forward().y), 0.1f);
    G::O->EventsServer->Invoke(SearchCorpseEvent{
        .status = c.status, .gameObject = corpse->gameObject(), .lootItems = corpse->lootDrop});
    // The cancel is left out of this check: only the two other endings are expected to level the
    // body at once.
    if (c.status != SearchCorpseEvent::Status::CancelSearch)
      testing_support::ExpectNear(body->transform()->forward(), {0, 0, 1}, 1e-4f);
    EXPECT_EQ(Pose(), c.pose);
    // Pose() has already run one frame. For a delay of 3 that makes 1 + 87 = 88 frames, still
    // held, and the next three make 91, just past the 90. For the cancel the same sums give 28 and
    // 31.
    world.Frames(static_cast<int>(c.delay * 30) - 3);
    EXPECT_TRUE(Held());
    world.Frames(3);
    EXPECT_TRUE(Free());
  }
}

TEST_F(SearchWorld, OverlappingWaitsEachGiveTheControlsBack) {
  Corpse("C", {0, 0, 1});
  level->ExamineNearestBody();
  G::O->EventsServer->Invoke(SearchCorpseEvent{.status = SearchCorpseEvent::Status::CancelSearch});
  world.Frames(15);
  // A search begun within the cancel's second is ended by the cancel's wait.
  level->ExamineNearestBody();
  EXPECT_TRUE(Held());
  // 15 + 16 = 31 frames after the cancel its wait is over. It frees the player although a newer
  // search is under way, as waits are neither stopped nor tied to one search.
  world.Frames(16);
  EXPECT_TRUE(Free());
  level->ExamineNearestBody();
  G::O->EventsServer->Invoke(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch});
  world.Frames(30);
  G::O->EventsServer->Invoke(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch});
  // Two end waits now overlap, started 30 frames apart. After 30 + 62 = 92 frames the first, due
  // at 90, has run out, and the second is still pending until 120.
  world.Frames(62);
  EXPECT_TRUE(Free());
  level->ExamineNearestBody();
  // At 92 + 30 = 122 frames the second wait has run out as well and releases a search that was
  // begun after both of them.
  world.Frames(30);
  EXPECT_TRUE(Free());
}

// The distance counts from the player to the hips, one unit up: sqrt(1 + 1) = 1.41 is near enough
// and sqrt(1 + 1.44) = 1.56 is not. The limit for a tap is thus tighter than that of the search
// action, which takes hips at 1.80.
TEST_F(SearchWorld, ATapOnADeadEnemyNearItsHipsSearchesItAndLeavesTheBodyUnderPhysics) {
  struct Case {
    const char* name;
    float hipsZ;  // the hips stand one unit up
    bool active;
    bool withLoot;
    bool searched;
  };
  const Case cases[] = {{"hips 1.41 away", 1.0f, false, true, true},
                        {"hips 1.56 away", 1.2f, false, true, false},
                        {"alive", 1.0f, true, true, false},
                        {"without loot", 1.0f, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events->searches.clear();
    CharacterManager* dead = Zombie({0, 0, c.hipsZ});
    engine::GameObject* hips = world.CreateObject(GameManager::kHips, dead->gameObject());
    hips->transform()->SetLocalPosition(engine::kUp);
    dead->isActive = c.active;
    // The loot is forced both ways, so a case does not depend on what the enemy was created with.
    if (!c.withLoot) dead->lootDrop.clear();
    if (c.withLoot && dead->lootDrop.empty())
      dead->lootDrop = {std::make_shared<MetricsTypes::Inventory>()};
    world.Frames(1);
    // The ray starts 5 above the enemy and points straight down, so it meets the body whatever the
    // distance to the player. Only the rules on hips, life and loot can then turn the tap down.
    level->ExamineBody({.origin = {0, 5, c.hipsZ}, .direction = {0, -1, 0}});
    ASSERT_EQ(Starts().size(), c.searched ? 1u : 0u);
    EXPECT_EQ(body->examiningBody, c.searched);
    if (c.searched) {
      EXPECT_EQ(Starts()[0].gameObject.get(), dead->gameObject());
      EXPECT_TRUE(controller->lockMovement);
      // Here the tap differs from the search action: movement is locked but the body is not made
      // kinematic, so Held() would be false and the settings are checked one by one.
      EXPECT_FALSE(body->GetComponent<engine::Rigidbody>()->isKinematic());
      G::O->EventsServer->Invoke(
          SearchCorpseEvent{.status = SearchCorpseEvent::Status::CancelSearch});
      // The cancel's second is 30 frames, and one more makes sure that its wait does not reach
      // into the next case.
      world.Frames(31);
      EXPECT_TRUE(Free());
    }
    body->transform()->SetRotation(engine::IdentityRotation());
    Destroy(dead);
  }
}

}  // namespace
