// The router's one listener of the player's happenings: a death stops the
// firing, counts itself and opens the game-over window, asking the ad agent
// for an interstitial on every second death; a level gained opens the
// level-up window; other happenings open nothing.
#include <gtest/gtest.h>

#include "game/hud/PromovaAgent.h"
#include "game/windows/WindowProcessor.h"
#include "support/PlayerDataWorld.h"

namespace {

// Notes, at each "AttackUp", whether the game-over window was already on.
class FiringProbe : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> window;
  std::vector<bool> windowOnAtStop;
  void OnStatus(UpdateStatusEvent& ev) {
    if (ev.type == "AttackUp") windowOnAtStop.push_back(window->activeSelf());
  }
};

class WindowProcessorGameOverTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    StartPlayer();
    agent = world.CreateObject("PromovaAgent")->AddComponent<PromovaAgent>();
    G::O->PromovaAgent = agent;
    windows = world.CreateObject("Windows");
    processor = windows->AddComponent<WindowProcessor>();
    for (auto* field : {&processor->gameoverWindow, &processor->levelUpWindow}) {
      engine::GameObject* window = world.CreateObject("Window", windows);
      window->SetActive(false);
      *field = window;
    }
    probe = world.CreateObject("FiringProbe")->AddComponent<FiringProbe>();
    probe->window = processor->gameoverWindow;
    G::O->EventsServer->AddListener(probe, &FiringProbe::OnStatus);
    world.Frames(1);
    recorder->Clear();
  }
  void Raise(HeroEvent::Status status) { G::O->EventsServer->Invoke(HeroEvent{.status = status}); }

  PromovaAgent* agent = nullptr;
  engine::GameObject* windows = nullptr;
  WindowProcessor* processor = nullptr;
  FiringProbe* probe = nullptr;
};

TEST_F(WindowProcessorGameOverTest, EverySecondDeathAsksForAnInterstitial) {
  const struct {
    int death;
    int requests;
  } deaths[] = {{1, 0}, {2, 1}, {3, 1}};
  for (const auto& d : deaths) {
    SCOPED_TRACE(d.death);
    processor->gameoverWindow->SetActive(false);
    Raise(HeroEvent::Status::Died);
    EXPECT_EQ(player->deathCounter, d.death);
    EXPECT_EQ(agent->interstitialRequests, d.requests);
    EXPECT_TRUE(Logged("showGameOverWindow : " + std::to_string(d.death)));
    EXPECT_TRUE(processor->gameoverWindow->activeSelf());
    EXPECT_TRUE(processor->CheckOpened());
  }
  // The firing stops before the window is on, once per death.
  EXPECT_EQ(probe->windowOnAtStop, (std::vector<bool>{false, false, false}));
  // Blows that still land on the dead body take nothing while it is open.
  const float health = player->health;
  player->changeHealth(-10);
  EXPECT_FLOAT_EQ(player->health, health);
}

TEST_F(WindowProcessorGameOverTest, ALevelGainedOpensTheLevelUpWindow) {
  Raise(HeroEvent::Status::GetLevel);
  EXPECT_TRUE(processor->levelUpWindow->activeSelf());
  EXPECT_FALSE(processor->gameoverWindow->activeSelf());
  EXPECT_EQ(player->deathCounter, 0);
}

TEST_F(WindowProcessorGameOverTest, OtherHappeningsOfThePlayerOpenNothing) {
  for (HeroEvent::Status status :
       {HeroEvent::Status::Ready, HeroEvent::Status::RaidEnded, HeroEvent::Status::GetItem,
        HeroEvent::Status::Killer, HeroEvent::Status::GetMoney}) {
    SCOPED_TRACE(EnumText(status));
    Raise(status);
  }
  EXPECT_EQ(recorder->Count("AttackUp"), 0);
  EXPECT_EQ(player->deathCounter, 0);
  EXPECT_FALSE(processor->CheckOpened());
}

}  // namespace
