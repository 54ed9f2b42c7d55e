/*
 * Follows an Image's material, size and fill amount through their setters, then through a copy of
 * its object.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::RectOf;

TEST(ImageTest, DefaultMaterialSpriteAndNativeSize) {
  testing_support::TestWorld world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* go = MakeBox(world, "Icon", canvas, {0, 0});
  auto* image = go->GetComponent<Image>();
  EXPECT_TRUE(image->usesDefaultMaterial());
  EXPECT_TRUE(image->material()->IsImageDefault());
  auto custom = Material::Create("UI/Grey");
  image->SetMaterial(custom);
  EXPECT_EQ(image->material(), custom);
  // Null does not leave the image without a material but brings back its default one.
  image->SetMaterial(nullptr);
  EXPECT_EQ(image->material(), image->defaultMaterial());
  image->SetNativeSize();
  EXPECT_EQ(RectOf(go)->size(), Vector2(100, 100));
  image->SetSprite(Sprite::Create("icon", 64, 32));
  image->SetNativeSize();
  EXPECT_EQ(RectOf(go)->size(), Vector2(64, 32));
  // Amounts above 1 are clamped to 1.
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.0f);

  GameObject* copy = world.Instantiate(*go, canvas);
  auto* copied = copy->GetComponent<Image>();
  // ASSERT ends the test here on null, since the lines below dereference copied.
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->sprite(), image->sprite());
  // The copy shares the sprite but gets a default material of its own.
  EXPECT_NE(copied->defaultMaterial(), image->defaultMaterial());
}

}  // namespace
}  // namespace engine
