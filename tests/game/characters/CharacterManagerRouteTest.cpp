// Routes of the non-player characters: taking a route from a route event or
// the level controller, the legs to waypoints and patrol points with their
// turns and rests, following a character, waiting for the player, and zone
// guards.

#include <gtest/gtest.h>

#include <set>

#include "game/characters/WaypointManager.h"
#include "support/RouteTestWorld.h"

namespace {

using route_test::kFrame;
using route_test::RouteWorld;

// The tests put characters on a bare floor, hand them routes, and step the world until something
// observable happens. FriendlyRoute or EnemyRoute writes a route under an id, and
// SendFriendlyRoute or SendEnemyRoute then raises the event that names this id; StartGame comes
// before any sending. Results are read from the characters' own fields, from the waypoint events
// collected in the log, and from lines in the world's log. Where a loop runs several cases on one
// world, each case destroys or resets its characters before the next begins.
class CharacterManagerRouteTest : public RouteWorld {
 public:
  void SetUp() override {
    RouteWorld::SetUp();
    Floor();
  }
  // The player far away in the north, out of every enemy's sight.
  PlayerManager* FarPlayer() { return Player({0.0f, 0.0f, 18.0f}); }
  // The id is what route lists are matched against, while enemyTypeID becomes 30 + id, so
  // character 7 shows up as 37 in waypoint events. The tuning function runs last and can override
  // anything set here, including the short visibility that keeps the character from noticing the
  // player.
  CharacterManager* Walker(int side, const engine::Vector3& at, int id, const Tune& tune = {}) {
    return Npc(side == 1 ? "Friendly" : "Walker", side, at, [&](CharacterManager& c) {
      c.characterID = id;
      c.enemyTypeID = 30 + id;
      c.visibility = 0.5f;
      if (tune) tune(c);
    });
  }
  // Adding a half before the cast rounds to the nearest whole frame; a plain cast would lose a
  // frame whenever the division lands just below a whole number.
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  // The first time (from now) at which `moved` holds, within `seconds`; -1 when it never does.
  float TimeUntil(float seconds, const std::function<bool()>& moved) {
    // The time is taken from the world's clock and the condition is tested after each step, so the
    // smallest answer is one frame and not 0. Callers therefore compare with a tolerance.
    const float start = world.time().time();
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Step(1);
      if (moved()) return world.time().time() - start;
    }
    // No expected time is negative, so a timeout fails the caller's comparison without a separate
    // check.
    return -1.0f;
  }
  // Looks at the agent's real velocity and not at the action, so a character that pauses in the
  // middle of a leg does not count as walking.
  static bool Walking(const CharacterManager& c) { return glm::length(c.agent->velocity()) > 0.1f; }
  // The count of these lines tells how many turns were logged, which the fields of a character
  // cannot show once a turn is over.
  std::vector<std::string> RotateLines() {
    std::vector<std::string> lines;
    for (const auto& line : world.log().lines())
      if (line.text.starts_with("RotateToThePoint: ")) lines.push_back(line.text);
    return lines;
  }
};

// A character's delay is its place in the list, counted from one, times the route's delay. With
// "[7,9]" and 2, seven waits 1 * 2 = 2 and nine 2 * 2 = 4. With "[9,7,9]" and 1, nine stands first
// and third, and the last place counts: 3 * 1 = 3.
TEST_F(CharacterManagerRouteTest, ListedCharactersStartOneDelayAfterAnother) {
  struct Case {
    const char* name;
    const char* listed;
    int delay;
    float seven, nine;
  } cases[] = {
      {"delay 2", "[7,9]", 2, 2.0f, 4.0f},
      {"delay 0", "[7,9]", 0, 0.0f, 0.0f},
      {"listed twice", "[9,7,9]", 1, 2.0f, 3.0f},
  };
  FarPlayer();
  Waypoint(3, {-10.0f, 0.0f, 0.0f});
  // Each case gets a route id of its own, so its event cannot pick up the route written by an
  // earlier case.
  int route = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterManager* seven = Walker(1, {5.0f, 0.0f, -4.0f}, 7);
    CharacterManager* nine = Walker(1, {5.0f, 0.0f, 4.0f}, 9);
    StartGame();
    Step(1);
    FriendlyRoute(route, c.listed, 1, 3, c.delay);
    SendFriendlyRoute(route);
    EXPECT_EQ(seven->actionType, "moveToWaypoint");
    EXPECT_EQ(seven->lastWaypointID, 3);
    EXPECT_EQ(seven->routeID, route);
    EXPECT_EQ(seven->routeType, 1);
    EXPECT_FLOAT_EQ(seven->agent->speed(), 3.5f);
    // Read before any step, while nothing has yet been counted off the delay.
    EXPECT_FLOAT_EQ(seven->delay, c.seven);
    EXPECT_FLOAT_EQ(nine->delay, c.nine);
    // Its leg is set up once its delay is over.
    const float sevenAt = TimeUntil(6.0f, [&] { return seven->movingToWaypoint; });
    // With a delay of 0 the leg still needs a frame to be set up, which the tolerance of 0.1
    // covers.
    EXPECT_NEAR(sevenAt, c.seven, 0.1f);
    world.Destroy(seven->gameObject());
    world.Destroy(nine->gameObject());
    Step(1);
    ++route;
  }
}

