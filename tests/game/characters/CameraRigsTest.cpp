// The free camera rigs and the scene's preset of the player's camera.

#include <gtest/gtest.h>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/characters/CameraController.h"
#include "game/characters/CameraFly.h"
#include "game/characters/CameraPresetHandler.h"
#include "game/characters/CameraRotateAround.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Drives the camera components frame by frame, through scripted input or directly set fields, and
// checks where they end up. The script holds one group of input per frame, split by Next(), and
// plays as Step advances the world, so a test must step at least as many frames as it has queued
// groups before it checks the result.
constexpr float kFrame = 1.0f / 60.0f;

class CameraRigsTest : public ::testing::Test {
 public:
  engine::ScriptedInput& Script() { return engine::Input::Of(world).Script(); }
  void Step(int frames) { world.Frames(frames, kFrame); }
  engine::Transform* View(const Vector3& at, const Vector3& euler) {
    engine::GameObject* view = world.CreateObject("View");
    view->transform()->SetPosition(at);
    view->transform()->SetEulerAngles(euler);
    return view->transform();
  }

  testing_support::TestWorld world;
};

TEST_F(CameraRigsTest, PresetWritesThePlayersCameraRig) {
  auto* rig = world.CreateObject("ThirdPersonCamera")->AddComponent<engine::ThirdPersonCamera>();
  // With the rig switched off, its own update does not run, and the values read below are the ones
  // the preset wrote. The preset is handed no reference to the rig; it has to find it in the
  // world.
  rig->SetEnabled(false);
  auto* preset = world.CreateObject("Preset")->AddComponent<CameraPresetHandler>();
  preset->defaultDistance = 5;
  preset->height = 2.5f;
  preset->rightOffset = 0.4f;
  Step(1);
  EXPECT_FLOAT_EQ(rig->defaultDistance, 5.0f);
  EXPECT_FLOAT_EQ(rig->height, 2.5f);
  EXPECT_FLOAT_EQ(rig->rightOffset, 0.4f);
}

TEST_F(CameraRigsTest, NumberKeysPickViewsAndTheCameraGlidesTheShortWayRound) {
  auto* camera = world.CreateObject("Camera")->AddComponent<CameraController>();
  // From 350 to 10 degrees the short way is 20 degrees up through 0, the long way 340 degrees
  // down.
  camera->transform()->SetEulerAngles({0.0f, 350.0f, 0.0f});
  camera->transitionSpeed = 6;
  camera->views = {View({10.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}),
                   View({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f})};
  Script().KeyDown(engine::KeyCode::Alpha1).Next().KeyUp(engine::KeyCode::Alpha1);
  Step(2);
  ASSERT_EQ(camera->currentView.get(), camera->views[0].get());
  const Vector3 euler = camera->transform()->eulerAngles();
  // Part of the way round, the yaw must lie in the 20 degree arc across 0. Blending the plain
  // numbers 350 and 10 would drop below 350 at once and fail here.
  EXPECT_TRUE(euler.y > 350.0f || euler.y < 10.0f) << euler.y;
  Step(120);
  testing_support::ExpectNear(camera->transform()->position(), {10.0f, 0.0f, 0.0f}, 1e-3f);
  EXPECT_NEAR(camera->transform()->eulerAngles().y, 10.0f, 1e-2f);

  // "3" names no view; "2" picks the second.
  Script().KeyDown(engine::KeyCode::Alpha3).Next().KeyUp(engine::KeyCode::Alpha3);
  Step(2);
  EXPECT_EQ(camera->currentView.get(), camera->views[0].get());
  Script().KeyDown(engine::KeyCode::Alpha2).Next().KeyUp(engine::KeyCode::Alpha2);
  Step(2);
  EXPECT_EQ(camera->currentView.get(), camera->views[1].get());
}

