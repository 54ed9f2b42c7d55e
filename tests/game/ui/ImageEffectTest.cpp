/*
 * Checks how the effect gives a UI image its own shader material, keeps that one material across
 * refreshes and swaps it with the image's default. The first world step after the component is
 * added refreshes it, so the tests assign the shader before stepping.
 */
#include "game/ui/ImageEffect.h"

#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;

class ImageEffectTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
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
  // Held so that the later comparison can tell an updated material from a newly made one.
  const auto first = effect->material;
  EXPECT_EQ(image->material(), first);
  EXPECT_EQ(first->shaderName(), "UI/Greyscale");
  EXPECT_EQ(first->GetTexture("_TextureMain"), image->sprite()->texture());
  // The new sprite has another texture, which reaches the material only through the explicit
  // Refresh below.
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
  // Disabling changes what the image uses; the next Enable(true) puts the effect's own material
  // back.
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
  // For this box both calls are without effect: enable stays false even after Enable(true), and no
  // material is made.
  lonely->Refresh();
  lonely->Enable(true);
  EXPECT_FALSE(lonely->enable);
  EXPECT_FALSE(lonely->material);
}

}  // namespace
