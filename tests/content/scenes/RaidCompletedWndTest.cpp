// The raid results window made from its shipped template, as the popup queue
// makes it: opened with the raid's totals before its first frame, under
// "GUI Layer". It credits the prizes at once, counts the totals up, bounces
// the earned stars one by one, reveals the prizes and closes on a tap on them.

#include "game/windows/RaidCompletedWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/MetaWindowTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/ui/TextGraphic.h"
#include "game/events/HeroEvent.h"
#include "game/ui/ClickHandler.h"
#include "game/windows/RaidStar.h"
#include "support/InterfaceTestScene.h"
#include "support/PlayerDataWorld.h"

namespace {

// Plays the raid results window at 60 frames a second, from its template to its closing. Open
// makes the window and hands it the raid's totals, but nothing moves until a test runs frames: the
// first one rates the raid and credits the prizes, the later ones play the opening, the count-up,
// the stars and the reveal. The fixture counts the open and close events, and its helpers read the
// child objects, so what is shown can be compared with what was credited.
constexpr float kFrame = 1.0f / 60.0f;

// Works with one window at a time: a test that opens several destroys each before the next,
// because StarsLit finds the window by its path under the canvas.
class RaidCompletedWndTest : public player_test::PlayerDataWorld {
 protected:
  // The base SetUp must come first, since the world and the player data used here come from it;
  // the templates must be registered before Open can load one.
  void SetUp() override {
    PlayerDataWorld::SetUp();
    RegisterMetaWindowTemplates(world);
    gui = interface_test::MakeCanvas(world, "GUI Layer", {2000.0f, 1200.0f});
    SetVariable("wood_rubles", 10);
    StartPlayer();
  }

  // Makes and opens the window as the popup queue does; its first frame has not come.
  RaidCompletedWnd& Open(int seconds, int xp, int money, int kills = 4, int hp = 30) {
    auto made = world.resources().LoadTemplate(MetaWindowTemplates::kRaidResults);
    window = world.Instantiate(*made, gui)->GetComponent<RaidCompletedWnd>();
    // Both listeners are added before Open is called, so no event can be missed.
    window->eventOpen.Add([this](Window*) { ++opened; });
    window->eventClose.Add([this](Window*) { ++closed; });
    window->Open(HeroEvent{.status = HeroEvent::Status::RaidEnded,
                           .money = money,
                           .exp = xp,
                           .raidTime = seconds,
                           .killedEnemies = kills,
                           .wastedHP = hp});
    return *window;
  }

  std::string Text(const std::string& part) {
    return window->GetChild(part)->GetComponent<engine::TextGraphic>()->text();
  }
  // Both premium blocks have a child of this name, so the search starts from the block and not
  // from the window. The spelling has to match the template's.
  std::string PremiumText(const char* block) {
    return window->GetChild(block)
        ->transform()
        ->Find("MonyePrizeValue")
        ->gameObject()
        ->GetComponent<engine::TextGraphic>()
        ->text();
  }
  // A star that is missing counts as unlit, so this also works after a test has removed one.
  int StarsLit() {
    int lit = 0;
    for (int i = 1; i <= 5; ++i) {
      engine::Transform* star = gui->transform()->Find("RaidCompletedWnd(Clone)/Content/Star" +
                                                       std::to_string(i) + "/GoldStar");
      lit += star && star->gameObject()->activeSelf() ? 1 : 0;
    }
    return lit;
  }
  bool Revealed() { return !window->GetChild<ClickHandler>("PrizesSection")->disableHandler; }
  float Scale(const char* part) { return window->GetChild(part)->transform()->localScale().x; }
  // premium_end is compared with this clock, not with the game time that UntilRevealed measures.
  double Now() { return static_cast<double>(world.clock().now()); }

