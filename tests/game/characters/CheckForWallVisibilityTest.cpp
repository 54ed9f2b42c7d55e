// The player's outline while walls stand between the camera and the player.

#include <gtest/gtest.h>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/render/Renderer.h"
#include "game/characters/CheckForWallVisibility.h"
#include "support/NpcTestWorld.h"

namespace {

using engine::Vector3;

class CheckForWallVisibilityTest : public npc_test::NpcWorld {
 public:
  void SetUp() override {
    NpcWorld::SetUp();
    body = Player({0.0f, 0.0f, 0.0f});
    engine::GameObject* root = world.CreateObject("Player");
    body->gameObject()->SetParent(root);
    engine::GameObject* camera = world.CreateObject("ThirdPersonCamera", root);
    camera->transform()->SetPosition({0.0f, 1.0f, -10.0f});
    camera->AddComponent<engine::Camera>();
    // Standing still, so the tests place the view themselves.
    camera->AddComponent<engine::ThirdPersonCamera>()->SetEnabled(false);
    check = world.CreateObject("WallCheck")->AddComponent<CheckForWallVisibility>();
    check->SetPlayerAndCamera();
  }

  engine::GameObject* Wall(const std::string& name, float z) {
    engine::GameObject* wall = world.CreateObject(name);
    wall->SetLayer(GameLayers::kIsDisappearing);
    wall->transform()->SetPosition({0.0f, 1.0f, z});
    wall->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 3.0f, 0.2f});
    wall->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    return wall;
  }
  bool Outline() const { return check->playerHighlightEffect->highlighted(); }
  std::size_t Recorded() const { return check->hiddenWalls.size(); }

  PlayerManager* body = nullptr;
  CheckForWallVisibility* check = nullptr;
};

TEST_F(CheckForWallVisibilityTest, TakesThePlayerAndTheRigsCamera) {
  EXPECT_EQ(check->player.get(), body->gameObject());
  ASSERT_TRUE(check->playerCamera);
  EXPECT_EQ(check->playerCamera->gameObject()->name(), "ThirdPersonCamera");
  EXPECT_EQ(check->ch.get(), body);
  EXPECT_TRUE(check->playerHighlightEffect);
}

TEST_F(CheckForWallVisibilityTest, OutlineLastsOneFrameAfterThePlayerStepsOut) {
  engine::GameObject* near = Wall("Near", -6.0f);
  engine::GameObject* far = Wall("Far", -3.0f);
  StartGame();
  Step(1);
  EXPECT_EQ(Recorded(), 2u);
  EXPECT_TRUE(Outline());
  EXPECT_NEAR(check->RayLength, 10.0f, 1e-4f);
  body->transform()->SetPosition({8.0f, 0.0f, 0.0f});
  Step(1);
  EXPECT_TRUE(Outline());
  EXPECT_EQ(Recorded(), 0u);
  EXPECT_TRUE(near->GetComponent<engine::Renderer>()->enabled());
  EXPECT_TRUE(far->GetComponent<engine::Renderer>()->enabled());
  Step(1);
  EXPECT_FALSE(Outline());
}

TEST_F(CheckForWallVisibilityTest, AWallSeenAgainStopsTheScanAndReleasesTheOnesBehind) {
  engine::GameObject* a = Wall("A", -6.0f);
  engine::GameObject* b = Wall("B", -3.0f);
  StartGame();
  Step(1);
  ASSERT_EQ(Recorded(), 2u);
  Step(1);
  ASSERT_EQ(Recorded(), 1u);
  EXPECT_EQ(check->hiddenWalls[0].get(), a);
  EXPECT_TRUE(b->GetComponent<engine::Renderer>()->enabled());
  EXPECT_FALSE(a->GetComponent<engine::Renderer>()->enabled());
  EXPECT_TRUE(Outline());
}

TEST_F(CheckForWallVisibilityTest, RestsWhileThePlayerIsDown) {
  Wall("A", -6.0f);
  StartGame();
  body->isActive = false;
  Step(2);
  EXPECT_EQ(Recorded(), 0u);
  EXPECT_FALSE(Outline());
}

TEST_F(CheckForWallVisibilityTest, FadesTurnAWallSeeThroughAndBack) {
  engine::GameObject* wall = Wall("A", -6.0f);
  auto own = engine::Material::Create("Brick");
  auto* renderer = wall->GetComponent<engine::Renderer>();
  renderer->SetMaterials({own, own});
  check->transparent = engine::Material::Create("Transparent");
  check->hiddenMaterials["A"] = {own, own};
  check->transitionStatus["A"] = true;
  check->StartRoutine(check->FadeOut(renderer));
  ASSERT_TRUE(StepUntil(60, [&] { return !check->transitionStatus.count("A"); }));
  EXPECT_LE(renderer->material()->color().a, 0.5f);
  EXPECT_EQ(renderer->materials()[1]->shaderName(), "Transparent");
  EXPECT_FLOAT_EQ(check->transparent->color().a, 1.0f);
  check->transitionStatus["A"] = true;
  check->StartRoutine(check->FadeIn(wall));
  ASSERT_TRUE(StepUntil(60, [&] { return !check->transitionStatus.count("A"); }));
  EXPECT_EQ(renderer->material(), own);
}

}  // namespace
