// The special offer window as the level scenes build it under "Windows":
// the router fills it, its prices and time left read the same on every
// device, and its buy button closes it with one SpecialOfferEvent.

#include "content/scenes/RewardWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <locale>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/events/SpecialOfferEvent.h"
#include "game/windows/SpecialWindowController.h"
#include "game/windows/WindowProcessor.h"
#include "support/InterfaceTestScene.h"
#include "support/PlayerDataWorld.h"

namespace {

using namespace std::chrono_literals;

constexpr float kFrame = 1.0f / 60.0f;
// Used both to build the canvas and to turn taps into screen positions, so the two must agree.
constexpr engine::Vector2 kCanvas{2000.0f, 1200.0f};

// Notes each offer bought, with the time it came and whether the window was off.
class OfferProbe : public engine::Behaviour {
 public:
  // Filled in by the fixture before any offer can be bought, since the handler reads it without a
  // check.
  engine::Ref<engine::GameObject> window;
  std::vector<std::string> bought;
  // Writes for example "7 at 1.250000", with " on" at the end if the window was still showing.
  void OnOffer(SpecialOfferEvent& ev) {
    bought.push_back(std::to_string(ev.Id) + " at " + std::to_string(world().time().time()) +
                     (window->activeSelf() ? " on" : ""));
  }
};

// A number format with a decimal comma and dots between thousands.
struct CommaNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits: with this format a stream would write 1234.5 as "1.234,5".
  std::string do_grouping() const override { return "\3"; }
};

// Builds the reward windows under a router as a level does, with two known items and a listener
// for the offers bought.
class SpecialWindowTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    Text("buy", "Buy");
    Text("currency", "USD");
    for (int i = 1; i <= 8; ++i)
      Text("spec_title" + std::to_string(i), "title " + std::to_string(i));
    // The sprites are registered under the path the item's picture is loaded from; without them
    // the slots would stay empty.
    for (const char* pic : {"canned_food", "bandage"})
      world.resources().Register("Equipment/" + std::string(pic),
                                 engine::Sprite::Create("Equipment/" + std::string(pic), 8, 8));
    Item(4, "canned_food", 0);
    Item(5, "bandage", 0);
    engine::GameObject* windows = interface_test::MakeCanvas(world, "Windows", kCanvas);
    router = windows->AddComponent<WindowProcessor>();
    // Fills the router's `specialWindow`, so it has to run before the controller is taken from it
    // below.
    BuildRewardWindows(*router);
    StartPlayer();
    offer = router->specialWindow->GetComponent<SpecialWindowController>();
    probe = world.CreateObject("OfferProbe")->AddComponent<OfferProbe>();
    probe->window = router->specialWindow;
    G::O->EventsServer->AddListener(probe, &OfferProbe::OnOffer);
  }

  void Show() {
    // Items 4 and 5 are known and 999 is not, which leaves the third slot without a picture. The
    // offer's ID is 7.
    router->ShowSpecialWindow(4, 5, 999, 5h + 7min + 59s, 4.5, 1.99, 7);
    world.Run(1, kFrame);
  }
  void Tap(engine::Vector2 at) { interface_test::TapFromCentre(world, kCanvas, at, kFrame); }
  void Wait(float seconds) { world.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  std::string TextOf(const char* part) {
    return offer->GetChild<engine::TextGraphic>(part)->text();
  }
  // Returns "none" for an empty slot, so a test can compare it like any name.
  std::string SpriteOf(const char* part) {
    const auto& sprite = offer->GetChild<engine::Image>(part)->sprite();
    return sprite ? sprite->name() : "none";
  }

  WindowProcessor* router = nullptr;
  SpecialWindowController* offer = nullptr;
  OfferProbe* probe = nullptr;
};

