// The bullet's fading trail.

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/characters/Bullet.h"
#include "support/TestWorld.h"

namespace {

// Checks that a bullet's trail loses 0.03 of alpha per frame, stops at zero and leaves the
// registered material as it was. SetUp registers a builder and loads it as source; the tests
// instantiate source, run frames of 1/60 s and read the alpha back from the bullet's own renderer.
class BulletTest : public ::testing::Test {
 public:
  void SetUp() override {
    trailMaterial = engine::Material::Create("Trail");
    world.resources().RegisterTemplate(
        "Test/Bullet", [this](engine::World& w, engine::GameObject* p) {
          engine::GameObject* bullet = w.CreateObject("Bullet", p);
          bullet->AddComponent<engine::TrailRenderer>()->SetMaterial(trailMaterial);
          bullet->AddComponent<Bullet>();
          return bullet;
        });
    source = world.resources().LoadTemplate("Test/Bullet");
  }
  float Alpha(engine::GameObject* bullet) {
    return bullet->GetComponent<engine::TrailRenderer>()->material()->color().a;
  }

  testing_support::TestWorld world;
  std::shared_ptr<engine::Material> trailMaterial;
  std::shared_ptr<engine::Template> source;
};

TEST_F(BulletTest, TrailIsGoneAfterThirtyFourFrames) {
  engine::GameObject* bullet = world.Instantiate(*source);
  world.Frames(33, 1.0f / 60.0f);
  // 33 frames take 0.99 from 1 and leave 0.01; one more would give -0.02, so the zero below shows
  // the clamp.
  EXPECT_NEAR(Alpha(bullet), 0.01f, 1e-5f);
  world.Frames(1, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Alpha(bullet), 0.0f);
  world.Frames(5, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Alpha(bullet), 0.0f);
}

TEST_F(BulletTest, TrailsFadeApart) {
  engine::GameObject* first = world.Instantiate(*source);
  world.Frames(10, 1.0f / 60.0f);
  engine::GameObject* second = world.Instantiate(*source);
  world.Frames(10, 1.0f / 60.0f);
  // The first bullet has run 20 frames (1 - 0.6), the second 10 (1 - 0.3); a shared material would
  // give both the same alpha.
  EXPECT_NEAR(Alpha(first), 0.4f, 1e-5f);
  EXPECT_NEAR(Alpha(second), 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(trailMaterial->color().a, 1.0f) << "the template's material is untouched";
}

}  // namespace
