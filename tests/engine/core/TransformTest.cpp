#include <gtest/gtest.h>

#include "support/KernelTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using testing_support::TestWorld;

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
  testing_support::TestWorld world;
  auto* t = world.CreateObject("T")->transform();
  t->SetEulerAngles({-90.0f, 30.0f, 0.0f});
  auto e = t->eulerAngles();
  EXPECT_NEAR(e.x, 270.0f, 1e-3f);
  EXPECT_NEAR(e.y, 30.0f, 1e-3f);
  t->SetEulerAngles({10.0f, 20.0f, 30.0f});
  e = t->eulerAngles();
  EXPECT_NEAR(e.x, 10.0f, 1e-3f);
  EXPECT_NEAR(e.y, 20.0f, 1e-3f);
  EXPECT_NEAR(e.z, 30.0f, 1e-3f);
  t->SetEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_TRUE(engine::Approximately(t->forward(), engine::Vector3(1, 0, 0)));
  EXPECT_TRUE(engine::Approximately(t->right(), engine::Vector3(0, 0, -1)));
}

TEST(Transform, ParentsCarryChildrenAndReparentingKeepsWorldOrLocalValues) {
  testing_support::TestWorld world;
  auto* parent = world.CreateObject("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  auto* child = world.CreateObject("Child", parent);
  child->transform()->SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(engine::Approximately(child->transform()->position(), engine::Vector3(12, 0, 0)));
  EXPECT_TRUE(engine::Approximately(parent->transform()->InverseTransformPoint({12, 0, 0}),
                                    engine::Vector3(0, 0, 1)));

  child->SetParent(nullptr, true);
  EXPECT_TRUE(engine::Approximately(child->transform()->position(), engine::Vector3(12, 0, 0)));
  EXPECT_TRUE(engine::Approximately(child->transform()->lossyScale(), engine::Vector3(2, 2, 2)));
  child->SetParent(parent, false);
  EXPECT_TRUE(
      engine::Approximately(child->transform()->localPosition(), engine::Vector3(12, 0, 0)));

  auto* eye = world.CreateObject("Eye")->transform();
  eye->LookAt(engine::Vector3(0, 0, -5));
  EXPECT_TRUE(engine::Approximately(eye->forward(), engine::Vector3(0, 0, -1)));
}

TEST(Transform, AWorldPositionIsTheTranslationOfTheWorldMatrix) {
  TestWorld world;
  engine::GameObject* root = world.CreateObject("Root");
  root->transform()->SetLocalPosition({0.1f, -2.5f, 7.0f});
  // A root's is its own local position, bit for bit.
  EXPECT_EQ(root->transform()->position(), engine::Vector3(0.1f, -2.5f, 7.0f));
  engine::GameObject* parent = root;
  for (int depth = 1; depth <= 4; ++depth) {
    engine::GameObject* child = world.CreateObject("Child", parent);
    engine::Transform* t = child->transform();
    t->SetLocalPosition({1.0f * depth, 0.5f, -0.25f * depth});
    t->SetLocalEulerAngles({10.0f * depth, 35.0f * depth, -20.0f});
    t->SetLocalScale({1.0f + 0.5f * depth, 2.0f, 0.75f});
    parent = child;
  }
  const engine::Transform* deepest = parent->transform();
  testing_support::ExpectNear(deepest->position(),
                              engine::Vector3(deepest->localToWorldMatrix()[3]), 1e-4f);
}

TEST(Transform, ChildrenKeepTheirOrderAndSiblingIndex) {
  TestWorld world;
  auto* root = world.CreateObject("Root");
  auto* a = world.CreateObject("A", root);
  auto* b = world.CreateObject("B", root);
  auto* c = world.CreateObject("C", root);
  c->transform()->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), c);
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1u);
  b->SetParent(nullptr);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(root->childCount(), 2u);
  EXPECT_EQ(world.scenes().GetActiveScene()->rootCount(), 2u);
  EXPECT_THROW(root->SetParent(a), engine::InvalidOperationException);
  EXPECT_EQ(root->GetChild(5), nullptr);
}

}  // namespace