// Two different reasons to refuse are tried together: route 1 lists only 8, and route 2 lists 7
// but belongs to another generation. Walker sets no action, so an empty actionType shows that
// neither was taken.
TEST_F(CharacterManagerRouteTest, ARouteOfAnotherGenerationOrListingOthersIsNotTaken) {
  FarPlayer();
  CharacterManager* seven = Walker(2, {5.0f, 0.0f, 0.0f}, 7);
  StartGame();
  EnemyRoute(1, "[8]", 1, 3, 0);
  // The last argument is the generation; the other routes in these tests leave it at its default
  // and are taken.
  EnemyRoute(2, "[7]", 1, 3, 0, 0, "0", 2);
  SendEnemyRoute(1);
  SendEnemyRoute(2);
  // The end of a route travels as the same event type, and it must not start anything either.
  G::O->EventsServer->Invoke(RouteEvent{.phase = RouteEvent::Phase::Ended, .enemiesRouteID = 2});
  EXPECT_TRUE(seven->actionType.empty());
  EXPECT_EQ(seven->routeID, 0);
}

// Both characters share id 7, so both are listeners for the same routes. An id without a row must
// make each of them log and carry on, and both must still be able to take the good route that
// follows.
TEST_F(CharacterManagerRouteTest, ARouteIdWithoutItsRowStopsOnlyThatRoute) {
  FarPlayer();
  CharacterManager* seven = Walker(2, {5.0f, 0.0f, 0.0f}, 7);
  CharacterManager* other = Walker(2, {-5.0f, 0.0f, 0.0f}, 7);
  StartGame();
  EnemyRoute(1, "[7]", 1, 3, 0);
  // Nothing reaches the raiser: the event goes on to every listener.
  SendEnemyRoute(404);
  EXPECT_EQ(seven->routeID, 0);
  std::size_t told = 0;
  for (const auto& line : world.log().lines())
    if (line.text.find("route not taken") != std::string::npos) ++told;
  EXPECT_EQ(told, 2u) << "one line for each character";
  SendEnemyRoute(1);
  EXPECT_EQ(seven->routeID, 1);
  EXPECT_EQ(other->routeID, 1);
}

// A 0 in the list is matched like any other id and is no wildcard: a and b have characterID 0 and
// take the route, while the one with 4 keeps routeID 0.
TEST_F(CharacterManagerRouteTest, ARouteListingZeroTakesEveryCreatedEnemy) {
  FarPlayer();
  // The level controller gives the enemies it creates characterID 0.
  CharacterManager* a = Walker(2, {5.0f, 0.0f, 0.0f}, 0);
  CharacterManager* b = Walker(2, {-5.0f, 0.0f, 0.0f}, 0);
  CharacterManager* listed = Walker(2, {0.0f, 0.0f, 5.0f}, 4);
  StartGame();
  // For an enemy route the sixth argument is the attack type. With 2, finish zone 3 ends up in
  // patrolWaypoint and patrolling is switched on.
  EnemyRoute(1, "[0]", 1, 3, 0, 2);
  SendEnemyRoute(1);
  for (CharacterManager* c : {a, b}) {
    EXPECT_EQ(c->routeID, 1);
    EXPECT_TRUE(c->isPatrolling);
    EXPECT_EQ(c->patrolWaypoint, 3) << "attack type 2 patrols the finish zone";
  }
  EXPECT_EQ(listed->routeID, 0);
}