TEST_F(CameraRigsTest, AFactorAboveOneStopsOnTheView) {
  auto* camera = world.CreateObject("Camera")->AddComponent<CameraController>();
  // 600 times a frame of 1/60 s gives a blend factor of 10. Unclamped, one frame would carry the
  // camera from 0 to 30 instead of stopping at 3.
  camera->transitionSpeed = 600;
  camera->views = {View({3.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f})};
  camera->changeView(0);
  Step(1);
  testing_support::ExpectNear(camera->transform()->position(), {3.0f, 0.0f, 0.0f}, 1e-5f);
  EXPECT_NEAR(camera->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(CameraRigsTest, FlyCameraPitchStopsAtSixty) {
  auto* fly = world.CreateObject("Fly")->AddComponent<CameraFly>();
  // Two moves of 100 push the pitch well past its limit, so the result shows the stop and not the
  // mouse travel.
  Script().MoveTo({0.0f, 0.0f}).Next().MoveTo({0.0f, 100.0f}).Next().MoveTo({0.0f, 200.0f});
  Step(10);
  EXPECT_FLOAT_EQ(fly->rotationY, 60.0f);
  EXPECT_NEAR(engine::Angle(fly->transform()->forward(), engine::kForward), 60.0f, 1e-3f);
  // The angle above has no sign: looking 60 degrees down would pass it too, so the direction is
  // checked apart.
  EXPECT_GT(fly->transform()->forward().y, 0.0f) << "it looks up";
}

TEST_F(CameraRigsTest, FlyCameraMovesAlongItsAxes) {
  auto* fly = world.CreateObject("Fly")->AddComponent<CameraFly>();
  Script().SetAxis(std::string(engine::Input::kVertical), 1.0f);
  Step(60);
  // One second at full axis covers about 2 units; the tolerance of 0.05 leaves room for one frame
  // more or less (2/60 = 0.033).
  EXPECT_NEAR(fly->transform()->position().z, 2.0f, 0.05f);
}

TEST(CameraFlyClamp, WrapsOnceThenClamps) {
  struct Case {
    float angle;
    float clamped;
  };
  // Wrapping has to come before clamping: -400 + 360 = -40 lies within the range, while clamping
  // first would give -60.
  for (const Case& c :
       {Case{-400, -40}, Case{400, 40}, Case{70, 60}, Case{-70, -60}, Case{30, 30}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_FLOAT_EQ(CameraFly::ClampAngle(c.angle, -60, 60), c.clamped);
  }
}

TEST_F(CameraRigsTest, OrbitStartsBehindItsTargetWithItsLimitMended) {
  engine::GameObject* target = world.CreateObject("Target");
  target->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  // Target and limit are set inside the build, so the first frame already runs with both in place.
  world.BeginBuild();
  auto* orbit = world.CreateObject("Orbit")->AddComponent<CameraRotateAround>();
  orbit->target = target->transform();
  orbit->limit = -120;
  world.EndBuild();
  Step(1);
  EXPECT_FLOAT_EQ(orbit->limit, 90.0f);
  EXPECT_FLOAT_EQ(orbit->offset.z, -5.0f);
  // The target's (1, 2, 3) plus the offset of -5 along z gives z = -2.
  testing_support::ExpectNear(orbit->transform()->position(), {1.0f, 2.0f, -2.0f}, 1e-4f);

  Script().Scroll(1).Next().Scroll(-1).Next().Scroll(-1);
  Step(1);
  // A notch is worth 0.25: one forward brings -5 to -4.75, then the two frames with a notch back
  // give -5.25.
  EXPECT_FLOAT_EQ(orbit->offset.z, -4.75f);
  Step(2);
  EXPECT_FLOAT_EQ(orbit->offset.z, -5.25f);
  Script().MoveTo({0.0f, 0.0f}).Next().MoveTo({0.0f, 500.0f});
  Step(5);
  // The mended limit of 90 is what stops the angle here, however far the mouse travels.
  EXPECT_FLOAT_EQ(orbit->Y, 90.0f);
}

}  // namespace
