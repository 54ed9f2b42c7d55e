// The ad agent's set-up of the advertising network at its first frame, by the
// player's consent, and the interstitial requests that call no network.

#include "game/hud/PromovaAgent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Advertising.h"
#include "support/PlayerDataWorld.h"

namespace {

using Calls = std::vector<std::string>;

class PromovaAgentTest : public player_test::PlayerDataWorld {
 protected:
  // Sets `consent_granted` (or removes it), makes the agent and runs its first frame.
  PromovaAgent& Start(std::optional<double> consent, const std::string& key = "key-1") {
    if (consent) {
      SetVariable(PromovaAgent::kConsentVariable, *consent);
    } else {
      // Nothing has read the variable yet, so the store holds no copy of it.
      metrics().sqlite->Execute("DELETE FROM Variables WHERE name = 'consent_granted'");
    }
    auto* agent = world.CreateObject("PromovaAgent")->AddComponent<PromovaAgent>();
    agent->androidAppKey = key;
    agent->iOSAppKey = "ios-key";
    world.Frames(1);
    return *agent;
  }
  // A network not yet set up, recording afresh.
  void Fresh() { engine::Advertising::Of(world) = engine::Advertising(); }
  const Calls& NetworkCalls() { return engine::Advertising::Of(world).headless()->calls(); }
};

TEST_F(PromovaAgentTest, TheNetworkStartsWithTheConsentGiven) {
  const struct {
    const char* name;
    std::optional<double> consent;
    const char* logged;
    const char* initialise;
  } cases[] = {
      {"no consent variable", std::nullopt, "hasConsent: False", "initialise 3 no-consent"},
      {"consent 1", 1.0, "hasConsent: True", "initialise 3 consent"},
      {"consent 0", 0.0, "hasConsent: False", "initialise 3 no-consent"},
      {"consent 2", 2.0, "hasConsent: False", "initialise 3 no-consent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    world.log().Clear();
    Start(c.consent);
    EXPECT_EQ(NetworkCalls(),
              (Calls{"disable my_target", "disable mobvista", c.initialise, "testing off"}));
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(engine::Advertising::Of(world).headless()->appKey(), "key-1");
  }
}

TEST_F(PromovaAgentTest, TheTestModeAndAMissingKey) {
  Fresh();
  auto* agent = world.CreateObject("PromovaAgent")->AddComponent<PromovaAgent>();
  agent->androidAppKey = "key-2";
  agent->testingMode = true;
  world.Frames(1);
  EXPECT_EQ(NetworkCalls().back(), "testing on");

  Fresh();
  Start(1.0, "");
  EXPECT_EQ(NetworkCalls(), (Calls{"disable my_target", "disable mobvista"}));
  EXPECT_TRUE(Logged("advertising off: no application key"));
  EXPECT_FALSE(engine::Advertising::Of(world).initialised());
}

TEST_F(PromovaAgentTest, InterstitialsAskedForCallNoNetwork) {
  Fresh();
  auto* agent = world.CreateObject("PromovaAgent")->AddComponent<PromovaAgent>();
  agent->androidAppKey = "key-3";
  agent->ShowInterstitial();  // before the set-up
  EXPECT_TRUE(NetworkCalls().empty());
  world.Frames(1);
  const Calls afterSetUp = NetworkCalls();
  agent->ShowInterstitial();
  EXPECT_EQ(NetworkCalls(), afterSetUp);
  EXPECT_EQ(agent->interstitialRequests, 2);
  EXPECT_TRUE(Logged("ShowInterstitial: request 2, nothing shown"));
}

}  // namespace
