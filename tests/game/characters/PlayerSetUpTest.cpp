/*
 * Checks the body's start in two stages, before and after its first second. Until then it counts
 * timers, measures distance and watches for death, but has no controller and hears no button.
 * After that it binds the controller, raises Ready and only then begins to listen for events.
 * Later tests cover what the finished set-up leaves behind, namely the birds of the landing spots
 * and the health bar.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/flocking/LandingSpotController.h"
#include "game/events/EventHost.h"
#include "game/events/GameOverEvent.h"
#include "game/events/LevelUpEvent.h"
#include "support/PlayerTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using body_test::PlayerWorld;

class PlayerSetUpTest : public PlayerWorld {
 protected:
  template <class E>
  std::size_t Listeners() {
    // The listeners of one event type sit in an EventHost component on the server's object. The
    // host is used at once, so it must already exist for E.
    return G::O->EventsServer->gameObject()->GetComponent<EventHost<E>>()->listeners.size();
  }
  // The listener counts of the five events the set-up listens to, in its order.
  std::vector<std::size_t> Counts() {
    return {Listeners<DressingEvent>(), Listeners<SearchCorpseEvent>(), Listeners<GameOverEvent>(),
            Listeners<LevelUpEvent>(), Listeners<UpdateStatusEvent>()};
  }
};

// Notes the listener counts when HeroEvent Ready arrives.
class ReadyProbe : public engine::Behaviour {
 public:
  // Must be set before Ready arrives, because the handler calls it without a check.
  std::function<std::vector<std::size_t>()> count;
  std::vector<std::size_t> atReady;
  void OnHero(HeroEvent& ev) {
    // The counts are taken while the event is being delivered, since by the end of that frame the
    // body may already have added its own listeners.
    if (ev.status == HeroEvent::Status::Ready) atReady = count();
  }
};

TEST_F(PlayerSetUpTest, TheFirstSecondOnlyChecksDeathCountsAndMeasures) {
  CharacterManager* zombie = Enemy({0, 0, 3});
  PlayerManager* player = Player();
  EXPECT_EQ(player->currentWeaponClass, "melee");
  EXPECT_EQ(player->currentWeapon, "hands");
  EXPECT_EQ(player->gameManager.get(), level);
  EXPECT_EQ(player->playerStatusGUI.get(), vitals);
  EXPECT_EQ(player->bulletPrefab, level->templates.bulletPrefab);
  EXPECT_EQ(player->muzzlePrefab, level->templates.muzzlePrefab);
  EXPECT_EQ(player->bulletShellPrefab, level->templates.bulletShellPrefab);
  Press();
  player->rangedAttackTimer = 0.5f;
  world.Frames(10);
  // One jump of two units, which the distance measured below must show even though the set-up is
  // not over.
  player->transform()->SetPosition({2, 0, 0});
  // 28 frames in all, about 0.93 seconds, so the first second is not yet over.
  world.Frames(18);

  EXPECT_FALSE(player->playerController);
  EXPECT_FALSE(player->isFiring);  // nobody listens to the button yet
  EXPECT_FALSE(controller->isSprinting);
  EXPECT_FALSE(controller->isStrafing);
  EXPECT_EQ(State(), "Idle");
  EXPECT_LE(player->rangedAttackTimer, 0.0f);  // counted down, and no further
  // Half a second runs out after about 15 of the 28 frames. A timer that kept falling would be
  // near -0.43, while stopping at the first value not above zero leaves it at most one frame
  // below.
  EXPECT_GT(player->rangedAttackTimer, -0.04f);
  EXPECT_NEAR(player->distanceTravelled, 2.0f, 1e-4f);
  EXPECT_EQ(events->Count(HeroEvent::Status::Ready), 0);
  EXPECT_FALSE(level->isGameStarted);
  EXPECT_FALSE(zombie->isGameStarted);
}

TEST_F(PlayerSetUpTest, ASecondInTheBodyBindsItsControllerStartsTheGameAndThenListens) {
  CharacterManager* zombie = Enemy({0, 0, 3});
  auto* probe = world.CreateObject("Probe")->AddComponent<ReadyProbe>();
  probe->count = [this] { return Counts(); };
  G::O->EventsServer->AddListener(probe, &ReadyProbe::OnHero);
  // Taken before the player exists, so whatever else listens is in both counts and only the body's
  // own listeners make the difference.
  const std::vector<std::size_t> before = Counts();
  PlayerManager* player = Player();
  // 29 frames fall just short of a second and 31 go just past it, which fixes the moment of Ready
  // between them.
  world.Frames(29);
  EXPECT_EQ(events->Count(HeroEvent::Status::Ready), 0);
  world.Frames(2);

  EXPECT_EQ(events->Count(HeroEvent::Status::Ready), 1);
  EXPECT_TRUE(level->isGameStarted);
  EXPECT_TRUE(zombie->isGameStarted);
  EXPECT_EQ(player->player.get(), player->gameObject());
  EXPECT_EQ(player->playerController.get(), controller);
  EXPECT_EQ(player->leftHandCollider.get(), world.FindWithTag("PlayerPunchCollider"));
  // The game starts before the body listens, and then it listens to each event once.
  EXPECT_EQ(probe->atReady, before);
  std::vector<std::size_t> after = before;
  for (std::size_t& count : after) ++count;
  EXPECT_EQ(Counts(), after);

  // Level 1 gives speed 3 and sprint 5.
  EXPECT_FLOAT_EQ(controller->freeWalkSpeed, 1.5f);
  EXPECT_FLOAT_EQ(controller->freeRunSpeed, 3.0f);
  EXPECT_FLOAT_EQ(controller->freeSprintSpeed, 5.0f);
  EXPECT_FLOAT_EQ(controller->sprintModifier, 2.0f);
  // The body keeps its own copy of the walk and run speeds beside those in the controller.
  EXPECT_FLOAT_EQ(player->playerDefaultFreeWalkSpeed, 1.5f);
  EXPECT_FLOAT_EQ(player->playerDefaultFreeRunSpeed, 3.0f);
  EXPECT_FALSE(controller->lockMovement);
  EXPECT_TRUE(controller->enabled());

  // A restart listener is in its place and does nothing yet.
  Raise(GameOverEvent{.status = GameOverEvent::Status::Restart});
  EXPECT_TRUE(player->isActive);
}

TEST_F(PlayerSetUpTest, TheBirdsOfTheLandingSpotsAreHandedToTheBody) {
  engine::GameObject* spots = world.CreateObject("Landing Spots");
  // Twenty units from the body's start, too far to scare the birds, so the later take-off is due
  // to the move to within two units.
  spots->transform()->SetPosition({0, 0, 20});
  world.CreateObject("Spot", spots);
  auto* landing = spots->AddComponent<engine::LandingSpotController>();
  PlayerManager* player = ReadyPlayer();
  auto* scare = player->GetComponent<engine::FlockScare>();
  ASSERT_EQ(scare->landingSpotControllers().size(), 1u);
  EXPECT_EQ(scare->landingSpotControllers().front().get(), landing);

  world.Frames(2);
  EXPECT_EQ(landing->takeOffCount(), 0u);
  player->transform()->SetPosition({0, 0, 18});
  world.Frames(2);
  EXPECT_EQ(landing->takeOffCount(), 1u);
}

TEST_F(PlayerSetUpTest, WithoutLandingSpotsTheBirdsAreLeftAlone) {
  PlayerManager* player = ReadyPlayer();
  EXPECT_TRUE(player->GetComponent<engine::FlockScare>()->landingSpotControllers().empty());
}

TEST_F(PlayerSetUpTest, TheHealthBarShowsThePercentOfFullHealthAndFindsAPanelItLacked) {
  PlayerManager* player = ReadyPlayer();
  player->hp = 25;
  player->dictHP = 50;
  player->UpdateBarHP();
  player->hp = -10;
  player->UpdateBarHP();
  // 25 of 50 gives 50 percent, and hp below zero is drawn as 0 rather than as a negative bar.
  EXPECT_EQ(vitals->shown, (std::vector<float>{50.0f, 0.0f}));

  player->playerStatusGUI = nullptr;
  player->UpdateBarHP();  // finds the panel, draws nothing this time
  EXPECT_EQ(player->playerStatusGUI.get(), vitals);
  // The call that finds the panel adds no value, so a caller must update once more to see the bar
  // drawn.
  EXPECT_EQ(vitals->shown.size(), 2u);
}

}  // namespace
