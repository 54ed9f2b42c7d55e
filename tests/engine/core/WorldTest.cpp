#include <gtest/gtest.h>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

TEST(World, CurrentIsTheLiveWorldAndIsRestored) {
  EXPECT_EQ(engine::World::current(), nullptr);
  {
    TestWorld outer;
    EXPECT_EQ(engine::World::current(), &outer);
    {
      TestWorld inner;
      EXPECT_EQ(engine::World::current(), &inner);
    }
    EXPECT_EQ(engine::World::current(), &outer);
  }
  EXPECT_EQ(engine::World::current(), nullptr);
}

TEST(World, ObjectsAreCreatedUnderTheirParent) {
  TestWorld world;
  auto* root = world.CreateObject("Root");
  auto* child = world.CreateObject("Child", root);
  EXPECT_EQ(child->parent(), root);
  EXPECT_EQ(root->childCount(), 1u);
  EXPECT_EQ(world.Find("Root/Child"), child);
  EXPECT_EQ(world.objectCount(), 2u);
}

TEST(World, BuildersSeeTheirOwnWorldAsCurrent) {
  TestWorld first;
  engine::World* seen = nullptr;
  first.scenes().Register("Level",
                          [&](engine::World&, engine::Scene&) { seen = engine::World::current(); });
  TestWorld second;
  first.scenes().LoadScene("Level");
  EXPECT_EQ(seen, &first);
  EXPECT_EQ(engine::World::current(), &second);
}

}  // namespace
