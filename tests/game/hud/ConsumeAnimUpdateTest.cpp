// The floating "+ N": it fades in and out while it drifts down, and goes the
// first frame after its progress has reached 0.

#include "game/hud/ConsumeAnimUpdate.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(ConsumeAnimUpdateTest, FadesInAndOutDriftingDownThenGoes) {
  testing_support::TestWorld world;
  engine::GameObject* popup = world.CreateObject("ConsumeAnim");
  popup->transform()->SetPosition({100.0f, 500.0f, 0.0f});
  auto* image = popup->AddComponent<engine::Image>();
  auto* text = world.CreateObject("Text", popup)->AddComponent<engine::RichText>();
  auto* anim = popup->AddComponent<ConsumeAnimUpdate>();
  anim->damage = text;
  engine::Ref<engine::GameObject> alive = popup;

  float peak = 0.0f;
  int frames = 0;
  int framesAfterZero = -1;
  while (alive && frames < 100) {
    world.Step(kFrame);
    ++frames;
    if (!alive) break;
    const float shown = image->color().a;
    EXPECT_FLOAT_EQ(text->color().a, shown);
    EXPECT_EQ(text->color().g, 1.0f);  // white from the start
    EXPECT_EQ(image->color().r, 1.0f);
    peak = std::max(peak, shown);
    if (anim->alpha <= 0.0f && framesAfterZero < 0)
      framesAfterZero = 0;
    else if (framesAfterZero >= 0)
      ++framesAfterZero;
    EXPECT_NEAR(popup->transform()->position().y, 500.0f - 350.0f * kFrame * frames, 1e-2);
  }
  EXPECT_FALSE(alive);
  // Two thirds of a second: 2 / (3 × 1/60) frames (one more when the sum of
  // the steps leaves a trace above 0), and one more to go.
  EXPECT_GE(frames, 41);
  EXPECT_LE(frames, 42);
  EXPECT_EQ(framesAfterZero, 0);
  EXPECT_NEAR(peak, 1.0f, 0.05f);
}

}  // namespace
