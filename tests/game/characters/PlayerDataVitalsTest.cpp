// Health, food, air and energy move within their limits and tell the HUD;
// the currencies change without limits; a blocking window holds damage back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/PlayerDataWorld.h"

namespace {

using player_test::PlayerDataWorld;
using Journal = std::vector<std::string>;

// Each test sets a vital directly on a started player, calls one change method, and checks both
// the new value and the journal of raised events. Setting the field raises nothing, so the journal
// shows the work of the call alone. The journal is compared whole, which makes the order of events
// part of what is tested. The window tests steer the outcome through stub routers on an object
// named Windows, which changeHealth consults before it takes health away.
class PlayerDataVitalsTest : public PlayerDataWorld {
 protected:
  // Cleared after the start, which raises Dressing and Profile itself; without this both would
  // lead the first journal of each test.
  void SetUp() override {
    PlayerDataWorld::SetUp();
    StartPlayer();
    recorder->Clear();
  }
};

TEST_F(PlayerDataVitalsTest, EnergyAndAirDressOnlyWhenTheyReachOrLeaveZero) {
  struct Case {
    bool energy;  // else air
    int from, amount, to;
    bool dressing;
  };
  // Dressing marks a crossing of zero: 5 - 20 stops at 0 and raises it, 0 - 1 stays at 0 and does
  // not, 0 + 3 leaves zero and does. Reaching the upper limit does not count: 3 + 20 is cut to 13
  // without it.
  const Case cases[] = {
      {true, 5, -20, 0, true},     {true, 0, -1, 0, false},  {true, 0, 3, 3, true},
      {true, 3, 20, 13, false},    {true, 13, -4, 9, false}, {false, 5, -20, 0, true},
      {false, 0, -1, 0, false},    {false, 0, 3, 3, true},   {false, 50, 100, 100, false},
      {false, 100, -1, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.energy ? "energy " : "air ") + std::to_string(c.from) + " " +
                 std::to_string(c.amount));
    recorder->Clear();
    // A reference to the player's own field, so the assignment below sets the vital and the check
    // reads what the call left there.
    int& vital = c.energy ? player->energy : player->oxygen;
    vital = c.from;
    if (c.energy) {
      player->changeEnergy(c.amount);
    } else {
      player->changeoxygen(c.amount);
    }
    EXPECT_EQ(vital, c.to);
    // Profile is raised even when the value stays the same, as for 0 - 1. Dressing comes before
    // it, and energyChanged follows for energy only.
    Journal expected = {"Profile"};
    if (c.energy) expected.push_back("energyChanged");
    if (c.dressing) expected.insert(expected.begin(), "Dressing");
    EXPECT_EQ(recorder->journal, expected);
  }
  EXPECT_TRUE(Logged("ADDING ENERGY: -4"));
  EXPECT_TRUE(Logged("WRITING ENERGY: 9"));
}

TEST_F(PlayerDataVitalsTest, HealthStaysWithinItsLimitsAndAnOpenWindowHoldsBackOnlyLosses) {
  struct Case {
    bool windowOpen;
    float from, amount, to;
    bool dressing;
  };
  // Gains raise Dressing, as does a loss that reaches zero from above; 50 - 10 raises Profile
  // alone. With a window open, an amount of 0 is treated like a loss and skipped, while a gain of
  // 10 still counts.
  const Case cases[] = {
      {false, 50, -10, 40, false}, {false, 5, -10, 0, true},   {false, 0, -10, 0, false},
      {false, 50, 80, 100, true},  {true, 50, -10, 50, false}, {true, 50, 0, 50, false},
      {true, 50, 10, 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.windowOpen) + " " + std::to_string(c.from) + " " +
                 std::to_string(c.amount));
    Router().opened = c.windowOpen;
    recorder->Clear();
    // The log has to be emptied for each case, or a skip logged earlier would answer for this one.
    world.log().Clear();
    player->health = c.from;
    player->changeHealth(c.amount);
    EXPECT_EQ(player->health, c.to);
    const bool skipped = c.windowOpen && c.amount <= 0;
    EXPECT_EQ(Logged("SKIP HEALTH DOWN"), skipped);
    // A skipped loss raises nothing at all, not even Profile.
    Journal expected;
    if (c.dressing) expected.push_back("Dressing");
    if (!skipped) expected.push_back("Profile");
    EXPECT_EQ(recorder->journal, expected);
  }
}

