/*
 * Checks that a world feeds its input to behaviours, using a reader component that samples the
 * axis and pointer in every Update. Each test queues input first, by script or from a recorded
 * file, then runs the world and compares the reader's samples, one per frame.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Reads the input in its per-frame step, as game code does.
class AxisReader : public Behaviour {
 public:
  std::vector<float> horizontal;
  std::vector<bool> wentDown;
  void Update() override {
    Input& input = Input::Of(world());
    horizontal.push_back(input.GetAxis(Input::kHorizontal));
    wentDown.push_back(input.PrimaryPointerWentDown());
  }
};

TEST(InputWorldTest, TheWorldReadsInputBeforeBehavioursRun) {
  testing_support::TestWorld world;
  auto* reader = world.CreateObject("Reader")->AddComponent<AxisReader>();
  // D and the press fall in the first frame and Next moves the release to the second, so the axis
  // reads 1, 0, 0 and the third frame runs past the script.
  Input::Of(world).Script().KeyDown(KeyCode::D).Press({1, 2}).Next().KeyUp(KeyCode::D);
  world.Run(3, 0.02f);
  EXPECT_EQ(reader->horizontal, (std::vector<float>{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(reader->wentDown, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(&Input::Of(world), &Input::Of(world));
  EXPECT_EQ(Input::Of(world).frameCount(), 3);
}

TEST(InputWorldTest, PlaysARecordedFileAndRefusesABadOne) {
  const testing_support::TempFolder folder;
  const std::string good = folder.File("good.input");
  const std::string bad = folder.File("bad.input");
  std::ofstream(good) << "input-recording 1\n1 key right down\n2 key right up\n";
  std::ofstream(bad) << "input-recording 1\n0 fly\n";
  testing_support::TestWorld world;
  auto* reader = world.CreateObject("Reader")->AddComponent<AxisReader>();
  // The refused file must leave no source behind, so it is tried before the good one.
  EXPECT_EQ(Input::Of(world).PlayRecording(bad), "line 2: unknown command 'fly'");
  EXPECT_EQ(Input::Of(world).source(), nullptr);
  EXPECT_EQ(Input::Of(world).PlayRecording(good), "");
  world.Run(4, 0.02f);
  EXPECT_EQ(reader->horizontal, (std::vector<float>{0.0f, 1.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Input::Of(world).source()->Finished());
}

}  // namespace
}  // namespace engine
