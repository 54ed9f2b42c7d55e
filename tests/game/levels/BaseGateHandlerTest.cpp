/*
 * Walks players and enemies through base and raid gates and checks what the gates let through,
 * which events they raise and how a raid begins and ends. A raid gate is solid until a fit player
 * touches it, turns into a trigger, starts the raid when the player leaves it and shuts again
 * shortly after. A base gate is a trigger from the start and ends a raid in progress when the
 * player comes home. The gates share the raid state in the global variables, so the order in which
 * they are crossed matters. The last test calls the gate directly to replace a level's enemies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFurnitureWorld.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/BaseGateHandler.h"
#include "support/ThirdPersonPlayer.h"

namespace {

using GateType = BaseGateHandler::GateType;

class BaseGateHandlerTest : public furniture_test::FurnitureWorld {
 public:
  // A gate 4 m wide across the way at (x, z), with its two effects.
  BaseGateHandler* Gate(GateType type, int baseID, float z, float x = 0.0f) {
    return Build([&] {
      engine::GameObject* gate =
          world.CreateObject(type == GateType::Raid ? "RaidGate" : "BaseGate");
      // The box is 3 m high and 0.5 m deep, so at height 1.5 it stands on the ground, and a gate
      // at z = 0 reaches from -0.25 to 0.25.
      gate->transform()->SetPosition({x, 1.5f, z});
      gate->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 3.0f, 0.5f});
      world.CreateObject("GatewayEffect", gate);
      world.CreateObject("GatewayEffect2", gate);
      auto* handler = gate->AddComponent<BaseGateHandler>();
      handler->gateType = type;
      handler->baseID = baseID;
      return handler;
    });
  }
  // An open gate is one whose collider is a trigger: it still notices bodies but no longer stops
  // them.
  static bool IsTrigger(const BaseGateHandler& gate) {
    return gate.GetComponent<engine::Collider>()->isTrigger();
  }
  static bool EffectsShown(BaseGateHandler& gate) {
    return gate.GetChild("GatewayEffect", gate.gameObject())->activeSelf() &&
           gate.GetChild("GatewayEffect2", gate.gameObject())->activeSelf();
  }
  int CurrentBase() { return static_cast<int>(metrics().GetVariable("current_base").number); }
};

TEST_F(BaseGateHandlerTest, TheBaseGateIsATriggerWithoutEffectsAndTheRaidGateStaysSolid) {
  BaseGateHandler* base = Gate(GateType::Base, 1, 0.0f);
  BaseGateHandler* raid = Gate(GateType::Raid, 1, -2.0f);
  EXPECT_TRUE(IsTrigger(*base));
  EXPECT_FALSE(EffectsShown(*base));
  EXPECT_FALSE(IsTrigger(*raid));
  EXPECT_TRUE(EffectsShown(*raid));
}

// Both needs are checked and both complaints raised, energy first. Anything above zero is enough,
// as energy 1 with food 0.5 shows. A player already on a raid is let through with neither, and an
// enemy touching the gate raises nothing.
TEST_F(BaseGateHandlerTest, TouchingTheRaidGateOpensItOnlyForAPlayerReadyForARaid) {
  struct Case {
    const char* name;
    const char* tag;
    int energy;
    float food;
    bool onRaid;
    std::vector<std::string> raised;
    bool opens;
  };
  const Case cases[] = {
      {"energy 0, food 50", "Player", 0, 50, false, {"status notEnoughEnergyForRaid"}, false},
      {"energy 5, food 0", "Player", 5, 0, false, {"status notEnoughFoodForRaid"}, false},
      {"both lacking",
       "Player",
       0,
       0,
       false,
       {"status notEnoughEnergyForRaid", "status notEnoughFoodForRaid"},
       false},
      {"energy 1, food 0.5", "Player", 1, 0.5f, false, {}, true},
      {"an enemy", "Enemy", 0, 0, false, {}, false},
      {"on a raid with both lacking", "Player", 0, 0, true, {}, true},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gates 4 m wide stand 10 m apart, the first from x = 8 to 12 and the next from 18 to 22, so a
    // walker touches its own gate and no earlier one.
    x += 10.0f;
    SetVitals(c.energy, c.food);
    variables().playerOnRaid = c.onRaid;
    BaseGateHandler* gate = Gate(GateType::Raid, 1, 0.0f, x);
    engine::GameObject* walker = Walker("Walker", c.tag, {x, 0.0f, -3.0f});
    // The walk ends in the middle of the gate, so the player touches it without leaving it.
    WalkTo(walker, 0.0f);
    EXPECT_EQ(raised->Take(), c.raised);
    EXPECT_EQ(IsTrigger(*gate), c.opens);
    // Fails if the touch alone put the player on a raid; a raid set by the case itself is allowed.
    EXPECT_FALSE(variables().playerOnRaid && !c.onRaid);
  }
}

TEST_F(BaseGateHandlerTest, LeavingTheRaidGateStartsTheRaidAndTheGateClosesAfterAFifthOfASecond) {
  SetVitals(5, 50);
  world.manualClock().Set(1000);
  BaseGateHandler* gate = Gate(GateType::Raid, 2, 0.0f);
  engine::GameObject* player = Player({0.0f, 0.0f, -3.0f});
  // Moves 0.1 m a frame and stops in the very frame the raid starts, so the frames counted below
  // begin at that moment. Ninety frames cover at most 9 m, from z = -3 to well past the gate.
  ASSERT_TRUE(world.RunUntil(90, [&] {
    if (variables().playerOnRaid) return true;
    player->transform()->Translate({0.0f, 0.0f, 0.1f}, engine::Space::World);
    return false;
  }));
  EXPECT_EQ(variables().raidStartTime, 1000);
  EXPECT_EQ(raised->Take(), (std::vector<std::string>{"status playerOnRaid"}));
  EXPECT_EQ(CurrentBase(), 2);
  EXPECT_TRUE(IsTrigger(*gate));
  // Still open after five frames and shut after seven, which brackets the fifth of a second.
  world.Frames(5);
  EXPECT_TRUE(IsTrigger(*gate));
  world.Frames(2);
  EXPECT_FALSE(IsTrigger(*gate));
  // Back on the way in, on the raid: the gate opens again, and leaving it only closes it.
  SetVitals(0, 0);
  // Had the way back started a second raid, its start time would read 1100 instead of 1000.
  world.manualClock().Set(1100);
  WalkTo(player, -3.0f);
  world.Frames(7);
  EXPECT_TRUE(raised->Take().empty());
  EXPECT_EQ(variables().raidStartTime, 1000);
  EXPECT_TRUE(variables().playerOnRaid);
  EXPECT_FALSE(IsTrigger(*gate));
}

TEST_F(BaseGateHandlerTest, ARaidOutThroughBothGatesAndBackEndsThroughTheBaseGate) {
  SetVitals(5, 50);
  world.manualClock().Set(1000);
  // The base gate at z = 0 lies between the player at 3 and the raid gate at -2, so the way out
  // crosses base then raid, and the way back raid then base.
  Gate(GateType::Base, 1, 0.0f);
  BaseGateHandler* raid = Gate(GateType::Raid, 1, -2.0f);
  engine::GameObject* player = Player({0.0f, 0.0f, 3.0f});

  WalkTo(player, -5.0f);
  EXPECT_EQ(raised->Take(),
            (std::vector<std::string>{"status playerOnBase", "status playerOnRaid"}));
  // Passing the base gate without a raid running reports the base but ends nothing.
  EXPECT_TRUE(raised->heroes.empty());
  EXPECT_TRUE(variables().playerOnRaid);

  // Sets the totals by hand, each to a different number, so that a mix-up of fields in the event
  // would show.
  variables().raidMoney = 12;
  variables().raidExp = 25;
  variables().raidWastedHP = 40;
  variables().raidKilledEnemies = 3;
  world.manualClock().Set(1300);
  WalkTo(player, 3.0f);
  // The raid gate adds nothing on the way back. The base gate first reports the raid's end and
  // then the return, and raidTime is the clock's 1300 less the start at 1000.
  EXPECT_EQ(raised->Take(), (std::vector<std::string>{"hero RaidEnded", "status playerOnBase"}));
  ASSERT_EQ(raised->heroes.size(), 1u);
  const HeroEvent& ended = raised->heroes[0];
  EXPECT_EQ(ended.money, 12);
  EXPECT_EQ(ended.exp, 25);
  EXPECT_EQ(ended.wastedHP, 40);
  EXPECT_EQ(ended.killedEnemies, 3);
  EXPECT_EQ(ended.raidTime, 300);
  // The totals go back to zero once the event has carried them, ready for the next raid; the start
  // time below is left as it was.
  for (int total : {variables().raidMoney, variables().raidExp, variables().raidWastedHP,
                    variables().raidKilledEnemies})
    EXPECT_EQ(total, 0);
  EXPECT_EQ(variables().raidStartTime, 1000);
  EXPECT_FALSE(variables().playerOnRaid);
  EXPECT_EQ(CurrentBase(), 1);
  world.Frames(7);
  EXPECT_FALSE(IsTrigger(*raid));
}

// The player's body as its template has it: a capsule on a simulated body
// that its third-person controller moves by velocity from the movement input.
TEST_F(BaseGateHandlerTest, ABodyDrivenByItsControllerIsHeldByTheShutGateAndPassesTheOpenOne) {
  struct Case {
    const char* name;
    int energy;
    std::vector<std::string> raised;
    bool through;
  };
  const Case cases[] = {
      {"tired", 0, {"status notEnoughEnergyForRaid"}, false},
      {"rested", 5, {"status playerOnRaid"}, true},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each ground is 10 m wide, so 20 m between the cases leaves a gap and the gates stay out of
    // each other's way.
    x += 20.0f;
    SetVitals(c.energy, 50);
    Build([&] {
      engine::GameObject* ground = world.CreateObject("Ground");
      // The ground is 1 m thick and centred at -0.5, so its top is at height 0.
      ground->transform()->SetPosition({x, -0.5f, 0.0f});
      ground->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 1.0f, 20.0f});
      return ground;
    });
    BaseGateHandler* gate = Gate(GateType::Raid, 1, 0.0f, x);
    testing_support::ThirdPersonPlayer player(world);
    player.body->SetTag(PlayerManager::kPlayerTag);
    // The capsule's lower end is at the body's origin (0.9 less half of 1.8), so it starts 5 cm
    // above the ground and has ten frames to settle before the input begins.
    player.body->transform()->SetPosition({x, 0.05f, -3.0f});
    auto* capsule = player.body->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    player.body->AddComponent<engine::Rigidbody>();
    world.Frames(10);
    engine::Input::Of(world).Script().SetAxis("Vertical", 1.0f);
    world.Frames(60);
    engine::Input::Of(world).Script().SetAxis("Vertical", 0.0f);
    // Time for the body to stop and for an opened gate to shut again.
    world.Frames(10);
    EXPECT_EQ(raised->Take(), c.raised);
    // The gate's far face is at 0.25 and the capsule's radius is 0.4, so a body past z = 1 is
    // wholly clear of it.
    EXPECT_EQ(player.body->transform()->position().z > 1.0f, c.through);
    EXPECT_EQ(variables().playerOnRaid, c.through);
    EXPECT_FALSE(IsTrigger(*gate));
    world.DestroyImmediate(player.body->parent());
    // A raid left running would open the next gate whatever the player's energy.
    variables().playerOnRaid = false;
  }
}

class RegenerateEnemiesTest : public BaseGateHandlerTest {
 public:
  // Returns the new row's id, by which the error lines name a row that cannot be read.
  int AddManifest(const std::string& scene, int min, int max, const std::string& exceptions,
                  const std::string& routes) {
    auto row = std::make_shared<DictTypes::OnLevelManifest>();
    row->scene_name = scene;
    row->main_scenario_min = min;
    row->main_scenario_max = max;
    row->main_scenario_exceptions = exceptions;
    row->EnemiesRoutes = routes;
    return G::O->Dictionary->AddRowData(row);
  }
};

// A row counts when its scene is the active one, the scenario lies within its limits, ends
// included, and is not among its exceptions; "0" stands for an empty list. At scenario 7 the first
// row is excepted and the fourth starts at 8, leaving routes 3 and 8; at 9 both join in.
TEST_F(RegenerateEnemiesTest, TheLevelsEnemiesGoAndTheManifestsRoutesRise) {
  const std::string scene = world.scenes().GetActiveScene()->name();
  AddManifest(scene, 0, 10, "[5,7]", "[1,2]");
  AddManifest(scene, 0, 10, "0", "[3]");
  AddManifest("Elsewhere", 0, 10, "0", "[4]");
  AddManifest(scene, 8, 10, "0", "[5]");
  AddManifest(scene, 0, 10, "0", "0");
  const int badExceptions = AddManifest(scene, 0, 10, "[5,", "[6]");
  // One bad entry spoils the whole list: route 7 does not rise either.
  const int badRoutes = AddManifest(scene, 0, 10, "0", "[7,\"x\"]");
  // Stands after the unreadable rows to show that they do not stop the ones behind them.
  AddManifest(scene, 0, 10, "[1]", "[8]");
  struct Case {
    int scenario;
    std::vector<std::string> routes;
  };
  const Case cases[] = {
      {7, {"route 3", "route 8"}},
      {6, {"route 1", "route 2", "route 3", "route 8"}},
      {9, {"route 1", "route 2", "route 3", "route 5", "route 8"}},
      {11, {}},
  };
  BaseGateHandler* gate = Gate(GateType::Base, 1, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE("main_scenario_id " + std::to_string(c.scenario));
    metrics().SetVariable("main_scenario_id", c.scenario);
    // These references turn false once their object is destroyed. Both kinds of enemy go in each
    // round, even at scenario 11 where no route rises, while the trader stays.
    engine::Ref<engine::GameObject> enemy = Walker("Zombie", "Enemy", {5.0f, 0.0f, 0.0f});
    engine::Ref<engine::GameObject> sleeping = Walker("Bat", "SleepingEnemy", {6.0f, 0.0f, 0.0f});
    engine::Ref<engine::GameObject> friendly = Walker("Trader", "Character", {7.0f, 0.0f, 0.0f});
    gate->RegenerateEnemies();
    world.Frames(1);
    EXPECT_EQ(raised->Take(), c.routes);
    EXPECT_FALSE(enemy);
    EXPECT_FALSE(sleeping);
    EXPECT_TRUE(friendly);
    // The rows that cannot be read are named, each time they are in range.
    const std::size_t named = c.scenario <= 10 ? 1u : 0u;
    // Both bad rows end at scenario 10, so at 11 they are out of range and are not reported.
    EXPECT_EQ(world
                  .TakeErrorLines("OnLevelManifest row " + std::to_string(badExceptions) +
                                  ": main_scenario_exceptions")
                  .size(),
              named);
    EXPECT_EQ(
        world.TakeErrorLines("OnLevelManifest row " + std::to_string(badRoutes) + ": EnemiesRoutes")
            .size(),
        named);
  }
}

}  // namespace