TEST_F(CharacterManagerRouteTest, AWaypointRouteTurnsFirstWalksAndReachesItsWaypoint) {
  FarPlayer();
  Waypoint(3, {-10.0f, 0.0f, 0.0f});
  CharacterManager* walker = Walker(2, {6.0f, 0.0f, 0.0f}, 7);
  StartGame();
  EnemyRoute(1, "[7]", 1, 3, 0);
  SendEnemyRoute(1, 3);
  Step(3);
  EXPECT_TRUE(walker->movingToWaypoint);
  EXPECT_TRUE(walker->navMeshAgentHasBeenRotated);
  // One line now and still one at the end of the test: the character turns before it sets off and
  // does not turn again on the way.
  EXPECT_EQ(RotateLines().size(), 1u);
  const engine::Vector3 end = walker->waypointPosition;
  // The target is a point somewhere in the waypoint's area, not its centre. Adding 10 gives the
  // offset from the centre at x = -10.
  EXPECT_LE(std::abs(end.x + 10.0f), 2.0f);
  EXPECT_LE(std::abs(end.z), 2.0f);
  ASSERT_TRUE(StepUntil(600, [&] { return !log->Waypoints().empty(); }));
  const WaypointEvent reached = log->Waypoints().front();
  EXPECT_EQ(reached.status, WaypointEvent::Status::Reached);
  EXPECT_EQ(reached.waypointID, 3);
  // The event carries the enemyTypeID, 30 + 7, and not the id 7 that the route listed.
  EXPECT_EQ(reached.characterID, 37);
  EXPECT_EQ(reached.enemiesRouteID, 1);
  EXPECT_EQ(reached.friendlyRouteID, 0);
  // The arrival event may come before the character settles, so idling is waited for separately.
  // Only then are the cleared waypoint and the resting place checked.
  ASSERT_TRUE(StepUntil(600, [&] { return walker->actionType == "idle"; }));
  EXPECT_EQ(walker->currentWaypoint, 0);
  EXPECT_LE(Flat(walker->transform()->position(), end), 1.0f);
  EXPECT_EQ(RotateLines().size(), 1u);
}

// The area is 6 wide and 6 deep, so a drawn point lies at most 3 from the centre on either axis.
// The last argument of the route picks the exact centre for everyone instead.
TEST_F(CharacterManagerRouteTest, TwoCharactersEndAtDifferentPointsOfOneWaypointUnlessCentred) {
  FarPlayer();
  Waypoint(3, {-10.0f, 0.0f, 0.0f}, {6.0f, 2.0f, 6.0f});
  for (int center : {0, 1}) {
    SCOPED_TRACE(center);
    CharacterManager* a = Walker(1, {6.0f, 0.0f, -3.0f}, 7);
    CharacterManager* b = Walker(1, {6.0f, 0.0f, 3.0f}, 9);
    StartGame();
    FriendlyRoute(10 + center, "[7,9]", 1, 3, 0, 0, center);
    SendFriendlyRoute(10 + center);
    Step(2);
    if (center == 1) {
      testing_support::ExpectNear(a->waypointPosition, {-10.0f, 0.0f, 0.0f});
      testing_support::ExpectNear(b->waypointPosition, {-10.0f, 0.0f, 0.0f});
    } else {
      EXPECT_GT(glm::distance(a->waypointPosition, b->waypointPosition), 0.1f);
      for (const CharacterManager* c : {a, b}) {
        EXPECT_LE(std::abs(c->waypointPosition.x + 10.0f), 3.0f);
        EXPECT_LE(std::abs(c->waypointPosition.z), 3.0f);
      }
      // Different targets are not enough; both must also come to rest apart, so the finished walks
      // are compared too.
      ASSERT_TRUE(
          StepUntil(900, [&] { return a->actionType == "idle" && b->actionType == "idle"; }));
      EXPECT_GT(Flat(a->transform()->position(), b->transform()->position()), 0.1f);
    }
    world.Destroy(a->gameObject());
    world.Destroy(b->gameObject());
    Step(1);
  }
}

