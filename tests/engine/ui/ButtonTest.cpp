/*
 * Taps a button through scripted pointer input and counts its onClick calls. A tap counts only
 * while both the button and the CanvasGroup on its parent panel are interactable.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::Script;

TEST(ButtonTest, ClickRaisesOnClickOnlyWhenInteractable) {
  testing_support::TestWorld world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* panel = MakeBox(world, "Panel", canvas, {0, 0}, {400, 400}, false);
  GameObject* go = MakeBox(world, "Button", panel, {0, 0});
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto tap = [&] {
    Script(world).Press({500, 500}).Next().Release().Next();
    // These frames play the script: press in the first, release in the second.
    world.Run(3, 0.02f);
  };
  tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  panel->AddComponent<CanvasGroup>()->SetInteractable(false);
  tap();
  EXPECT_EQ(clicks, 1);
  panel->GetComponent<CanvasGroup>()->SetInteractable(true);
  tap();
  // Two of the four taps came through; the blocked ones are not made up for later.
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine
