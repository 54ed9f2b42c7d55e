#include "game/ui/FPS.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Application.h"
#include "engine/ui/TextGraphic.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;

TEST(FPSTest, ShowsTheRoundedFrameRate) {
  testing_support::TestWorld world;
  engine::GameObject* go = MakeBox(world, "FPS", MakeCanvas(world), {0, 0}, {100, 100}, false);
  auto* label = go->AddComponent<engine::RichText>();
  go->AddComponent<FPS>()->FPSText2 = label;
  EXPECT_EQ(engine::Application::Of(world).targetFrameRate(), -1);
  // Rates worked out in float from the float frame time; exact halves go to the even neighbour.
  // A wider quotient would see 20.5000008 and 25.4999991 and show 21 and 25.
  struct Case {
    float frameTime;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {0.02f, "50"},        {0.016f, "62"},       {1.0f / 20.5f, "20"},
      {1.0f / 25.5f, "26"}, {1.0f / 33.0f, "33"},
  };
  for (const Case& c : cases) {
    world.Step(c.frameTime);
    EXPECT_EQ(label->text(), c.shown) << c.frameTime;
  }
  EXPECT_EQ(engine::Application::Of(world).targetFrameRate(), 300);
  world.Step(0.016f);
  world.time().SetTimeScale(0.0f);
  world.Step(0.02f);
  EXPECT_EQ(label->text(), "62");
}

}  // namespace