TEST_F(CharacterManagerRouteTest, AWaitingCharacterWalksOnlyWhileThePlayerIsNear) {
  PlayerManager* body = Player({6.0f, 0.0f, 1.0f});
  Waypoint(3, {-12.0f, 0.0f, 0.0f});
  CharacterManager* guide = Walker(1, {6.0f, 0.0f, 0.0f}, 7);
  StartGame();
  // For a friendly route the sixth argument makes the character wait for the player.
  FriendlyRoute(1, "[7]", 1, 3, 0, 1);
  SendFriendlyRoute(1);
  EXPECT_TRUE(guide->isWaitingForPlayer);
  // It walks off and stops once the player is beyond 3.
  ASSERT_TRUE(StepUntil(120, [&] { return Walking(*guide); }));
  // Two seconds is ample: starting 1 from the player, it is 3 away after about 2.8 units of
  // walking, which takes under a second at the speed of 3.5 a route without its own speed gives.
  Wait(2.0f);
  EXPECT_TRUE(guide->agent->isStopped());
  // The animator's speed has to drop along with the agent, or the character would walk on the
  // spot.
  EXPECT_FLOAT_EQ(guide->animator->GetFloat("Speed"), 0.0f);
  const engine::Vector3 stood = guide->transform()->position();
  EXPECT_NEAR(glm::distance(stood, body->transform()->position()), 3.0f, 0.2f);
  Wait(1.0f);
  EXPECT_LT(Flat(guide->transform()->position(), stood), 0.01f);
  // One unit aside on both axes is about 1.4 away, well inside the limit of 3.
  body->transform()->SetPosition(stood + engine::Vector3(1.0f, 0.0f, 1.0f));
  EXPECT_TRUE(StepUntil(30, [&] { return Walking(*guide); })) << "the player came near";
}

