// The leave-base warning on a small window scene: the router on the canvas
// "Windows" opens it for the raid gate's two refusals, and its button either
// sends the player to bed or asks the router for the campfire's shop.

#include "game/windows/LeavingBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/windows/WindowProcessor.h"
#include "support/InterfaceTestScene.h"
#include "support/PlayerDataWorld.h"

namespace {

using interface_test::MakeBox;
using Asked = std::vector<std::pair<int, int>>;

// The window's parts are built by hand and put into its fields; the tests then drive it through
// status events and clickButton, and read the results from the parts, the log, the recorder and
// the router.
class LeavingBaseTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    Text("to_campfire", "To the campfire");
    Text("to_bed", "To bed");
    Text("too_hungry", "You are too hungry");
    Text("too_tired", "You are too tired");

    windows = interface_test::MakeCanvas(world, "Windows", {2000.0f, 1000.0f});
    router = windows->AddComponent<WindowProcessor>();
    engine::GameObject* object =
        MakeBox(world, "LeaveBaseWarningWindow", windows, {0, 0}, {2000.0f, 1000.0f}, false);
    // The object is switched off before the component is added, so the window's first enabling is
    // the one a test causes.
    object->SetActive(false);
    // This transform is kept so that the background test can read and reset its scale. The box has
    // the default size of 100 x 100.
    background = interface_test::RectOf(MakeBox(world, "BackgroundImage", object, {0, 0}));
    window = object->AddComponent<LeavingBase>();
    window->iconFood = engine::Sprite::Create("IconFood", 64, 64);
    window->iconEnergy = engine::Sprite::Create("IconEnergy", 64, 64);
    window->typeIcon = MakeBox(world, "TypeIcon", object, {0, 200});
    window->textObject = Label("Text", object);
    window->buttonObjectFood = MakeBox(world, "FoodButton", object, {-300, -300});
    window->buttonObjectEnergy = MakeBox(world, "EnergyButton", object, {300, -300});
    // Both labels have the same name and differ by their parent, the button each one belongs to.
    window->buttonTextObjectFood = Label("Label", window->buttonObjectFood.get());
    window->buttonTextObjectEnergy = Label("Label", window->buttonObjectEnergy.get());
    router->LeaveBaseWarningWindow = object;
    world.Frames(1);
  }

  engine::GameObject* Label(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* label = MakeBox(world, name, parent, {0, 0}, {200, 50}, false);
    label->AddComponent<engine::Text>();
    return label;
  }
  std::string TextOf(const engine::Ref<engine::GameObject>& part) {
    return part->GetComponent<engine::TextGraphic>()->text();
  }
  // It sends any status, so the first test also uses it for statuses that are no refusals.
  void Refuse(const std::string& type) {
    G::O->EventsServer->Invoke(UpdateStatusEvent{.type = type});
  }
  bool Shown() { return window->gameObject()->activeSelf(); }

  engine::GameObject* windows = nullptr;
  WindowProcessor* router = nullptr;
  LeavingBase* window = nullptr;
  engine::RectTransform* background = nullptr;
};

TEST_F(LeavingBaseTest, EachRefusalShowsItsOwnFormAndTheLastOneWins) {
  struct Case {
    const char* refusal;
    bool food;
    const char* text;
    const char* icon;
  };
  // The third case repeats the first, so the change from the energy form back to the food form is
  // checked too, not just the change away from it.
  const Case cases[] = {
      {"notEnoughFoodForRaid", true, "You are too hungry", "IconFood"},
      {"notEnoughEnergyForRaid", false, "You are too tired", "IconEnergy"},
      {"notEnoughFoodForRaid", true, "You are too hungry", "IconFood"},
  };
  // One opening after another, the window never closed in between.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    Refuse(c.refusal);
    world.Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(window->isFoodWindow, c.food);
    EXPECT_EQ(TextOf(window->textObject), c.text);
    // The two button checks together demand that exactly one button is on.
    EXPECT_EQ(window->buttonObjectFood->activeSelf(), c.food);
    EXPECT_EQ(window->buttonObjectEnergy->activeSelf(), !c.food);
    EXPECT_EQ(window->typeIcon->GetComponent<engine::Image>()->sprite()->name(), c.icon);
    EXPECT_TRUE(Logged(c.food ? "warning: too hungry" : "warning: too tired"));
  }
  // The last opening was the food form, so the bed button is off here, yet its label must still
  // hold its text.
  EXPECT_EQ(TextOf(window->buttonTextObjectFood), "To the campfire");
  EXPECT_EQ(TextOf(window->buttonTextObjectEnergy), "To bed");

  // Other statuses leave the window alone.
  window->gameObject()->SetActive(false);
  // The window was switched off directly, so it stays hidden only if none of these statuses opens
  // it. "gotoBed" is the one its own bed button sends.
  for (const char* other : {"playerOnRaid", "playerOnBase", "gotoBed"}) Refuse(other);
  EXPECT_FALSE(Shown());
}

