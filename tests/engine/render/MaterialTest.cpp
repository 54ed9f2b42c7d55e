/*
 * Checks how materials hold textures and tint, and how sprites arrive at their size. Materials are
 * handled through shared pointers, so the tests separate three cases: two holders of one material,
 * a clone with state of its own, and defaults created anew on each call.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

TEST(MaterialTest, TexturePropertiesAreNamedAndReplaceable) {
  auto material = Material::Create("UI/Greyscale");
  auto first = Texture::Create("knife", 64, 32);
  auto second = Texture::Create("axe", 16, 16);

  EXPECT_EQ(material->shaderName(), "UI/Greyscale");
  EXPECT_EQ(material->GetTexture("_TextureMain"), nullptr);
  EXPECT_FALSE(material->HasProperty("_TextureMain"));

  material->SetTexture("_TextureMain", first);
  material->SetTexture("_TextureMain", second);
  // Setting null still creates the property. Afterwards GetTexture returns null just as for a name
  // that was never set, and only HasProperty tells the two apart.
  material->SetTexture("_Mask", nullptr);
  EXPECT_EQ(material->GetTexture("_TextureMain"), second);
  EXPECT_TRUE(material->HasProperty("_Mask"));
  EXPECT_EQ(material->GetTexture("_Mask"), nullptr);
  // The names come back sorted, not in the order they were set: _Mask was set last but is listed
  // first.
  EXPECT_EQ(material->texturePropertyNames(), (std::vector<std::string>{"_Mask", "_TextureMain"}));
}

TEST(MaterialTest, SharedHoldersSeeTintButClonesAreIndependent) {
  auto shared = Material::Create(Shader("Trail"));
  auto holder = shared;  // NOLINT(performance-unnecessary-copy-initialization): a second holder
  // The clone is taken before the tint is set, so it must still be white afterwards, while shared
  // sees the colour set through holder.
  auto clone = shared->Clone();
  holder->SetColor({1.0f, 0.5f, 0.25f, 0.0f});
  EXPECT_EQ(shared->color(), Color(1.0f, 0.5f, 0.25f, 0.0f));
  EXPECT_EQ(clone->color(), Color::White());
  EXPECT_EQ(clone->shaderName(), "Trail");
}

TEST(MaterialTest, ImageDefaultsAreFreshPerImage) {
  auto a = Material::CreateImageDefault();
  auto b = Material::CreateImageDefault();
  // This compares pointers: two calls must not hand out the same object, or tinting one image
  // would tint the other.
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->IsImageDefault());
  EXPECT_FALSE(Material::Create("UI/Greyscale")->IsImageDefault());
}

TEST(SpriteTest, NativeSizeComesFromTextureUnlessGiven) {
  auto whole = Sprite::Create("arrow", 48, 24);
  EXPECT_EQ(whole->size(), glm::vec2(48.0f, 24.0f));
  ASSERT_NE(whole->texture(), nullptr);
  EXPECT_EQ(whole->texture()->name(), "arrow");

  auto atlas = Texture::Create("atlas", 512, 512);
  // A given size wins over the 512 by 512 texture, and its negative height of -3 is raised to 0.
  Sprite part("hand", atlas, {40.0f, -3.0f});
  EXPECT_EQ(part.size(), glm::vec2(40.0f, 0.0f));
  EXPECT_EQ(part.texture(), atlas);

  // With neither a texture nor a size there is nothing to measure, so the size is zero.
  Sprite empty("none", nullptr);
  EXPECT_EQ(empty.size(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