// The rest is written to delay on arrival, so a positive delay marks the moment a leg has ended.
// The action stays "moveToWaypoint" throughout, and only movingToWaypoint tells walking from
// resting.
TEST_F(CharacterManagerRouteTest, PatrolRestsLastFiveSecondsTwentyForAnAnimalFiveToNineForAGuard) {
  FarPlayer();
  engine::GameObject* circle = world.CreateObject("circle");
  for (float x : {-8.0f, -4.0f}) PatrolPoint({x, 0.0f, -6.0f}, circle);
  Waypoint(5, {-6.0f, 0.0f, -6.0f});
  struct Case {
    const char* name;
    bool animal;
    int zone;
    float minRest, maxRest;
  } cases[] = {
      {"patroller", false, 0, 5.0f, 5.0f},
      {"animal", true, 0, 20.0f, 20.0f},
      {"zone guard", false, 5, 5.0f, 9.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterManager* patroller = Walker(2, {-6.0f, 0.0f, -2.0f}, 7, [&](CharacterManager& p) {
      p.isAnimal = c.animal;
      p.panicDistance = 0.0f;
      p.isPatrolling = true;
      p.patrolCircle = "circle";
      p.permanentPatrolZoneID = c.zone;
      p.actionType = "moveToWaypoint";
    });
    StartGame();
    ASSERT_TRUE(StepUntil(900, [&] { return patroller->delay > 0; }));
    // A little may already have been counted off when the loop notices the delay, hence the slack
    // below the minimum.
    EXPECT_GE(patroller->delay, c.minRest - 0.05f);
    EXPECT_LE(patroller->delay, c.maxRest);
    EXPECT_EQ(patroller->actionType, "moveToWaypoint");
    EXPECT_FALSE(patroller->movingToWaypoint);
    // The zone is 0 in the first two cases, so this also checks that an ordinary patroller has no
    // current waypoint left.
    EXPECT_EQ(patroller->currentWaypoint, c.zone) << "a guard walks on in its zone";
    // It stands through its rest; then a new leg begins (or, drawn where it stands, a new rest).
    const float rest = patroller->delay;
    const engine::Vector3 stood = patroller->transform()->position();
    // The two waits bracket the end of the rest: 0.2 before it the character must still stand, and
    // 0.2 after it something new must have begun.
    Wait(rest - 0.2f);
    EXPECT_LT(Flat(patroller->transform()->position(), stood), 0.01f);
    EXPECT_FALSE(patroller->movingToWaypoint);
    Wait(0.4f);
    // What is left of the old rest could not exceed 1, so a larger delay can only be a newly
    // started one.
    EXPECT_TRUE(patroller->movingToWaypoint || patroller->delay > 1.0f);
    world.Destroy(patroller->gameObject());
    Step(1);
  }
}

// Without a circle name the character takes the loose patrol point. With a circle that has no
// children it gets no leg and stays put; it does not fall back on the loose point.
TEST_F(CharacterManagerRouteTest, PatrolTargetsWithoutAnAreaOrWithoutChildren) {
  FarPlayer();
  PatrolPoint({-8.0f, 0.0f, 6.0f});
  world.CreateObject("empty");
  CharacterManager* tagged = Walker(2, {-2.0f, 0.0f, 6.0f}, 7, [](CharacterManager& p) {
    p.isPatrolling = true;
    p.actionType = "moveToWaypoint";
  });
  CharacterManager* stuck = Walker(2, {6.0f, 0.0f, 6.0f}, 8, [](CharacterManager& p) {
    p.isPatrolling = true;
    p.patrolCircle = "empty";
    p.actionType = "moveToWaypoint";
  });
  StartGame();
  Step(2);
  testing_support::ExpectNear(tagged->waypointPosition, {-8.0f, 0.0f, 6.0f});
  EXPECT_FALSE(stuck->movingToWaypoint);
  Wait(3.0f);
  EXPECT_LT(Flat(stuck->transform()->position(), {6.0f, 0.0f, 6.0f}), 0.01f);
}

TEST_F(CharacterManagerRouteTest, AChaseGivenUpResumesTheOldLeg) {
  PlayerManager* body = Player({10.0f, 0.0f, 10.0f});
  Waypoint(3, {-12.0f, 0.0f, 0.0f});
  CharacterManager* walker =
      Walker(2, {8.0f, 0.0f, 0.0f}, 7, [](CharacterManager& w) { w.pursuitDistance = 6.0f; });
  StartGame();
  EnemyRoute(1, "[7]", 1, 3, 0);
  SendEnemyRoute(1);
  Wait(1.0f);
  // Kept for comparison after the chase: going back to the route must restore this very point and
  // not draw a new one in the area.
  const engine::Vector3 leg = walker->waypointPosition;
  // The player shows itself; the chase begins, then the player runs off.
  walker->visibility = 10.0f;
  // Three units away is inside both the raised visibility of 10 and the pursuit distance of 6, so
  // the chase starts.
  body->transform()->SetPosition(walker->transform()->position() + engine::Vector3(3.0f, 0, 0));
  Step(2);
  EXPECT_EQ(walker->actionType, "attackEnemy");
  // Lowered again before the player jumps away; otherwise the walker could spot it anew instead of
  // giving up.
  walker->visibility = 0.5f;
  body->transform()->SetPosition({0.0f, 0.0f, 18.0f});
  ASSERT_TRUE(StepUntil(120, [&] { return walker->actionType == "moveToWaypoint"; }));
  EXPECT_TRUE(walker->movingToWaypoint);
  testing_support::ExpectNear(walker->waypointPosition, leg);
  // It walks on to where the chase ended, and from there on along its leg.
  body->transform()->SetPosition({18.0f, 0.0f, -18.0f});
  ASSERT_TRUE(StepUntil(1200, [&] { return !log->Waypoints().empty(); }));
  EXPECT_EQ(log->Waypoints().back().waypointID, 3);
}

TEST_F(CharacterManagerRouteTest, ARouteToThePlayerCompletesWithWaypointZero) {
  PlayerManager* body = Player({-8.0f, 0.0f, 0.0f});
  CharacterManager* guide =
      Walker(1, {6.0f, 0.0f, 0.0f}, 7, [](CharacterManager& g) { g.baseAnimation = "Sad Idle"; });
  StartGame();
  // With type 2 the fourth argument names a character and not a waypoint, and 0 means the player.
  // The arrival event repeats that 0 as its waypointID.
  FriendlyRoute(2, "[7]", 2, 0, 0);
  SendFriendlyRoute(2);
  EXPECT_EQ(guide->actionType, "moveToCharacter");
  ASSERT_TRUE(StepUntil(900, [&] { return !log->Waypoints().empty(); }));
  const WaypointEvent reached = log->Waypoints().front();
  EXPECT_EQ(reached.waypointID, 0);
  EXPECT_EQ(reached.characterID, 37);
  EXPECT_EQ(reached.friendlyRouteID, 2);
  EXPECT_EQ(guide->actionType, "idle");
  EXPECT_LE(Flat(guide->transform()->position(), body->transform()->position()), 1.0f);
  // On arrival it returns to its own base animation, not to the plain "Idle".
  EXPECT_EQ(guide->animator->CurrentStateName(0), "Sad Idle");
}

TEST_F(CharacterManagerRouteTest, AFollowerFollowsAMovingCharacterAndWaitsForAMissingOne) {
  FarPlayer();
  CharacterManager* leader = Walker(1, {-8.0f, 0.0f, 0.0f}, 5);
  CharacterManager* follower = Walker(1, {8.0f, 0.0f, 0.0f}, 7);
  CharacterManager* lost = Walker(1, {8.0f, 0.0f, 8.0f}, 9);
  StartGame();
  FriendlyRoute(3, "[7]", 2, 5, 0);
  // Nobody has id 77. The follower keeps the action "moveToCharacter" and stands where it is, with
  // no error and no arrival.
  FriendlyRoute(4, "[9]", 2, 77, 0);
  SendFriendlyRoute(3);
  SendFriendlyRoute(4);
  Wait(1.0f);
  // The leader moves after the follower has set out, so arriving at the new place proves that the
  // destination is refreshed on the way.
  leader->transform()->SetPosition({-8.0f, 0.0f, -8.0f});
  ASSERT_TRUE(StepUntil(900, [&] { return !log->Waypoints().empty(); }));
  EXPECT_LE(Flat(follower->transform()->position(), {-8.0f, 0.0f, -8.0f}), 1.0f);
  EXPECT_EQ(log->Waypoints().front().friendlyRouteID, 3);
  EXPECT_EQ(lost->actionType, "moveToCharacter");
  EXPECT_LT(Flat(lost->transform()->position(), {8.0f, 0.0f, 8.0f}), 0.01f);
}

TEST_F(CharacterManagerRouteTest, AZoneGuardGoesBackToItsZoneWhenThePlayerEntersOrLeavesIt) {
  FarPlayer();
  CharacterManager* guard = Walker(2, {0.0f, 0.0f, 0.0f}, 7, [](CharacterManager& g) {
    g.permanentPatrolZoneID = 4;
    g.actionType = "idle";
  });
  CharacterManager* friendly = Walker(1, {3.0f, 0.0f, 0.0f}, 8, [](CharacterManager& g) {
    g.permanentPatrolZoneID = 4;
    g.actionType = "idle";
  });
  StartGame();
  struct Case {
    const char* name;
    WaypointEvent ev;
    bool sent;
  } cases[] = {
      {"a character's arrival", {WaypointEvent::Status::Reached, 4, 5, 0, 0}, false},
      {"the player elsewhere", {WaypointEvent::Status::Reached, 3, 0, 0, 0}, false},
      {"the player enters", {WaypointEvent::Status::Reached, 4, 0, 0, 0}, true},
      {"the player leaves", {WaypointEvent::Status::Leaved, 4, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    guard->actionType = "idle";
    guard->isPatrolling = false;
    guard->patrolWaypoint = 0;
    // A value no route uses here, so that clearing it to 0 can be told from leaving it alone.
    guard->currentWaypoint = 9;
    WaypointEvent ev = c.ev;
    G::O->EventsServer->Invoke(ev);
    EXPECT_EQ(guard->actionType, c.sent ? "moveToWaypoint" : "idle");
    EXPECT_EQ(guard->isPatrolling, c.sent);
    EXPECT_EQ(guard->patrolWaypoint, c.sent ? 4 : 0);
    EXPECT_EQ(guard->currentWaypoint, c.sent ? 0 : 9);
    EXPECT_EQ(friendly->actionType, "idle") << "the player's side guards no zone";
  }
}

// The route is handed over directly, without an event, a list or a stored row, so the characterID
// of 0 plays no part. Finish zone 3 fills both waypoint fields, and routeType 2 does not turn the
// walk into following a character.
TEST_F(CharacterManagerRouteTest, ACreatedCharacterTakesItsRouteFromTheLevelController) {
  FarPlayer();
  CharacterManager* walker = Walker(2, {6.0f, 0.0f, 0.0f}, 0);
  EventData route;
  route.generation_type = 2;
  route.routeID = 5;
  route.routeType = 2;
  route.finish_zone_type = 1;
  route.finish_zone = 3;
  route.speed = 2.5f;
  route.is_waiting = 1;
  route.patrolCircle = "circle";
  route.animation = "Sad Idle";
  walker->SetEvent(route);
  EXPECT_EQ(walker->actionType, "moveToWaypoint");
  EXPECT_EQ(walker->currentWaypoint, 3);
  EXPECT_EQ(walker->lastWaypointID, 3);
  EXPECT_EQ(walker->routeID, 5);
  EXPECT_EQ(walker->patrolCircle, "circle");
  EXPECT_TRUE(walker->isWaitingForPlayer);
  EXPECT_FLOAT_EQ(walker->agent->speed(), 2.5f);
  // The fields are set within the call, but the animation shows only after a frame.
  Step(1);
  EXPECT_EQ(walker->animator->CurrentStateName(0), "Sad Idle");
}

}  // namespace
