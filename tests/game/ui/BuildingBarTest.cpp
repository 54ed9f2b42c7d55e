/*
 * Feeds one bar a series of values and checks its stored value, label and fill position after
 * each. The bar is kept between cases, so each starts from the state the last one left.
 */
#include "game/ui/BuildingBar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextGraphic.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;

TEST(BuildingBarTest, ShowsAPercentageAndSlidesTheFillByThatShareOfItsWidth) {
  testing_support::TestWorld world;
  engine::GameObject* root = MakeBox(world, "BuildingBar", MakeCanvas(world), {0, 0}, {900, 60});
  engine::GameObject* fill = MakeBox(world, "BuildingBarFill", root, {0, 0}, {800, 60});
  MakeBox(world, "BuildingBarValue", root, {0, 0}, {200, 60}, false)->AddComponent<engine::Text>();
  auto* bar = root->AddComponent<BuildingBar>();
  const auto fillX = [&] { return interface_test::RectOf(fill)->anchoredPosition().x; };
  const auto label = [&] { return bar->valueLabel->textMesh()->text(); };
  // The share is taken of the fill's own 800, not the root's 900: 45 gives 800 * 0.45 = 360. Both
  // 101 and -1 end as a full bar at 100.
  const struct {
    int value;
    int shown;  // the value the bar ends with
    float x;
  } cases[] = {
      {45, 45, 360.0f}, {100, 100, 800.0f}, {101, 100, 800.0f}, {-1, 100, 800.0f}, {0, 0, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    bar->SetValue(c.value);
    EXPECT_EQ(bar->value, c.shown);
    EXPECT_EQ(label(), std::to_string(c.shown) + "%");
    EXPECT_FLOAT_EQ(fillX(), c.x);
  }
}

}  // namespace
