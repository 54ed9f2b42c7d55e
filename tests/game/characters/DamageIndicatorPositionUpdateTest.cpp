/*
 * Checks the floating damage number: how long it lives, how far it climbs, how its opacity falls
 * and which camera it turns to. Both tests make a number by calling ShowDamage on a zombie and
 * fetch it back with Numbers, then let world frames move it. The second test depends on order,
 * because a number made before the camera exists has none until the game starts.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/characters/DamageIndicatorPositionUpdate.h"
#include "support/CharacterTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using character_test::CharacterWorld;

class DamageIndicatorPositionUpdateTest : public CharacterWorld {
 protected:
  engine::Camera* MainCamera(float yaw) {
    engine::GameObject* holder = world.CreateObject("Main Camera");
    holder->SetTag(std::string(engine::Camera::kMainCameraTag));
    holder->transform()->SetRotation(engine::AngleAxis(yaw, engine::kUp));
    return holder->AddComponent<engine::Camera>();
  }
};

TEST_F(DamageIndicatorPositionUpdateTest, ANumberRisesFadesAndGoesAnExperienceNumberLastsThrice) {
  struct Case {
    bool exp;
    float lifetime;
    float rise;
  };
  // Both cases climb at the same speed, 0.075 / 1.5 = 0.225 / 4.5 = 0.05 units a second, so three
  // times the life gives three times the rise.
  for (const Case& c : {Case{false, 1.5f, 0.075f}, Case{true, 4.5f, 0.225f}}) {
    SCOPED_TRACE(c.exp);
    CharacterManager* zombie = Zombie();
    zombie->ShowDamage(12, c.exp);
    // The Ref turns empty when the number is destroyed, which is what ends the loop below; a plain
    // pointer would dangle there.
    engine::Ref<DamageIndicatorPositionUpdate> number = Numbers(*zombie).front();
    EXPECT_FLOAT_EQ(number->alpha, 1.0f);
    const float start = number->transform()->position().y;
    const float startTime = world.time().time();
    float lastY = start;
    float halfway = -1;
    // The ten second cap lets a number that stays alive fail the checks instead of hanging the
    // test.
    while (number && world.time().time() - startTime < 10) {
      // Read before the frame runs, since the number may be gone after it.
      lastY = number->transform()->position().y;
      // The -1 start value marks the sample as not yet taken, so alpha is read once, in the first
      // frame at or past half the lifetime.
      if (halfway < 0 && world.time().time() - startTime >= c.lifetime / 2)
        halfway = number->damage->faceColor.a;
      world.Frames(1);
    }
    EXPECT_FALSE(number);
    EXPECT_NEAR(world.time().time() - startTime, c.lifetime,
                2.5f * testing_support::kTestFrameTime);
    EXPECT_NEAR(lastY - start, c.rise, 0.002f);
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    world.DestroyImmediate(zombie->gameObject());
  }
}

TEST_F(DamageIndicatorPositionUpdateTest, TheNumberFacesTheMainCameraTakenAgainAtTheGameStart) {
  CharacterManager* zombie = Zombie();
  zombie->ShowDamage(3, false);
  DamageIndicatorPositionUpdate* early = Numbers(*zombie).front();
  EXPECT_FALSE(early->gameCamera);

  engine::Camera* camera = MainCamera(90);
  world.Frames(1);
  // A camera appearing in the scene is not enough for an existing number; the game start makes it
  // look again.
  EXPECT_FALSE(early->gameCamera);
  StartGame();
  EXPECT_EQ(early->gameCamera.get(), camera);
  world.Frames(1);
  EXPECT_LT(engine::AngleBetween(early->transform()->rotation(), camera->transform()->rotation()),
            0.01f);

  zombie->ShowDamage(3, false);
  DamageIndicatorPositionUpdate* late = Numbers(*zombie).back();
  // A number made while the camera exists has it at once and already faces it, with no frame in
  // between.
  EXPECT_EQ(late->gameCamera.get(), camera);
  EXPECT_LT(engine::AngleBetween(late->transform()->rotation(), camera->transform()->rotation()),
            0.01f);
}

}  // namespace