  // Rounds to the nearest whole frame: 0.75 s is 45 frames, while plain truncation could give 44
  // if the division fell just short.
  void Wait(float seconds) { world.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  // Plays on until the prizes take taps; the seconds it took.
  float UntilRevealed() {
    // Gives up after 1200 frames, or 20 seconds, and then returns about that time, which is far
    // outside what the callers expect.
    const double began = world.time().timeAsDouble();
    world.RunUntil(
        1200, [this] { return Revealed(); }, kFrame);
    return static_cast<float>(world.time().timeAsDouble() - began);
  }
  // The press and the release each get a frame of their own, so that the interface sees both.
  void TapPrizes() {
    const engine::Vector3 p = window->GetChild("PrizesSection")->transform()->position();
    interface_test::Script(world).Press({p.x, p.y});
    world.Run(1, kFrame);
    interface_test::Script(world).Release();
    world.Run(1, kFrame);
  }

  engine::GameObject* gui = nullptr;
  RaidCompletedWnd* window = nullptr;
  int opened = 0;
  int closed = 0;
};

TEST_F(RaidCompletedWndTest, TheStarsFollowTheTotalsAndThePrizesAreCreditedAtTheFirstFrame) {
  struct Case {
    int seconds, xp, money, stars;
  };
  // In the first four cases the total per second is 1.1, 0.55, about 0.23 and 0.1, and the stars
  // fall with it from 5 to 0.
  const Case cases[] = {
      {100, 60, 50, 5},
      {200, 60, 50, 4},
      {300, 40, 30, 1},
      {1000, 50, 50, 0},
      // A raid of no time: no division; five stars when it brought anything.
      {0, 60, 50, 5},
      {0, 0, 0, 0},
      {-20, 10, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s, total " + std::to_string(c.xp + c.money));
    // Below the level's 100 whatever the raid brings.
    player->exp = 0;
    const int exp = player->exp;
    const double money = Variable("wood_rubles");
    Open(c.seconds, c.xp, c.money);
    EXPECT_EQ(Scale("XPPrize"), 1.0f);  // nothing has run yet
    world.Run(1, kFrame);
    EXPECT_EQ(window->starsNum, c.stars);
    EXPECT_FALSE(window->isPremiumActive);
    EXPECT_EQ(player->exp, exp + c.xp);
    EXPECT_EQ(Variable("wood_rubles"), money + c.money);
    // The prizes are credited and their texts filled already, but they stay hidden at scale zero
    // until the reveal.
    for (const char* prize : {"XPPrize", "MoneyPrize", "PremMoneyPrize"})
      EXPECT_EQ(Scale(prize), 0.0f) << prize;
    EXPECT_FALSE(window->GetChild("Plus")->activeSelf());
    EXPECT_EQ(Text("XPPrizeValue"), std::to_string(c.xp));
    EXPECT_EQ(Text("MoneyPrizeValue"), std::to_string(c.money));

    const float took = UntilRevealed();
    EXPECT_EQ(StarsLit(), c.stars);
    // The opening (0.5 s), the count-up (1.5 s), a bounce per star and the prizes' growth.
    const float expected = 0.5f + 1.5f + MetaWindowTemplates::kStarBounceTime * c.stars + 0.3f;
    // The slack grows with the stars, as each bounce can end a little late: 0.15 s with none, 0.4
    // s with five.
    EXPECT_NEAR(took, expected, 0.15f + 0.05f * c.stars);
    EXPECT_TRUE(window->GetChild("Plus")->activeSelf());
    EXPECT_FALSE(window->GetChild("PremMoneyPrize")->activeSelf());
    EXPECT_TRUE(window->GetChild("XPPrize")->GetComponent<engine::Animation>()->isPlaying());
    world.DestroyImmediate(window->gameObject());
  }
  // Destroying a window outright must not count as closing it.
  EXPECT_EQ(closed, 0);
}

TEST_F(RaidCompletedWndTest, TheTotalsCountUpFromZeroAndTheTimeReadsMinutesAndSeconds) {
  Open(605, 10, 20, 12, 47);
  world.Run(1, kFrame);
  // The open event marks the end of the opening; the digits must still be at zero then.
  world.RunUntil(
      120, [this] { return opened == 1; }, kFrame);
  EXPECT_EQ(Text("KillsValueDigits"), "0");
  EXPECT_EQ(Text("TimeValueDigits"), "00:00");
  // Half of the count-up's 1.5 s. Only a value strictly between the ends is asked for, so the
  // curve of the count is left open.
  Wait(0.75f);
  const int halfway = std::stoi(Text("KillsValueDigits"));
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 12);
  // Together with the first wait this makes 1.6 s, just past the end of the count-up.
  Wait(0.85f);
  EXPECT_EQ(Text("KillsValueDigits"), "12");
  EXPECT_EQ(Text("HPValueDigits"), "47");
  EXPECT_EQ(Text("TimeValueDigits"), "10:05");

  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes are not carried into hours, so 3600 s reads 60:00; 605 s is 10 * 60 + 5. A negative
  // time reads as zero.
  for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{75, "01:15"}, Case{605, "10:05"},
                        Case{3600, "60:00"}, Case{-30, "00:00"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(RaidCompletedWnd::TimeText(c.seconds), c.text);
  }
}

TEST_F(RaidCompletedWndTest, TheStarsLightOneAfterAnother) {
  Open(100, 30, 30);  // 3 stars
  world.Run(1, kFrame);
  ASSERT_EQ(window->starsNum, 4);
  std::vector<int> seen;
  // The check runs on every frame and notes the count only when it changes, so two stars lit in
  // the same frame would leave a gap in the list.
  world.RunUntil(
      1200,
      [&] {
        if (seen.empty() || seen.back() != StarsLit()) seen.push_back(StarsLit());
        return Revealed();
      },
      kFrame);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(
      window->GetChild("Star5")->transform()->Find("GoldStar")->gameObject()->activeSelf());
}

TEST_F(RaidCompletedWndTest, PremiumCreditsTwiceWhileTheTextsShowTheSingleAmounts) {
  struct Case {
    const char* name;
    double endFromNow;
    bool premium;
  };
  // The middle case sets the boundary: an end equal to the present moment already counts as over.
  for (const Case& c : {Case{"running", 3600, true}, Case{"ends this second", 0, false},
                        Case{"over", -10, false}}) {
    SCOPED_TRACE(c.name);
    SetVariable("premium_end", Now() + c.endFromNow);
    player->exp = 0;
    const int exp = player->exp;
    const double money = Variable("wood_rubles");
    Open(100, 20, 15);
    world.Run(1, kFrame);
    // With premium, 20 experience and 15 money are credited as 40 and 30, while the texts go on
    // showing 20 and 15.
    const int factor = c.premium ? 2 : 1;
    EXPECT_EQ(window->isPremiumActive, c.premium);
    EXPECT_EQ(player->exp, exp + factor * 20);
    EXPECT_EQ(Variable("wood_rubles"), money + factor * 15);
    EXPECT_EQ(Text("XPPrizeValue"), "20");
    EXPECT_EQ(Text("MoneyPrizeValue"), "15");
    EXPECT_EQ(PremiumText("PremMoneyPrizeDef"), "15");
    EXPECT_EQ(PremiumText("PremMoneyPrizeActive"), "15");
    UntilRevealed();
    EXPECT_EQ(window->GetChild("PremMoneyPrize")->activeSelf(), c.premium);
    EXPECT_EQ(window->GetChild("PremMoneyPrize")->GetComponent<engine::Animation>()->isPlaying(),
              c.premium);
    world.DestroyImmediate(window->gameObject());
  }
}

TEST_F(RaidCompletedWndTest, APlayerFileWithoutPremiumEndIsNotPremiumAndStillGetsItsPrizes) {
  metrics().sqlite->Execute("DELETE FROM Variables WHERE name = 'premium_end'");
  // Without this the cached table could still answer with the row just deleted from the database.
  metrics().cache.erase("Variables");
  const double money = Variable("wood_rubles");
  Open(100, 20, 15);
  world.Run(1, kFrame);
  EXPECT_FALSE(window->isPremiumActive);
  EXPECT_EQ(Variable("wood_rubles"), money + 15);
}

TEST_F(RaidCompletedWndTest, OnlyATapAfterTheRevealClosesTheWindowAndTwoTapsCloseItOnce) {
  Open(300, 40, 30);
  world.Run(1, kFrame);
  world.RunUntil(
      120, [this] { return opened == 1; }, kFrame);
  TapPrizes();  // during the count-up
  Wait(0.5f);
  EXPECT_EQ(closed, 0);
  UntilRevealed();
  TapPrizes();
  // The window is already closing at this point, and the second tap must not raise the close event
  // again.
  TapPrizes();
  // Taken while the window still exists, so that its destruction can be seen after the wait.
  engine::Ref<RaidCompletedWnd> ref(window);
  EXPECT_FALSE(window->GetChild("XPPrize")->GetComponent<engine::Animation>()->isPlaying());
  Wait(1.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(recorder->Count("RaidEndedClose"), 1);
}

TEST_F(RaidCompletedWndTest, AMissingStarEndsTheChainAndThePrizesStillCome) {
  Open(100, 60, 50);
  // Removed before the first frame, so the window meets the gap when it plays the stars.
  world.DestroyImmediate(window->GetChild("Star3"));
  world.Run(1, kFrame);
  UntilRevealed();
  // The raid earns five stars, but the chain stops at the missing third, so the fourth and fifth
  // stay dark too.
  EXPECT_EQ(StarsLit(), 2);
  EXPECT_TRUE(Logged("no star \"Star3\""));
  // The window must still close in the usual way after the broken chain.
  TapPrizes();
  Wait(1.0f);
  EXPECT_EQ(recorder->Count("RaidEndedClose"), 1);
}

TEST_F(RaidCompletedWndTest, AWindowWithoutItsBodyStillCreditsThePrizes) {
  player->exp = 0;
  const double money = Variable("wood_rubles");
  Open(100, 20, 15);
  world.DestroyImmediate(window->GetChild("Content"));
  world.Run(1, kFrame);
  // The frame does fail on the missing body, exactly once; the checks below show that the
  // crediting does not depend on it.
  EXPECT_EQ(world.TakeCaughtExceptions().size(), 1u);
  EXPECT_EQ(player->exp, 20);
  EXPECT_EQ(Variable("wood_rubles"), money + 15);
}

}  // namespace
