// The router's game-over seam: the player's death opens the game-over window.
#include <gtest/gtest.h>

#include "game/windows/WindowProcessor.h"
#include "support/PlayerDataWorld.h"

namespace {

class WindowProcessorGameOverTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    StartPlayer();
    windows = world.CreateObject("Windows");
    processor = windows->AddComponent<WindowProcessor>();
    engine::GameObject* gameOver = world.CreateObject("GameOverWindow", windows);
    gameOver->SetActive(false);
    processor->gameoverWindow = gameOver;
    world.Frames(1);
    recorder->Clear();
  }
  void Die() { G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::Died}); }

  engine::GameObject* windows = nullptr;
  WindowProcessor* processor = nullptr;
};

TEST_F(WindowProcessorGameOverTest, ADeathStopsTheFiringCountsItAndOpensTheWindow) {
  EXPECT_FALSE(processor->CheckOpened());
  Die();
  EXPECT_EQ(recorder->Count("AttackUp"), 1);
  EXPECT_EQ(player->deathCounter, 1);
  EXPECT_TRUE(processor->CheckOpened());
  EXPECT_TRUE(processor->gameoverWindow->activeSelf());
  EXPECT_TRUE(Logged("showGameOverWindow : 1"));
  EXPECT_FALSE(Logged("interstitial"));
  // Blows that still land on the dead body take nothing while it is open.
  const float health = player->health;
  player->changeHealth(-10);
  EXPECT_FLOAT_EQ(player->health, health);
  Die();
  EXPECT_EQ(player->deathCounter, 2);
  EXPECT_TRUE(Logged("showGameOverWindow : 2"));
  EXPECT_TRUE(Logged("an interstitial advert would be asked for"));
}

TEST_F(WindowProcessorGameOverTest, OtherHappeningsOfThePlayerOpenNothing) {
  for (HeroEvent::Status status :
       {HeroEvent::Status::Ready, HeroEvent::Status::RaidEnded, HeroEvent::Status::GetItem}) {
    HeroEvent ev{.status = status};
    G::O->EventsServer->Invoke(ev);
  }
  EXPECT_EQ(recorder->Count("AttackUp"), 0);
  EXPECT_EQ(player->deathCounter, 0);
  EXPECT_FALSE(processor->CheckOpened());
}

}  // namespace
