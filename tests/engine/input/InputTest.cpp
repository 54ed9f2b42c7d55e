#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

TEST(InputTest, KeyEdgesLastOneFrame) {
  Input input;
  input.Script().KeyDown(KeyCode::W).Next(2).KeyUp(KeyCode::W);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::W));
  EXPECT_TRUE(input.GetKey(KeyCode::W));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::W));
  EXPECT_TRUE(input.GetKey(KeyCode::W));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
  EXPECT_FALSE(input.GetKey(KeyCode::W));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyUp(KeyCode::W));
}

TEST(InputTest, NumberKeysReportTheirDigit) {
  Input input;
  input.Script().KeyDown(KeyCode::Alpha0).Next().KeyDown(KeyCode::Alpha3);
  input.BeginFrame();
  EXPECT_EQ(input.NumberKeyDown(), 0);
  input.BeginFrame();
  EXPECT_EQ(input.NumberKeyDown(), 3);
  input.BeginFrame();
  EXPECT_EQ(input.NumberKeyDown(), -1);
}

TEST(InputTest, MovementAxesSumKeysStickAndFedValuesClamped) {
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    float fed;
    float expected;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, 0.0f, 0.0f},
      {"right key", {KeyCode::D}, 0.0f, 1.0f},
      {"left arrow", {KeyCode::LeftArrow}, 0.0f, -1.0f},
      {"both keys cancel", {KeyCode::A, KeyCode::D}, 0.0f, 0.0f},
      {"fed value", {}, 0.25f, 0.25f},
      {"key plus fed clamps", {KeyCode::RightArrow}, 0.5f, 1.0f},
      {"key against fed", {KeyCode::A}, 0.5f, -0.5f},
  };
  for (const auto& c : cases) {
    Input input;
    auto& script = input.Script();
    for (KeyCode k : c.keys) script.KeyDown(k);
    script.SetAxis("Horizontal", c.fed);
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxis(Input::kHorizontal), c.expected) << c.what;
    EXPECT_FLOAT_EQ(input.GetAxis(Input::kVertical), 0.0f) << c.what;
  }
}

TEST(InputTest, PointerAxesFollowMovementAndWheelLastsOneFrame) {
  Input input;
  input.pointerSensitivity = 0.5f;
  input.Script().MoveTo({10, 10}).Next().MoveTo({30, 4}).Scroll(2).Next();
  input.BeginFrame();
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kPointerX), 10.0f);
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kPointerY), -3.0f);
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kScrollWheel), 2.0f);
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kPointerX), 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kScrollWheel), 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("No Such Axis"), 0.0f);
}

TEST(InputTest, PrimaryPointerWentDownOnlyInThePressFrame) {
  Input input;
  input.Script().Press({5, 6}).Next().MoveTo({7, 8}).Next().Release();
  input.BeginFrame();
  EXPECT_TRUE(input.PrimaryPointerWentDown());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(5, 6));
  input.BeginFrame();
  EXPECT_FALSE(input.PrimaryPointerWentDown());
  EXPECT_TRUE(input.PrimaryPointerHeld());
  input.BeginFrame();
  EXPECT_TRUE(input.PrimaryPointerWentUp());
  EXPECT_FALSE(input.GetPointerButton(0));
  EXPECT_FALSE(input.GetPointerButtonDown(7));
}

// "Fire1" is the tap or click that tools and the tap-to-search read by name; other buttons of the
// pointer and unknown names never count as it.
TEST(InputTest, Fire1IsThePrimaryPointerButton) {
  Input input;
  input.Script().Press({5, 6}).Next().Next().Release().Next().Press({1, 1}, 1).Next().Release(1);
  struct Frame {
    bool held, down, up;
  };
  const Frame frames[] = {
      {true, true, false},    // pressed
      {true, false, false},   // held
      {false, false, true},   // released
      {false, false, false},  // the second button goes down
      {false, false, false},  // and up
  };
  for (const Frame& f : frames) {
    input.BeginFrame();
    const int frame = static_cast<int>(input.frameCount());
    EXPECT_EQ(input.GetButton(Input::kFire1), f.held) << frame;
    EXPECT_EQ(input.GetButtonDown("Fire1"), f.down) << frame;
    EXPECT_EQ(input.GetButtonUp("Fire1"), f.up) << frame;
    EXPECT_EQ(input.GetButton("Fire2") || input.GetButtonDown("fire1"), false) << frame;
  }
}

TEST(InputTest, TouchPhasesAcrossFrames) {
  Input input;
  input.Script().TouchDown(4, {1, 1}).Next().TouchMove(4, {3, 1}).Next().Next().TouchUp(4);
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 5; ++i) {
    input.BeginFrame();
    if (input.touchCount() == 1) phases.push_back(input.GetTouch(0).phase);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved,
                                             TouchPhase::Stationary, TouchPhase::Ended}));
  EXPECT_EQ(input.GetTouch(3).fingerId, 0);
}

TEST(InputTest, JoystickGrabsAFingerThatGoesDownInItsArea) {
  Input input;
  auto& stick = input.joystick();
  stick.enabled = true;
  stick.areaMin = {0, 0};
  stick.areaMax = {200, 200};
  stick.radius = 50;
  input.Script()
      .TouchDown(1, {300, 300})  // outside: ignored
      .TouchDown(2, {100, 100})
      .Next()
      .TouchMove(2, {125, 100})
      .TouchMove(1, {100, 100})  // slides in: still not the stick's finger
      .Next()
      .TouchMove(2, {100, 300})  // far past the radius: full deflection
      .Next()
      .TouchUp(2);
  input.BeginFrame();
  EXPECT_EQ(stick.finger(), 2);
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kHorizontal), 0.0f);
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kHorizontal), 0.5f);
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kVertical), 1.0f);
  EXPECT_NEAR(input.GetAxis(Input::kHorizontal), 0.0f, 1e-6f);
  input.BeginFrame();
  EXPECT_FALSE(stick.held());
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kVertical), 0.0f);
}

}  // namespace
}  // namespace engine
