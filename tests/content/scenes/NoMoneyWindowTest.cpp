// The no-money window as its template makes it under "Windows": each opening
// makes its own window, titled by its mode, whose offers' icons of the mode
// shake and whose plus signs and new price pulse once it is open; its close
// button, tapped through the pointer driver, destroys only that window.

#include "game/windows/NoMoneyWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/RouterTemplates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextGraphic.h"
#include "support/InterfaceTestScene.h"
#include "support/PlayerDataWorld.h"

namespace {

// Opens windows through the prompt, waits for each one's open event, and then watches its parts
// over a run of frames to tell moving ones from still ones. Each window is a new child of the
// shared canvas, so several can stand at once, and the tests check that they do not affect each
// other. The templates must be registered before the first prompt.
constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vector2 kCanvas{2732.0f, 2048.0f};

class NoMoneyWindowTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    Text("no_money_title", "Not enough money");
    Text("no_gold_title", "Not enough gold");
    Text("golden_shop_title", "Gold shop");
    Text("most_necessary", "The most necessary");
    RegisterRouterTemplates(world);
    windows = interface_test::MakeCanvas(world, "Windows", kCanvas);
  }

  // Opens a window in `mode` and waits until it says it is open.
  NoMoneyWnd* OpenWindow(int mode) {
    // The new window becomes the last child, so the old count is its index.
    const std::size_t before = windows->childCount();
    NoMoneyPrompt::Show(world, mode);
    EXPECT_EQ(windows->childCount(), before + 1);
    auto* made = windows->GetChild(before)->GetComponent<NoMoneyWnd>();
    bool opened = false;
    // The handler writes to a local variable by reference. It is cleared before the return,
    // because a later call would write to a variable that no longer exists.
    made->eventOpen.Add([&opened](Window*) { opened = true; });
    world.RunUntil(
        60, [&] { return opened; }, kFrame);
    made->eventOpen.Clear();
    return made;
  }
  static std::string TextOf(NoMoneyWnd* window, const std::string& part) {
    return window->GetChild<engine::TextGraphic>(part)->text();
  }
  // Whether the part moves (its world position) or swells (its scale) over a few frames.
  bool Moves(engine::GameObject* part, bool byScale) {
    // Samples once, then compares after each of up to 20 frames and stops at the first change. A
    // part that stands still costs all 20 frames. Position shows a shake, and scale shows a pulse.
    const auto read = [&] {
      return byScale ? part->transform()->localScale() : part->transform()->position();
    };
    const engine::Vector3 first = read();
    for (int i = 0; i < 20; ++i) {
      world.Run(1, kFrame);
      if (read() != first) return true;
    }
    return false;
  }
  void Tap(engine::Vector2 at) { interface_test::TapFromCentre(world, kCanvas, at, kFrame); }

  engine::GameObject* windows = nullptr;
};

TEST_F(NoMoneyWindowTest, TheModeChoosesTheTitleAndTheShakenIcons) {
  // Modes 0 and 4 have no title of their own: the title stays empty and the gold icons shake, as
  // in modes 2 and 3.
  const struct {
    int mode;
    const char* title;
    const char* shaken;
  } cases[] = {
      {1, "Not enough money", "IconMoney"},
      {2, "Not enough gold", "IconGold"},
      {3, "Gold shop", "IconGold"},
      {0, "", "IconGold"},
      {4, "", "IconGold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    NoMoneyWnd* window = OpenWindow(c.mode);
    EXPECT_EQ(window->gameObject()->name(), "NoMoneyWindow(Clone)");
    EXPECT_EQ(window->mode, c.mode);
    EXPECT_EQ(TextOf(window, "Title"), c.title);
    EXPECT_EQ(TextOf(window, "SubTitle"), "The most necessary");
    // By the time the window says it is open, its content must have faded in completely.
    EXPECT_EQ(window->GetMegaChild("Content")->canvasGroup()->alpha(), 1.0f);
    const std::string still = c.shaken == std::string("IconMoney") ? "IconGold" : "IconMoney";
    for (int offer = 1; offer <= NoMoneyWnd::kOffers; ++offer) {
      // The icons have the same names in each offer, so they are looked up inside the offer's own
      // block.
      engine::GameObject* block = window->GetChild("NoMoneyOffer" + std::to_string(offer));
      EXPECT_TRUE(Moves(window->GetChild(c.shaken, block), false)) << offer;
      EXPECT_FALSE(Moves(window->GetChild(still, block), false)) << offer;
    }
    for (const char* pulsing : {"Plus1", "Plus2", "NewPrice"})
      EXPECT_TRUE(Moves(window->GetChild(pulsing), true)) << pulsing;
    // Removed at once, so that the next case does not start with this window still on the canvas.
    world.DestroyImmediate(window->gameObject());
  }
}

TEST_F(NoMoneyWindowTest, UpdateOffersShowsTheModesIcons) {
  // Both windows exist together, which shows that updating one does not give its mode to the
  // other.
  NoMoneyWnd* money = OpenWindow(1);
  NoMoneyWnd* gold = OpenWindow(2);
  money->UpdateOffers();
  gold->UpdateOffers();
  for (int offer = 1; offer <= NoMoneyWnd::kOffers; ++offer) {
    SCOPED_TRACE(offer);
    const std::string block = "NoMoneyOffer" + std::to_string(offer);
    EXPECT_TRUE(money->GetChild("IconMoney", money->GetChild(block))->activeSelf());
    EXPECT_FALSE(money->GetChild("IconGold", money->GetChild(block))->activeSelf());
    EXPECT_TRUE(gold->GetChild("IconGold", gold->GetChild(block))->activeSelf());
    EXPECT_FALSE(gold->GetChild("IconMoney", gold->GetChild(block))->activeSelf());
  }
}

TEST_F(NoMoneyWindowTest, TheCloseButtonDestroysOnlyItsOwnWindow) {
  NoMoneyWnd* first = OpenWindow(1);
  NoMoneyWnd* second = OpenWindow(2);
  // These references turn false once their object is destroyed, which the waits below rely on. The
  // plain window pointers cannot tell, so they are not used after that.
  engine::Ref<engine::GameObject> firstObject = first->gameObject();
  engine::Ref<engine::GameObject> secondObject = second->gameObject();
  int closedFirst = 0;
  int closedSecond = 0;
  first->eventClose.Add([&](Window*) { ++closedFirst; });
  second->eventClose.Add([&](Window*) { ++closedSecond; });
  // The later window lies on top: the tap closes it.
  Tap(RouterTemplates::kNoMoneyClose);
  world.RunUntil(
      60, [&] { return !secondObject; }, kFrame);
  // Two more frames give a wrongly closed first window time to show itself before the counts are
  // read.
  world.Run(2, kFrame);
  EXPECT_EQ(closedSecond, 1);
  EXPECT_EQ(closedFirst, 0);
  EXPECT_FALSE(secondObject);
  ASSERT_TRUE(firstObject);
  EXPECT_TRUE(firstObject->activeInHierarchy());
  // The same point now reaches the first window, because the one above it is gone.
  Tap(RouterTemplates::kNoMoneyClose);
  world.RunUntil(
      60, [&] { return !firstObject; }, kFrame);
  EXPECT_EQ(closedFirst, 1);
}

}  // namespace
