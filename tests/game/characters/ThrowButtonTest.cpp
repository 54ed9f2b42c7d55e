/*
 * Checks that a started ThrowButton takes its inventory window from the router object and that
 * Throw() flips that window between shown and hidden. The router is swapped or removed before
 * Started() makes the next button, because a button already holds its window once its first frame
 * has run.
 */
#include "game/characters/ThrowButton.h"

#include <gtest/gtest.h>

#include "support/CharacterTestWorld.h"

namespace {

using namespace character_test;

// A router that holds an inventory window.
class InventoryRouter : public engine::Behaviour, public BlockingWindows {
 public:
  engine::Ref<engine::GameObject> window;
  bool CheckOpened() const override { return false; }
  engine::GameObject* inventoryWindowObject() const override { return window.get(); }
};

class ThrowButtonTest : public CharacterWorld {
 protected:
  ThrowButton* Started() {
    auto* button = world.CreateObject("ThrowButton")->AddComponent<ThrowButton>();
    world.Frames(1);
    return button;
  }
};

TEST_F(ThrowButtonTest, TwoThrowsGiveTheInventoryWindowBackAsItWas) {
  // The fixture's router holds no window and has to go first, so that the object made next is the
  // router the button finds.
  world.DestroyImmediate(router->gameObject());
  engine::GameObject* windows = world.CreateObject(BlockingWindows::kRouterObject);
  auto* inventory = windows->AddComponent<InventoryRouter>();
  for (bool shownFirst : {false, true}) {
    SCOPED_TRACE(shownFirst);
    inventory->window = world.CreateObject("InventoryWindow", windows);
    inventory->window->SetActive(shownFirst);
    ThrowButton* button = Started();
    EXPECT_TRUE(world.log().Contains("STARTING THROW"));
    EXPECT_EQ(button->invWindow.get(), inventory->window.get());
    button->Throw();
    EXPECT_EQ(inventory->window->activeSelf(), !shownFirst);
    button->Throw();
    EXPECT_EQ(inventory->window->activeSelf(), shownFirst);
  }
}

TEST_F(ThrowButtonTest, WithoutARouterOrWindowAThrowIsLoggedAndNothingElse) {
  ThrowButton* button = Started();  // the test router holds no inventory window
  button->Throw();
  world.DestroyImmediate(router->gameObject());
  ThrowButton* alone = Started();
  alone->Throw();
  // One line comes from the button whose router has no window, the other from the button started
  // with no router at all.
  EXPECT_EQ(world.log().Count("ThrowButton: no inventory window to open"), 2u);
}

}  // namespace