TEST_F(LeavingBaseTest, TheBedButtonSendsThePlayerToBedAtOnce) {
  Refuse("notEnoughEnergyForRaid");
  // The refusal is an event too; clearing the recorder after it leaves only what the click causes.
  recorder->Clear();
  window->clickButton();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"gotoBed"});
  EXPECT_TRUE(Logged("status: gotoBed"));
  // Ten frames are more than the seven within which the campfire's request arrives in the next
  // test, so a shop asked for by mistake would show here.
  world.Frames(10);
  EXPECT_TRUE(router->shopWindowsAsked.empty());
}

TEST_F(LeavingBaseTest, TheCampfireButtonAsksForTheShopAFifthOfASecondLaterOnTheHiddenWindow) {
  Refuse("notEnoughFoodForRaid");
  recorder->Clear();
  window->clickButton();
  // The window is already hidden while the request is still pending, so the delay must not depend
  // on the window staying active.
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Logged("warning: to the campfire"));
  world.Frames(5);
  EXPECT_TRUE(router->shopWindowsAsked.empty());
  // The request is absent after five frames and present after seven; the delay ends between the
  // two.
  world.Frames(2);
  // The pair holds the shop and then the type, and a single entry means the router was asked once.
  EXPECT_EQ(router->shopWindowsAsked, (Asked{{1, 1}}));
  EXPECT_TRUE(Logged("shop window asked: shop 1 type 1"));
  // No status goes out on this path: the campfire button must not send the player to bed.
  EXPECT_TRUE(recorder->journal.empty());
}

TEST_F(LeavingBaseTest, WithoutTheRouterOnWindowsNoShopOpens) {
  struct Case {
    const char* name;
    const char* windowsName;
  };
  // The router goes first, then the object it was on loses its name.
  const Case cases[] = {{"no router", "Windows"}, {"no \"Windows\"", "Canvas"}};
  // The router field dangles from here on and must not be used. With no router to hear a refusal,
  // the loop opens the window by a direct call.
  world.DestroyImmediate(router);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    windows->SetName(c.windowsName);
    window->showBaseWarningWindow(true);
    window->clickButton();
    // Eight frames outlast the delay before the shop is asked for, so the message has been logged
    // by the time it is counted.
    world.Frames(8);
    EXPECT_EQ(world.log().Count("the campfire's shop stays shut"), 1u);
    world.log().Clear();
  }
}

TEST_F(LeavingBaseTest, TheBackgroundIsFittedToTheCanvasAtEveryEnabling) {
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    // Resetting the scale makes the second pass prove a new fitting; otherwise the 20 and 10 left
    // by the first pass would satisfy the checks.
    background->SetLocalScale({1.0f, 1.0f, 1.0f});
    Refuse("notEnoughEnergyForRaid");
    // 2000 x 1000 over a 100 x 100 image: the width ratio for x, the height ratio for y.
    EXPECT_FLOAT_EQ(background->localScale().x, 20.0f);
    EXPECT_FLOAT_EQ(background->localScale().y, 10.0f);
    // The click hides the window, so the next refusal enables it again. The energy form is used
    // because its button leaves no delayed shop request behind.
    window->clickButton();
  }
}

}  // namespace
