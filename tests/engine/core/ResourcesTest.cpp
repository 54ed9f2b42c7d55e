/*
 * Checks lookups by path: templates build objects under a given parent, while assets are found by
 * path and type together. A failed lookup gives null instead of throwing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

TEST(Resources, TemplatesAndAssetsByPath) {
  TestWorld world;
  world.resources().RegisterTemplate("TasksWindow/TasksWindow",
                                     [](engine::World& w, engine::GameObject* parent) {
                                       auto* go = w.CreateObject("TasksWindow", parent);
                                       w.CreateObject("Content", go);
                                       return go;
                                     });
  world.resources().Register("characters/trader", std::make_shared<std::string>("face"));
  world.resources().Register("characters/guard", std::make_shared<std::string>("helmet"));
  world.resources().Register("characters/count", std::make_shared<int>(3));

  auto* canvas = world.CreateObject("Canvas");
  auto* window = world.resources().Instantiate("TasksWindow/TasksWindow", canvas);
  ASSERT_NE(window, nullptr);
  // The template names its object TasksWindow; Instantiate adds the suffix, so a later search by
  // name has to include it.
  EXPECT_EQ(window->name(), "TasksWindow(Clone)");
  EXPECT_EQ(window->parent(), canvas);
  EXPECT_NE(window->Find("Content"), nullptr);

  EXPECT_EQ(world.resources().Instantiate("Missing/Window"), nullptr);
  EXPECT_EQ(world.resources().Load<std::string>("characters/nobody"), nullptr);
  // The path exists but holds a string, and a request for another type gives null.
  EXPECT_EQ(world.resources().Load<int>("characters/trader"), nullptr);
  EXPECT_EQ(*world.resources().Load<std::string>("characters/trader"), "face");
  auto faces = world.resources().LoadAll<std::string>("characters/");
  ASSERT_EQ(faces.size(), 2u);
  // Guard was registered after trader yet comes first, so registration order does not decide the
  // result.
  EXPECT_EQ(faces[0].first, "characters/guard");
}

}  // namespace
