/*
 * Plays a scripted press and release over a cell and checks that the handler passes the click on
 * with its pointer position, then that disableHandler silences it.
 */
#include "game/ui/ClickHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;
using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::Script;

TEST(ClickHandlerTest, RelaysTheClickUnlessDisabled) {
  testing_support::TestWorld world;
  engine::GameObject* cell = MakeBox(world, "Cell", MakeCanvas(world), {0, 0});
  auto* handler = cell->AddComponent<ClickHandler>();
  std::vector<Vector2> clicks;
  handler->onClick.AddListener([&](PointerEventData& data) { clicks.push_back(data.position); });
  // The cell is centred at screen (500, 500), so this point hits it slightly off centre.
  Script(world).Press({510, 490}).Next().Release().Next();
  world.Run(2, 0.02f);
  EXPECT_EQ(clicks, (std::vector<Vector2>{{510, 490}}));
  handler->disableHandler = true;
  Script(world).Press({510, 490}).Next().Release().Next();
  world.Run(2, 0.02f);
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
