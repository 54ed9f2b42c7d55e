/*
 * Checks Advertising through its headless SDK, which lists the calls that reach it and lets a test
 * choose how loads and rewarded adverts turn out. Calls have an order: disable networks,
 * initialise once with a key and a mask of advert kinds, load, then show. A call outside that
 * order returns false and leaves no entry in the list.
 */
#include <gtest/gtest.h>

#include "engine/platform/Advertising.h"

namespace engine {
namespace {

// AdKind values are masks that combine with a bitwise or. The 3 in the expected "initialise 3"
// entries is the interstitial kind alone.
constexpr int kInterstitialOnly = static_cast<int>(AdKind::Interstitial);
constexpr int kBoth = static_cast<int>(AdKind::Interstitial) | static_cast<int>(AdKind::Rewarded);

TEST(AdvertisingTest, SetUpCallsReachTheSdkInOrderWithoutTheKeyInTheLog) {
  Advertising ads;
  EXPECT_TRUE(ads.DisableNetwork("my_target"));
  EXPECT_TRUE(ads.DisableNetwork("mobvista"));
  EXPECT_TRUE(ads.Initialise("key-from-settings", kInterstitialOnly, true));
  ads.SetTesting(false);
  auto* sdk = ads.headless();
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"disable my_target", "disable mobvista",
                                                    "initialise 3 consent", "testing off"}));
  // The key is read separately, since the list of calls does not contain it.
  EXPECT_EQ(sdk->appKey(), "key-from-settings");
  EXPECT_TRUE(sdk->consent());
}

TEST(AdvertisingTest, RefusedCallsChangeNothing) {
  Advertising ads;
  EXPECT_FALSE(ads.LoadInterstitial());
  EXPECT_FALSE(ads.ShowInterstitial());
  // An empty key is refused without using up the one initialisation, so the next call can still
  // succeed.
  EXPECT_FALSE(ads.Initialise("", kBoth, true));
  EXPECT_FALSE(ads.initialised());
  EXPECT_TRUE(ads.Initialise("k", kInterstitialOnly, false));
  EXPECT_FALSE(ads.Initialise("other", kBoth, true));
  EXPECT_FALSE(ads.DisableNetwork("late"));
  EXPECT_FALSE(ads.LoadRewarded());  // not in the mask
  EXPECT_EQ(ads.headless()->calls(), (std::vector<std::string>{"initialise 3 no-consent"}));
  EXPECT_EQ(ads.headless()->appKey(), "k");
}

TEST(AdvertisingTest, AdvertsShowOnceLoadedAndOnlyOncePerLoad) {
  Advertising ads;
  ASSERT_TRUE(ads.Initialise("k", kBoth, true));
  EXPECT_FALSE(ads.ShowInterstitial());
  ASSERT_TRUE(ads.LoadInterstitial());
  EXPECT_TRUE(ads.IsInterstitialLoaded());
  int closed = 0;
  EXPECT_TRUE(ads.ShowInterstitial([&] { ++closed; }));
  // The first show used up the load, so this one is refused and its callback never runs; closed
  // stays at 1.
  EXPECT_FALSE(ads.ShowInterstitial([&] { ++closed; }));
  EXPECT_EQ(closed, 1);

  std::vector<bool> rewards;
  ads.LoadRewarded();
  EXPECT_TRUE(ads.ShowRewarded([&](bool r) { rewards.push_back(r); }));
  // The advert still shows, but its callback now receives false, meaning no reward.
  ads.headless()->SetWatchesToEnd(false);
  ads.LoadRewarded();
  EXPECT_TRUE(ads.ShowRewarded([&](bool r) { rewards.push_back(r); }));
  EXPECT_EQ(rewards, (std::vector<bool>{true, false}));

  ads.headless()->SetLoadsSucceed(false);
  // True means only that the request was accepted. Whether an advert arrived is what
  // IsRewardedLoaded tells.
  EXPECT_TRUE(ads.LoadRewarded());
  EXPECT_FALSE(ads.IsRewardedLoaded());
  EXPECT_FALSE(ads.ShowRewarded());
}

}  // namespace
}  // namespace engine
