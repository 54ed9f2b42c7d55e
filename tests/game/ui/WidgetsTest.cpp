#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/render/Shader.h"
#include "engine/ui/TextGraphic.h"
#include "game/ui/FPS.h"
#include "game/ui/ImageEffect.h"
#include "game/ui/ImageScaler.h"
#include "game/ui/InfoItem.h"
#include "support/InterfaceTestScene.h"

namespace {

using engine::Vector3;
using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::RectOf;

TEST(InfoItemTest, DestroyedInTheFrameItsGameTimeReachesItsLifeTime) {
  engine::World world;
  engine::GameObject* go = MakeBox(world, "Info", MakeCanvas(world), {0, 0});
  auto* item = go->AddComponent<InfoItem>();
  item->lifeTime = 3.0f;
  engine::Ref<engine::GameObject> ref = go;
  world.Run(11, 0.25f);
  EXPECT_TRUE(ref);
  EXPECT_FLOAT_EQ(item->startTime, 2.75f);
  world.Step(0.25f);
  EXPECT_FALSE(ref);
}

TEST(InfoItemTest, FollowsTheGameClock) {
  engine::World world;
  engine::GameObject* go = MakeBox(world, "Info", MakeCanvas(world), {0, 0});
  go->AddComponent<InfoItem>()->lifeTime = 1.0f;
  engine::Ref<engine::GameObject> ref = go;
  world.time().SetTimeScale(0.0f);
  world.Run(10, 0.25f);
  EXPECT_TRUE(ref);
  world.time().SetTimeScale(1.0f);
  world.Run(4, 0.25f);
  EXPECT_FALSE(ref);
}

class ImageEffectTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject* go = MakeBox(world, "Icon", MakeCanvas(world), {0, 0});
  engine::Image* image = go->GetComponent<engine::Image>();
  std::shared_ptr<engine::Shader> grey = engine::Shader::Create("UI/Greyscale");
};

TEST_F(ImageEffectTest, RefreshGivesTheImageOneReusedMaterialWithItsSprite) {
  image->SetSprite(engine::Sprite::Create("rifle", 64, 64));
  auto* effect = go->AddComponent<ImageEffect>();
  effect->shader = grey;
  world.Step(0.02f);  // start: Refresh
  ASSERT_TRUE(effect->material);
  const auto first = effect->material;
  EXPECT_EQ(image->material(), first);
  EXPECT_EQ(first->shaderName(), "UI/Greyscale");
  EXPECT_EQ(first->GetTexture("_TextureMain"), image->sprite()->texture());
  image->SetSprite(engine::Sprite::Create("knife", 32, 32));
  effect->Refresh();
  EXPECT_EQ(effect->material, first);
  EXPECT_EQ(first->GetTexture("_TextureMain"), image->sprite()->texture());
}

TEST_F(ImageEffectTest, EnableSwitchesBetweenEffectAndDefaultMaterial) {
  image->SetSprite(engine::Sprite::Create("rifle", 64, 64));
  auto* effect = go->AddComponent<ImageEffect>();
  effect->shader = grey;
  world.Step(0.02f);
  effect->Enable(false);
  EXPECT_FALSE(effect->enable);
  EXPECT_TRUE(image->usesDefaultMaterial());
  effect->Enable(true);
  EXPECT_TRUE(effect->enable);
  EXPECT_EQ(image->material(), effect->material);
}

TEST_F(ImageEffectTest, WithoutSpriteOrShaderNothingHappens) {
  auto* effect = go->AddComponent<ImageEffect>();
  effect->shader = grey;
  world.Step(0.02f);  // no sprite
  EXPECT_FALSE(effect->material);
  EXPECT_TRUE(image->usesDefaultMaterial());
  effect->Enable(true);  // the image is known: makes the material from no sprite
  EXPECT_TRUE(effect->material);
  EXPECT_EQ(effect->material->GetTexture("_TextureMain"), nullptr);

  engine::GameObject* bare = MakeBox(world, "Bare", go, {0, 0}, {10, 10}, false);
  auto* lonely = bare->AddComponent<ImageEffect>();
  lonely->shader = grey;
  lonely->Refresh();
  lonely->Enable(true);
  EXPECT_FALSE(lonely->enable);
  EXPECT_FALSE(lonely->material);
}

TEST(FPSTest, ShowsTheRoundedFrameRate) {
  engine::World world;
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

TEST(ImageScalerTest, CoversTheGuiLayerCanvasAtStart) {
  engine::World world;
  MakeCanvas(world, "Other", {1000, 1000});
  engine::GameObject* gui = MakeCanvas(world, "GUI Layer", {200, 200});
  engine::GameObject* bg = MakeBox(world, "Background", gui, {0, 0}, {100, 50});
  bg->transform()->SetLocalScale({1, 1, 7});
  bg->AddComponent<ImageScaler>();
  world.Step(0.02f);
  EXPECT_EQ(bg->transform()->localScale(), Vector3(4, 4, 7));
}

TEST(ImageScalerTest, FallsBackToTheFirstCanvasAndDoesNothingWithoutOne) {
  engine::World world;
  engine::GameObject* canvas = MakeCanvas(world, "Canvas", {400, 100});
  engine::GameObject* bg = MakeBox(world, "Background", canvas, {0, 0}, {100, 50});
  bg->AddComponent<ImageScaler>();
  world.Step(0.02f);
  EXPECT_EQ(bg->transform()->localScale(), Vector3(4, 2, 1));

  engine::World empty;
  engine::GameObject* lone = empty.CreateObject<engine::RectTransform>("Background");
  lone->AddComponent<ImageScaler>();
  empty.Step(0.02f);
  EXPECT_EQ(lone->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(empty.caughtExceptionCount(), 0u);
}

}  // namespace

#include "game/ui/ObjectProps.h"

namespace {

TEST(ObjectPropsTest, SnapshotsFollowTheObjectEachFrame) {
  engine::World world;
  engine::GameObject* canvas = MakeCanvas(world);
  engine::GameObject* go = MakeBox(world, "Panel", canvas, {30, -20}, {200, 100});
  auto* props = go->AddComponent<ObjectProps>();
  EXPECT_EQ(props->rectTransformProps.anchoredPosition, Vector3(30, -20, 0));
  EXPECT_EQ(props->rectTransformProps.rect, engine::Rect(-100, -50, 200, 100));
  EXPECT_EQ(props->transformProps.position, Vector3(530, 480, 0));
  RectOf(go)->SetAnchoredPosition({0, 0});
  world.Step(0.02f);
  EXPECT_EQ(props->transformProps.localPosition, Vector3(0, 0, 0));
  EXPECT_EQ(props->rectTransformProps.position, Vector3(500, 500, 0));

  engine::GameObject* plain = world.CreateObject("Plain");
  plain->transform()->SetLocalPosition({1, 2, 3});
  auto* plainProps = plain->AddComponent<ObjectProps>();
  EXPECT_EQ(plainProps->rectTransformProps.localPosition, Vector3(1, 2, 3));
  EXPECT_EQ(plainProps->rectTransformProps.rect, engine::Rect());
}

}  // namespace