TEST_F(SpecialWindowTest, PricesHaveTwoDecimalsAPointAndNoGroupingOnEveryDevice) {
  // The new locale owns the facet and deletes it. The former global locale is kept so that it can
  // be put back.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
  struct Case {
    double price;
    const char* text;
  };
  // Halves round away from zero as written in decimal: 1.005 is stored slightly below that value,
  // and plain two-place printing would give "1.00". A small negative such as -0.001 must lose its
  // minus sign.
  for (const Case& c :
       {Case{4.5, "4.50"}, Case{1.99, "1.99"}, Case{1234.5, "1234.50"}, Case{1.005, "1.01"},
        Case{0.994, "0.99"}, Case{9.995, "10.00"}, Case{0.0, "0.00"}, Case{-2.345, "-2.35"},
        Case{-0.001, "0.00"}, Case{1e6, "1000000.00"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SpecialWindowController::PriceText(c.price), c.text);
  }
  // Called while the comma format is still in force, so the labels are made under it as well.
  Show();
  // The global locale belongs to the whole process and would otherwise reach the tests that
  // follow.
  std::locale::global(before);
  EXPECT_EQ(TextOf("SpecTitle5"), "4.50 USD");
  EXPECT_EQ(TextOf("SpecTitle6"), "1.99 USD");
}

TEST_F(SpecialWindowTest, TheTimeLeftShowsHoursAndMinutesWithinADay) {
  struct Case {
    std::chrono::seconds left;
    const char* text;
  };
  // Seconds are dropped and not rounded, so 59 s reads "0h 0m". Time already past shows as zero,
  // and a day or more stops at "23h 59m".
  for (const Case& c : {Case{5h + 7min + 59s, "5h 7m"}, Case{23h, "23h 0m"}, Case{59s, "0h 0m"},
                        Case{-(3h + 5min), "0h 0m"}, Case{25h, "23h 59m"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SpecialWindowController::TimeLeftText(c.left), c.text);
  }
}

TEST_F(SpecialWindowTest, TheRouterShowsTheItemsPricesAndTimeLeft) {
  Show();
  EXPECT_TRUE(router->specialWindow->activeSelf());
  EXPECT_TRUE(router->CheckOpened());
  EXPECT_EQ(SpriteOf("Slot1Item"), "Equipment/canned_food");
  EXPECT_EQ(SpriteOf("Slot2Item"), "Equipment/bandage");
  EXPECT_EQ(SpriteOf("Slot3Item"), "none");
  EXPECT_EQ(TextOf("SpecTitle5"), "4.50 USD");
  EXPECT_EQ(TextOf("SpecTitle6"), "1.99 USD");
  EXPECT_EQ(TextOf("SpecTitle8"), "5h 7m");
  EXPECT_EQ(TextOf("SpecTitle1"), "title 1");
  EXPECT_EQ(TextOf("SpecTitle7"), "title 7");
  EXPECT_EQ(TextOf("BuyButtonText"), "Buy");
  EXPECT_EQ(offer->_specOfferId, 7);
}

TEST_F(SpecialWindowTest, TwoBuyPressesGiveOneEventHalfASecondAfterTheFirst) {
  Show();
  const float pressed = world.time().time();
  Tap(RewardWindowButtons::kBuy);
  Wait(0.2f);
  // Falls inside the half second that the first press started, so it must neither add an event nor
  // restart the delay.
  Tap(RewardWindowButtons::kBuy);
  EXPECT_TRUE(probe->bought.empty());
  Wait(0.4f);
  ASSERT_EQ(probe->bought.size(), 1u);
  EXPECT_EQ(probe->bought[0].rfind("7 at ", 0), 0u);
  // Skips the five characters of "7 at ". The time may lie from about 0.48 to 0.55 s after the
  // first press; a delay restarted by the second press would end near 0.7 s.
  EXPECT_NEAR(std::stof(probe->bought[0].substr(5)) - pressed, 0.5f + kFrame, 2 * kFrame);
  EXPECT_EQ(probe->bought[0].find(" on"), std::string::npos) << "the window was off by then";
  EXPECT_FALSE(router->specialWindow->activeSelf());
  EXPECT_FALSE(router->CheckOpened());
  EXPECT_TRUE(offer->isActive);
  // Long enough for a late event from the second press to show itself.
  Wait(1.0f);
  EXPECT_EQ(probe->bought.size(), 1u);
}

TEST_F(SpecialWindowTest, CloseRaisesNothing) {
  Show();
  Tap(RewardWindowButtons::kClose);
  EXPECT_FALSE(router->specialWindow->activeSelf());
  // Twice the delay of a purchase, so an event still on its way would have arrived.
  Wait(1.0f);
  EXPECT_TRUE(probe->bought.empty());
  // Shown again, it buys as before.
  Show();
  Tap(RewardWindowButtons::kBuy);
  Wait(0.6f);
  EXPECT_EQ(probe->bought.size(), 1u);
}

}  // namespace
