/*
 * Puts a GameManager into a simulated world and checks what it spawns, shows, logs and asks of
 * other services. The fixture first fills the dictionary and places waypoints and a spawn area; a
 * test then usually adds its own rows and variables, calls Controller() and steps one frame, in
 * which the level sets itself up. Whatever the set-up is to read must therefore be in place before
 * that frame. Afterwards route events start further spawns and StartGame() begins play.
 * Dictionary, metrics and event server are shared through the global G::O, so rows written by a
 * test are the ones the controller reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/events/RouteEvent.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/levels/GameManager.h"
#include "game/scenes/SceneLoader.h"
#include "support/CharacterTestWorld.h"

namespace {

using character_test::Row;

// Notes the scenes the level asks for, instead of loading them.
class RecordingLoader : public SceneLoader {
 public:
  // Repeated requests are kept as separate entries, so comparing the whole vector also shows that
  // a scene was asked for just once.
  std::vector<std::string> asked;
  void Load(const std::string& sceneName) override { asked.push_back(sceneName); }
};

// Counts the route events it hears, listening from its creation step on.
class RouteCounter : public engine::Behaviour {
  // The counter is put on a template and read back from the clone, so it has to be carried along
  // when the template is cloned.
  ENGINE_CLONEABLE(RouteCounter)
  int heard = 0;
  // A clone made in the middle of a route event registers while that event is still being
  // delivered, which is the situation its test needs.
  void Awake() override { G::O->EventsServer->AddListener(this, &RouteCounter::OnRoute); }
  void OnRoute(RouteEvent&) { ++heard; }
};

// Notes the route events in the order raised.
class Routes : public engine::Behaviour {
 public:
  std::vector<std::string> raised;
  void OnRoute(RouteEvent& ev) {
    // A friendly id of 0 marks an enemy route: enemiesRouteID 5 alone gives "enemy 5". If both ids
    // were set, the friendly one would be noted.
    raised.push_back((ev.friendlyRouteID ? "friendly " : "enemy ") +
                     std::to_string(ev.friendlyRouteID ? ev.friendlyRouteID : ev.enemiesRouteID));
  }
};

// A level with the controller's templates: the character "grunt" with its
// holders (a knife and a helmet), the loot object "nails", waypoints 2 and 3,
// one spawn area, and dictionary rows of an armed enemy type 7 and its routes.
class GameManagerSetUpTest : public character_test::CharacterWorld {
 public:
  void SetUp() override {
    CharacterWorld::SetUp();
    // Rows are matched to the level by scene name, so the active scene's own name goes into those
    // meant for this level.
    scene = world.scenes().GetActiveScene()->name();
    routes = world.CreateObject("Routes")->AddComponent<Routes>();
    // Listening starts before a controller exists, so routes raised during its set-up are noted
    // too.
    G::O->EventsServer->AddListener(routes, &Routes::OnRoute);

    auto type = Row<DictTypes::EnemiesTypes>(7);
    type->hp = 100;
    type->speed = 3;
    type->attack = 10;
    // The ids lead through the dictionary to the models: hat 8 is the Equipment row with pic
    // "helmet", weapon 1 is "knife", and character 1 is the Characters row with pic "grunt". Those
    // pics are the object names that Controller() gives its templates. The text "0" is used where
    // there is no list.
    type->hat_id = "[8]";
    type->body_armor_id = type->mask_id = type->pack_id = "0";
    type->weapons_id = "[1]";
    type->character_id = "[1]";
    type->loot_drop = "[10,11,12]";
    type->max_money = 20;
    type->add_xp = 9;
    dictionary().AddRowData(type);
    auto grunt = Row<DictTypes::Characters>(1);
    grunt->pic = "grunt";
    dictionary().AddRowData(grunt);
    // The knife alone has factors other than 1: attack 1.5 and speed 2. With the type's attack 10
    // and speed 3, a lasting factor can be told from one that is taken back.
    for (auto [id, pic, gun] :
         {std::tuple{1, "knife", 1}, std::tuple{8, "helmet", 0}, std::tuple{10, "nails", 0},
          std::tuple{11, "plank", 0}, std::tuple{12, "scrap", 0}}) {
      auto item = Row<DictTypes::Equipment>(id);
      item->pic = pic;
      item->gun_type = gun;
      item->influence_attack = id == 1 ? 1.5f : 1.0f;
      item->influence_shoot = 1;
      item->influence_speed = id == 1 ? 2.0f : 1.0f;
      dictionary().AddRowData(item);
    }
    // Three characters of type 7 starting at waypoint 2, with a base delay of 4 seconds.
    EnemyRoute(1, "[7,7,7]", 2, 4);

    Waypoint(2, {4, 0, 0}, 90);
    Waypoint(3, {0, 0, 8}, 0);
    engine::GameObject* points = world.CreateObject(GameManager::kResourcePoints);
    engine::GameObject* area = world.CreateObject("Area", points);
    area->transform()->SetPosition({10, 0, 10});
    // Around the area's position (10, 0, 10), sizes 2 and 4 span x from 9 to 11 and z from 8 to
    // 12, the limits the loot positions are checked against.
    area->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
        engine::Bounds({0, 0, 0}, {2, 0.1f, 4}));
  }

  DataManager& dictionary() { return *G::O->Dictionary; }

  // Adds a row without starting anything; the route runs once a manifest, a metrics variable or a
  // route event names its id. The finish is waypoint 3 for each row made here.
  void EnemyRoute(int id, const std::string& types, int startZone, int delay, int attack = 0) {
    auto route = Row<DictTypes::EnemiesRoutes>(id);
    route->enemy_type = types;
    route->start_zone = startZone;
    route->finish_zone = 3;
    route->finish_zone_type = 1;
    route->delay = delay;
    route->generation_type = 2;
    route->attack_type = attack;
    route->patrol_circle = "0";
    dictionary().AddRowData(route);
  }
  void Manifest(const std::string& items, const std::string& enemyRoutes,
                const std::string& exceptions = "0") {
    // No id is passed, so a test can add several manifest rows for the same scene, and each one
    // that applies is carried out.
    auto row = Row<DictTypes::OnLevelManifest>();
    row->scene_name = scene;
    // The range 0 to 10 includes scenario 3, which some tests set, so in those tests a row can be
    // ruled out by its exceptions but not by its range.
    row->main_scenario_min = 0;
    row->main_scenario_max = 10;
    row->main_scenario_exceptions = exceptions;
    row->OnLevelItems = items;
    row->OnLevelZones = row->OnLevelEvents = row->FriendlyRoutes = row->OnLevelAnimals = "0";
    row->EnemiesRoutes = enemyRoutes;
    dictionary().AddRowData(row);
  }
  void Waypoint(int number, const engine::Vector3& at, float yaw) {
    world.CreateObject("Waypoint" + std::to_string(number))
        ->transform()
        ->SetPositionAndRotation(at, engine::AngleAxis(yaw, engine::kUp));
  }

  // The controller with its template holders, started by the next frame.
  GameManager* Controller() {
    return Build([&] {
      engine::GameObject* holder = world.CreateObject("Level");
      auto* made = holder->AddComponent<GameManager>();
      engine::GameObject* characters = world.CreateObject("Characters", holder);
      // With the holder inactive, the templates below it are inactive in the hierarchy as well.
      // Tests tell the spawned copies from them by the "(Clone)" in the name.
      characters->SetActive(false);
      made->charactersList = characters;
      CharacterManager* grunt = Creature("grunt", "Enemy", kOrigin);
      grunt->transform()->SetParent(characters->transform());
      // The group's tag names the place on the body, and the child's name equals the pic of the
      // equipment row. Models start hidden, so a visible knife later shows that the spawn armed
      // the character.
      for (auto [tag, model] : {std::pair{"Hat", "helmet"}, std::pair{"RightHand", "knife"}}) {
        engine::GameObject* group = world.CreateObject(tag, grunt->gameObject());
        group->SetTag(tag);
        world.CreateObject(model, group)->SetActive(false);
      }
      engine::GameObject* loot = world.CreateObject("Resources", holder);
      loot->SetActive(false);
      // Items 11 and 12 have dictionary rows but no template here; the test of bad routes relies
      // on "scrap" being absent.
      world.CreateObject("nails", loot);
      made->resourcesList = loot;
      return made;
    });
  }

  // Callers take front() as the earliest character and back() as the newest, so the order in which
  // Named lists the objects matters.
  std::vector<CharacterManager*> Spawned() {
    std::vector<CharacterManager*> out;
    for (engine::GameObject* object : Named("grunt(Clone)"))
      out.push_back(object->GetComponent<CharacterManager>());
    return out;
  }

  std::string scene;
  Routes* routes = nullptr;
};

TEST_F(GameManagerSetUpTest, TheLootCountFollowsTheDrawThroughTheShares) {
  GameManager* controller = Controller();
  // Both edges of each share are tried: 1 to 30 gives no loot, 31 to 60 one, 61 to 80 two and 81
  // to 100 three, that is shares of 30, 30, 20 and 20 percent.
  const std::pair<int, int> bands[] = {{1, 0},  {30, 0}, {31, 1}, {60, 1},
                                       {61, 2}, {80, 2}, {81, 3}, {100, 3}};
  for (auto [r, count] : bands) {
    SCOPED_TRACE(r);
    EXPECT_EQ(controller->LootCount(r), count);
  }
}

TEST_F(GameManagerSetUpTest, ADelayZeroManifestRouteSpawnsDuringTheSetUpAndOnlyReadyStartsPlay) {
  EnemyRoute(2, "[7]", 2, 0);
  Manifest("[[10,2]]", "[2]");
  GameManager* controller = Controller();
  world.Frames(1);
  ASSERT_EQ(Spawned().size(), 1u);
  EXPECT_EQ(controller->runningSpawns(), 0);
  // The manifest entry [10,2] is an item id followed by a count, hence two objects from the
  // "nails" template.
  EXPECT_EQ(Named("nails(Clone)").size(), 2u);
  for (engine::GameObject* nails : Named("nails(Clone)")) {
    EXPECT_EQ(nails->GetComponent<CollectableResourceHandler>()->itemID, 10);
    EXPECT_EQ(nails->tag(), "DeadEnemyWithLoot");
    const engine::Vector3 at = nails->transform()->position();
    EXPECT_LE(std::abs(at.x - 10), 1.0f);
    EXPECT_LE(std::abs(at.z - 10), 2.0f);
  }
  // A hero event with another status must not start play, so the flag is checked between this
  // event and StartGame().
  G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::Died});
  EXPECT_FALSE(controller->isGameStarted);
  StartGame();
  EXPECT_TRUE(controller->isGameStarted);
}

TEST_F(GameManagerSetUpTest, ARouteDressesArmsAndScalesItsCharactersOneAfterAnother) {
  GameManager* controller = Controller();
  world.Frames(1);
  // The wait grows with each character: 4, then 2 × 4, then 3 × 4 seconds, each counted from the
  // one before, which adds up to 4, 12 and 24.
  G::O->EventsServer->Invoke(RouteEvent{.phase = RouteEvent::Phase::Began, .enemiesRouteID = 1});
  // Delay 4: the characters come 4, 12 and 24 seconds after the event.
  const std::pair<float, std::size_t> expected[] = {{3.9f, 0},  {4.1f, 1},  {11.9f, 1},
                                                    {12.1f, 2}, {23.9f, 2}, {24.1f, 3}};
  float now = 0;
  for (auto [at, count] : expected) {
    SCOPED_TRACE(at);
    // Steps just the time since the last checkpoint. Adding 0.5 before the cast rounds to the
    // nearest frame; the checkpoints lie 0.1 seconds either side of a spawn to leave room for that
    // rounding.
    world.Frames(static_cast<int>((at - now) / testing_support::kTestFrameTime + 0.5f));
    now = at;
    EXPECT_EQ(Spawned().size(), count);
  }
  // The spawn counts as running until its last character is out, so it is back to 0 after the
  // third.
  EXPECT_EQ(controller->runningSpawns(), 0);
  CharacterManager* first = Spawned().front();
  testing_support::ExpectNear(first->transform()->position(), {4, 0, 0});
  EXPECT_NEAR(first->transform()->eulerAngles().y, 90.0f, 1e-3f);
  // Level 1, multiplier 0.1: 100 + 0.1 × 100.
  EXPECT_FLOAT_EQ(first->hp, 110);
  EXPECT_FLOAT_EQ(first->dictHP, 110);
  // The knife's attack factor lasts; the speed is the type's again.
  EXPECT_FLOAT_EQ(first->attackDamage, 15);
  // A lasting speed factor of 2 would leave 6 here, while the attack above stays at 10 × 1.5 = 15.
  EXPECT_FLOAT_EQ(first->characterAttackSpeed, 3);
  EXPECT_EQ(first->weaponType, 1);
  ASSERT_TRUE(first->activeWeapon);
  EXPECT_EQ(first->activeWeapon->name(), "knife");
  EXPECT_TRUE(first->activeWeapon->activeSelf());
  EXPECT_EQ(first->xp, 9);
  EXPECT_EQ(first->enemyTypeID, 7);
  EXPECT_EQ(first->tag(), "Enemy");
  // rfind with position 0 can match at the start alone, so this is a prefix check that leaves the
  // rest of the unique name open.
  EXPECT_EQ(first->uniqueName.rfind("grunt(Clone)", 0), 0u);
  EXPECT_GE(first->moneyDrop, 5);
  EXPECT_LE(first->moneyDrop, 20);
}

TEST_F(GameManagerSetUpTest, LootRowsAreAnIdThenTheMoneyThenMoreIds) {
  GameManager* controller = Controller();
  world.Frames(1);
  struct Case {
    std::string lootDrop;
    int lootDropCount;
    int maxMoney;
    // A value of -1 stands for an id drawn from the list, for which just the lower bound 10 is
    // checked.
    std::vector<int> items;  // item ids of the rows; 0 is the money row
  };
  // The count limits the rows, money included: 3 gives id, money, id, and 2 stops after the money.
  // Ids are not repeated to fill up, so "[10]" with count 5 still ends at two rows. An empty list
  // gives no rows at all, not even money, and a maximum of 0 drops the money row.
  const Case cases[] = {
      {"[10,11,12]", 3, 20, {-1, 0, -1}},
      {"[10,11,12]", 2, 20, {-1, 0}},
      {"[10,11,12]", 1, 20, {-1}},
      {"[10]", 5, 20, {10, 0}},
      {"[]", 3, 20, {}},
      {"[10]", 2, 3, {10, 0}},
      {"[10]", 2, 0, {10}},
  };
  // Incremented before use, so the cases get routes 11 to 17, clear of route 1 from SetUp().
  int route = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lootDrop + " x" + std::to_string(c.lootDropCount) + " max " +
                 std::to_string(c.maxMoney));
    // The shared type row is changed and written back before the event, since the loot is worked
    // out from it when the character spawns. With delay 0 the character exists as soon as Invoke
    // returns, so no frame is stepped.
    auto type = dictionary().GetRowData<DictTypes::EnemiesTypes>(7);
    type->loot_drop = c.lootDrop;
    type->loot_drop_count = c.lootDropCount;
    type->max_money = c.maxMoney;
    dictionary().UpdateRowData(type);
    EnemyRoute(++route, "[7]", 2, 0);
    G::O->EventsServer->Invoke(
        RouteEvent{.phase = RouteEvent::Phase::Began, .enemiesRouteID = route});
    CharacterManager* made = Spawned().back();
    // An assertion that ends the test, because the loop below indexes lootDrop by the expected
    // size.
    ASSERT_EQ(made->lootDrop.size(), c.items.size());
    for (std::size_t k = 0; k < c.items.size(); ++k) {
      const auto& row = *made->lootDrop[k];
      EXPECT_EQ(row.count, "1");
      if (c.items[k] == 0) {
        EXPECT_EQ(row.item_id, 0);
        // The money row carries its amount in placement, while count stays "1". Below a maximum of
        // 5 the amount is the maximum itself, so 3 gives exactly 3; from 5 up, the next line
        // checks the floor of 5.
        EXPECT_EQ(row.placement, c.maxMoney < 5 ? c.maxMoney : row.placement);
        EXPECT_GE(row.placement, std::min(5, c.maxMoney));
      } else if (c.items[k] > 0) {
        EXPECT_EQ(row.item_id, c.items[k]);
      } else {
        EXPECT_GE(row.item_id, 10);
      }
    }
    if (c.maxMoney < 5) {
      EXPECT_EQ(made->moneyDrop, c.maxMoney);
    }
    (void)controller;
  }
}

TEST_F(GameManagerSetUpTest, BadRoutesLogOneLineEachAndTheRestSpawns) {
  EnemyRoute(2, "[7]", 99, 0);  // no Waypoint99
  EnemyRoute(3, "[70]", 2, 0);  // no such type
  // Item 12 has no loot template, item 404 no row.
  Manifest("[[12,1],[404,1],[10,1]]", "[2,3,404,1]");
  // Route 4 has no delay and comes from a second manifest row, so it supplies the one character
  // present after the first frame.
  EnemyRoute(4, "[7]", 2, 0);
  Manifest("0", "[4]");
  GameManager* controller = Controller();
  world.Frames(1);
  EXPECT_EQ(world.TakeErrorLines("Waypoint99").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("route 3 stopped").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("EnemiesRoutes row 404").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("no loot template scrap").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("OnLevelItems entry [404,1]").size(), 1u);
  EXPECT_EQ(Named("nails(Clone)").size(), 1u);
  EXPECT_EQ(Spawned().size(), 1u);
  // The valid route 1 stands last in the first manifest's list, behind three bad ones. Its first
  // character is due after 4 seconds and its second only at 12, so exactly one joins by now.
  world.Frames(static_cast<int>(4.1f / testing_support::kTestFrameTime));
  EXPECT_EQ(Spawned().size(), 2u);
  // The set-up went on to its last listeners.
  StartGame();
  EXPECT_TRUE(controller->isGameStarted);
}

TEST_F(GameManagerSetUpTest, AStartZoneOfAnotherSceneAsksTheLoaderAndTheLastRowHereDecides) {
  auto* loader = world.CreateObject("SceneLoader")->AddComponent<RecordingLoader>();
  // Replaced before the controller's first frame, because the set-up is what asks for the other
  // scene.
  G::O->SceneLoader = loader;
  G::O->Metrics->SetVariable("main_scenario_id", 3);
  struct Zone {
    int min, max;
    std::string scene, start;
  };
  // With scenario 3, the first row matches but names another scene, so it goes to the loader.
  // StartA and StartB both match here and the later one wins. NoSuchStart has no object and leaves
  // StartB standing; StartC begins at scenario 4 and is out of range.
  const Zone zones[] = {
      {0, 5, "Elsewhere", "StartThere"}, {2, 4, scene, "StartA"}, {3, 3, scene, "StartB"},
      {3, 3, scene, "NoSuchStart"},      {4, 9, scene, "StartC"},
  };
  int id = 0;
  for (const Zone& zone : zones) {
    auto row = Row<DictTypes::StartZones>(++id);
    row->main_scenario_min = zone.min;
    row->main_scenario_max = zone.max;
    row->Scene_name = zone.scene;
    row->StartZone = zone.start;
    dictionary().AddRowData(row);
  }
  // Advanced before each use, so the objects stand at x 10, 20, 30 and 40; an expected x of 30
  // means StartB.
  float x = 0;
  for (const char* start : {"StartThere", "StartA", "StartB", "StartC"})
    world.CreateObject(start)->transform()->SetPosition({x += 10, 0, 0});
  // The tagged body is a child of the template's root, so the instance and its main object can be
  // told apart below.
  world.resources().RegisterTemplate("Test/Hero", [](engine::World& w, engine::GameObject* p) {
    engine::GameObject* hero = w.CreateObject("Hero", p);
    w.CreateObject("HeroBody", hero)->SetTag(PlayerManager::kPlayerTag);
    return hero;
  });
  GameManager* controller = Controller();
  controller->player = world.resources().LoadTemplate("Test/Hero");
  world.Frames(1);
  EXPECT_EQ(loader->asked, std::vector<std::string>{"Elsewhere"});
  ASSERT_TRUE(controller->playerInstance);
  testing_support::ExpectNear(controller->playerInstance->transform()->position(), {30, 0, 0});
  ASSERT_TRUE(controller->playerInstanceMain);
  EXPECT_EQ(controller->playerInstanceMain->name(), "HeroBody");
}

TEST_F(GameManagerSetUpTest, ACharacterMadeDuringARouteEventMissesThatDelivery) {
  EnemyRoute(2, "[7]", 2, 0);
  GameManager* controller = Controller();
  // Added to the grunt template before any spawn, so the clone brings its own counter. Route 2 has
  // no delay, so that clone is made while the Began event is still being delivered.
  controller->charactersList->GetChild(0)->AddComponent<RouteCounter>();
  world.Frames(1);
  G::O->EventsServer->Invoke(RouteEvent{.phase = RouteEvent::Phase::Began, .enemiesRouteID = 2});
  ASSERT_EQ(Spawned().size(), 1u);
  auto* counter = Spawned().front()->GetComponent<RouteCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->heard, 0);
  G::O->EventsServer->Invoke(RouteEvent{.phase = RouteEvent::Phase::Ended, .enemiesRouteID = 2});
  // The clone's registration took effect after the first delivery, so the Ended event is the first
  // it hears.
  EXPECT_EQ(counter->heard, 1);
}

TEST_F(GameManagerSetUpTest, AManifestRowListingTheScenarioAsAnExceptionIsSkipped) {
  G::O->Metrics->SetVariable("main_scenario_id", 3);
  // The two rows ask for different amounts so that the total tells which applied: 2 means the
  // second alone, 1 the excluded one, and 3 both.
  Manifest("[[10,1]]", "0", "[3]");
  Manifest("[[10,2]]", "0", "[2, 4]");
  Controller();
  world.Frames(1);
  EXPECT_EQ(Named("nails(Clone)").size(), 2u);
}

TEST_F(GameManagerSetUpTest, DeferredRoutesRiseInOrderAndBadTextRaisesNothing) {
  G::O->Metrics->SetVariable("enemys_routes_id", std::string("[5,6]"));
  G::O->Metrics->SetVariable("friendly_routes_id", std::string("not a list"));
  // Empty type lists let the routes be found and raised without spawning characters.
  EnemyRoute(5, "[]", 2, 0);
  EnemyRoute(6, "[]", 2, 0);
  Controller();
  world.Frames(1);
  EXPECT_EQ(routes->raised, (std::vector<std::string>{"enemy 5", "enemy 6"}));
  EXPECT_EQ(world.TakeErrorLines("friendly_routes_id").size(), 1u);
}

TEST_F(GameManagerSetUpTest, TheBuildingsShowTheirBuiltOrRuinedModelEvenWhenHidden) {
  engine::GameObject* holder = world.CreateObject("Buildings");
  holder->SetTag(GameManager::kBuildingsTag);
  for (const char* model : {"house_built", "house_ruin", "shed_built", "shed_ruin"})
    world.CreateObject(model, holder);
  // Hidden beforehand, so the model must be looked up among inactive objects as well to be shown
  // again.
  holder->Find("house_built")->SetActive(false);
  // The dictionary row names the two models and the metrics row with the same id says which one
  // applies: 1 shows the built one, 0 the ruin.
  for (auto [id, name, built] : {std::tuple{1, "house", 1}, std::tuple{2, "shed", 0}}) {
    auto building = Row<DictTypes::Buildings>(id);
    building->scene_name = scene;
    building->prefab_is_build = std::string(name) + "_built";
    building->prefab_is_crashed = std::string(name) + "_ruin";
    dictionary().AddRowData(building);
    auto progress = Row<MetricsTypes::Buildings>(id);
    progress->is_built = built;
    G::O->Metrics->AddRowData(progress);
  }
  Controller();
  world.Frames(1);
  // Two of the models are expected to be hidden, so this relies on Named finding inactive objects
  // too.
  auto shown = [&](const char* name) {
    return GameManagerSetUpTest::Named(name).front()->activeSelf();
  };
  EXPECT_TRUE(shown("house_built"));
  EXPECT_FALSE(shown("house_ruin"));
  EXPECT_FALSE(shown("shed_built"));
  EXPECT_TRUE(shown("shed_ruin"));
}

TEST_F(GameManagerSetUpTest, TheSleepWindowOpensOnReadyWhileAsleepAndWhenThePlayerAsks) {
  world.resources().RegisterTemplate(GameManager::kSleepWindow,
                                     [](engine::World& w, engine::GameObject* parent) {
                                       return w.CreateObject("SleepWindow", parent);
                                     });
  G::O->Metrics->SetVariable("is_sleeping", 1);
  Controller();
  world.Frames(1);
  // Being asleep is not enough during the set-up; the window waits until play starts.
  EXPECT_TRUE(Named("SleepWindow(Clone)").empty());
  StartGame();
  EXPECT_EQ(Named("SleepWindow(Clone)").size(), 1u);
  // The player's request opens another window even though one is already there, hence the count of
  // two.
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "iWantToSleep"});
  EXPECT_EQ(Named("SleepWindow(Clone)").size(), 2u);
  EXPECT_EQ(Named("SleepWindow(Clone)").front()->transform()->parent()->gameObject()->name(),
            MapPins::kHudObject);
}

TEST_F(GameManagerSetUpTest, TheBatsAreMeasuredFromThePlayersBody) {
  auto* audio = G::O->SimpleAudioManager.get();
  // The clip is in place before the first frame, so the loop has something to play once a bat is
  // near.
  audio->clipLinks[GameManager::kBatWings] = engine::AudioClip::Make(GameManager::kBatWings, 1);
  GameManager* controller = Controller();
  engine::GameObject* body = Body({0, 0, 50})->gameObject();
  controller->playerInstanceMain = body;
  controller->playerInstance = world.CreateObject("TemplateRoot");  // stays at the origin
  // This one is 11.9 from the body but 61.9 from the template root. The next stands on the root,
  // 50 from the body, so measuring from the root would pick the wrong one.
  CharacterManager* bat = Zombie({0, 0, 61.9f}, [](CharacterManager& c) { c.enemyTypeID = 33; });
  Zombie({0, 0, 0}, [](CharacterManager& c) { c.enemyTypeID = 33; });
  world.Frames(1);
  StartGame();
  bat->isActive = true;
  world.Frames(2);
  EXPECT_EQ(audio->loopSounds.count(GameManager::kBatWings), 1u);
  bat->isActive = false;
  // The start is expected within 2 frames, but the stop is given 70 before the loop must be gone.
  world.Frames(70);
  EXPECT_EQ(audio->loopSounds.count(GameManager::kBatWings), 0u);
}

}  // namespace