TEST_F(PlayerDataVitalsTest, WithoutARouterNoWindowCountsAsOpen) {
  // The object has the right name but no router yet, so the first hit lands: 50 - 10 = 40.
  engine::GameObject* windows = world.CreateObject("Windows");
  player->health = 50;
  player->changeHealth(-10);
  EXPECT_EQ(player->health, 40);
  windows->AddComponent<player_test::StubRouter>()->opened = true;
  // The router says open, but its object is inactive, so this hit lands as well and leaves 30.
  windows->SetActive(false);  // lookups see active objects only
  player->changeHealth(-10);
  EXPECT_EQ(player->health, 30);
}

TEST_F(PlayerDataVitalsTest, TheRouterAskedIsAlwaysTheOneOfTheActiveWindowsObject) {
  // Each step changes the routers, then a hit shows which one answered.
  player_test::StubRouter* first = &Router();
  first->opened = true;
  player_test::StubRouter* second = nullptr;
  engine::GameObject* other = nullptr;
  // The steps build on each other and must run in this order. A router remembered from an earlier
  // step would give a wrong answer once its object is destroyed, switched off or renamed.
  const struct {
    const char* step;
    std::function<void()> change;
    bool held;
  } steps[] = {
      {"the first router, open", [] {}, true},
      {"the first router shut", [&] { first->opened = false; }, false},
      {"its object gone, a new one open",
       [&] {
         // The old object goes before the new one is made, so there is one Windows object at a
         // time.
         world.DestroyImmediate(first->gameObject());
         other = world.CreateObject("Windows");
         second = other->AddComponent<player_test::StubRouter>();
         second->opened = true;
       },
       true},
      {"the new object switched off", [&] { other->SetActive(false); }, false},
      {"and on again", [&] { other->SetActive(true); }, true},
      {"renamed", [&] { other->SetName("Old windows"); }, false},
      {"named again", [&] { other->SetName("Windows"); }, true},
      {"its router replaced by a shut one",
       [&] {
         // Only the component is destroyed here; the object keeps its name and stays active, so
         // the lookup has to notice the new router on it.
         world.DestroyImmediate(second);
         other->AddComponent<player_test::StubRouter>();
       },
       false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.change();
    // Health is put back for each step, so 50 means the hit was held and 40 that it landed.
    player->health = 50;
    player->changeHealth(-10);
    EXPECT_EQ(player->health, s.held ? 50 : 40);
  }
}

TEST_F(PlayerDataVitalsTest, FoodStaysWithinItsLimits) {
  struct Case {
    float from, amount, to;
  };
  // 50 + 70 is cut to 100 and 50 - 70 to 0. Unlike health, food raises no Dressing, not even at
  // zero.
  const Case cases[] = {{50, 70, 100}, {50, -70, 0}, {50, 10, 60}, {50, -10, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.amount));
    recorder->Clear();
    player->food = c.from;
    player->changeFood(c.amount);
    EXPECT_EQ(player->food, c.to);
    EXPECT_EQ(recorder->journal, Journal{"Profile"});
  }
}

// Wood goes from 30 to -20 without being stopped at zero. The gold starts from the 3 of a new
// game, so 2 more make 5. Each change raises Balance first and then the amount as it was passed,
// sign included.
TEST_F(PlayerDataVitalsTest, TheCurrenciesChangeWithoutLimitsAndAnnounceIt) {
  SetVariable("wood_rubles", 30);
  player->changeMoney(-50);
  EXPECT_EQ(Variable("wood_rubles"), -20);
  player->changeGold(2);
  EXPECT_EQ(Variable("gold_rubles"), 5);
  EXPECT_EQ(recorder->journal, (Journal{"Balance", "GetMoney -50", "Balance", "GetGold 2"}));
}

TEST_F(PlayerDataVitalsTest, TheResetRestoresAndSavesHealthFoodAndAir) {
  player->health = 1;
  player->food = 2;
  player->oxygen = 3;
  player->resetPlayerStats();
  EXPECT_EQ(player->health, 100);
  EXPECT_EQ(player->food, 100);
  EXPECT_EQ(player->oxygen, 100);
  // The reset writes to the store at once and does not wait for the minute's save, since no frame
  // runs in between. One Dressing and one Profile cover all three vitals.
  EXPECT_EQ(Variable("health"), 100);
  EXPECT_EQ(Variable("food"), 100);
  EXPECT_EQ(Variable("oxygen"), 100);
  EXPECT_EQ(recorder->journal, (Journal{"Dressing", "Profile"}));
}

}  // namespace
