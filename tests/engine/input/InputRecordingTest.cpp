#include "engine/input/InputRecording.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

constexpr std::string_view kSample =
    "# a short walk and a tap\n"
    "input-recording 1\n"
    "\n"
    "0 key w down\n"
    "0 axis Horizontal -0.25\n"
    "2 press 100.5 200 \n"
    "3 move 0.1 -3.75\r\n"
    "4 release\n"
    "4 touch 3 down 10 20\n"
    "5 touch 3 move 11 20\n"
    "6 touch 3 up\n"
    "6 scroll -1\n"
    "7 key w up\n";

TEST(InputRecordingTest, ParsesEveryCommand) {
  auto parsed = InputRecording::Parse(kSample);
  ASSERT_TRUE(parsed.recording) << parsed.error;
  const auto& events = parsed.recording->events();
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(events[0].key, KeyCode::W);
  EXPECT_EQ(events[1].axis, "Horizontal");
  EXPECT_FLOAT_EQ(events[1].value, -0.25f);
  EXPECT_EQ(events[2].frame, 2);
  EXPECT_EQ(events[2].point, glm::vec2(100.5f, 200.0f));
  EXPECT_EQ(events[3].point, glm::vec2(0.1f, -3.75f));
  EXPECT_EQ(events[6].kind, InputEvent::Kind::TouchMove);
  EXPECT_EQ(events[6].button, 3);
  EXPECT_EQ(parsed.recording->frameCount(), 8);
}

TEST(InputRecordingTest, BadFilesGiveALineAndAReason) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string h = "input-recording 1\n";
  const std::vector<Case> cases = {
      {"", "line 1: expected the header 'input-recording 1'"},
      {"input-recording 2\n", "line 1: expected the header 'input-recording 1'"},
      {h + "0 jump\n", "line 2: unknown command 'jump'"},
      {h + "x press 1 2\n", "line 2: bad frame number"},
      {h + "-1 release\n", "line 2: bad frame number"},
      {h + "5 release\n3 release\n", "line 3: frames must not go down"},
      {h + "0 press 1\n", "line 2: press needs x y [button]"},
      {h + "0 press 1 2 9\n", "line 2: press needs x y [button]"},
      {h + "0 move 1 nan\n", "line 2: move needs x y"},
      {h + "0 move 1 1e30\n", "line 2: move needs x y"},
      {h + "0 key f13 down\n", "line 2: unknown key 'f13'"},
      {h + "0 key w sideways\n", "line 2: key needs down or up"},
      {h + "0 touch -1 up\n", "line 2: touch needs a finger id from 0 to 1000"},
      {h + "0 touch 1 down 5\n", "line 2: touch down and move need x y"},
      {h + "0\n", "line 2: expected a frame and a command"},
  };
  for (const auto& c : cases) {
    auto parsed = InputRecording::Parse(c.text);
    EXPECT_FALSE(parsed.recording) << c.text;
    EXPECT_EQ(parsed.error, c.error) << c.text;
  }
}

// A recording put together by hand, events out of order and one before the first frame, still
// writes a file that reads back and plays as the recording itself does.
TEST(InputRecordingTest, HandMadeRecordingWritesAFileThatReadsBack) {
  auto event = [](std::int64_t frame, InputEvent::Kind kind, KeyCode key) {
    InputEvent e;
    e.frame = frame;
    e.kind = kind;
    e.key = key;
    return e;
  };
  using Kind = InputEvent::Kind;
  const InputRecording made({event(3, Kind::KeyUp, KeyCode::W), event(0, Kind::KeyDown, KeyCode::W),
                             event(-2, Kind::KeyDown, KeyCode::A),
                             event(3, Kind::KeyUp, KeyCode::A)});
  const auto parsed = InputRecording::Parse(made.ToText());
  ASSERT_TRUE(parsed.recording) << parsed.error << "\n" << made.ToText();

  auto play = [](std::shared_ptr<InputSource> source) {
    Input input;
    input.SetSource(std::move(source));
    std::vector<std::pair<bool, bool>> held;
    for (int frame = 0; frame < 5; ++frame) {
      input.BeginFrame();
      held.emplace_back(input.GetKey(KeyCode::W), input.GetKey(KeyCode::A));
    }
    return held;
  };
  const auto expected = std::vector<std::pair<bool, bool>>{
      {true, true}, {true, true}, {true, true}, {false, false}, {false, false}};
  EXPECT_EQ(play(made.Player()), expected);
  EXPECT_EQ(play(parsed.recording->Player()), expected);
}

TEST(InputRecordingTest, MissingFileIsAnError) {
  auto parsed = InputRecording::Load("/nonexistent/dir/run.input");
  EXPECT_FALSE(parsed.recording);
  EXPECT_EQ(parsed.error, "cannot read the input file '/nonexistent/dir/run.input'");
}

// Records a scripted run, writes it, reads it back and replays it twice: every replay sees the
// same states as the live run, positions bit for bit.
TEST(InputRecordingTest, RecordedRunReplaysIdentically) {
  auto run = [](std::shared_ptr<InputSource> source, InputRecorder* recorder) {
    Input input;
    input.SetSource(std::move(source));
    std::vector<std::tuple<glm::vec2, bool, float, int, float>> trace;
    for (int frame = 0; frame < 12; ++frame) {
      input.BeginFrame();
      if (recorder) recorder->Capture(input.previousState(), input.state());
      trace.emplace_back(input.pointerPosition(), input.PrimaryPointerHeld(),
                         input.GetAxis(Input::kHorizontal), input.touchCount(),
                         input.GetAxis(Input::kScrollWheel));
    }
    return trace;
  };
  auto live = std::make_shared<ScriptedInput>();
  live->Press({0.1f, 1.0f / 3.0f})
      .KeyDown(KeyCode::D)
      .Next()
      .MoveTo({12.345678f, -7.0f})
      .TouchDown(2, {5, 5})
      .Scroll(0.5f)
      .Next(3)
      .Release()
      .SetAxis("Vertical", 0.75f)
      .TouchUp(2)
      .Next(2)
      .KeyUp(KeyCode::D);
  InputRecorder recorder;
  const auto original = run(live, &recorder);

  const testing_support::TempFolder folder;
  const std::string path = folder.File("run.input");
  ASSERT_TRUE(recorder.recording().Save(path));
  auto loaded = InputRecording::Load(path);
  ASSERT_TRUE(loaded.recording) << loaded.error;
  EXPECT_EQ(loaded.recording->events(), recorder.recording().events());
  EXPECT_EQ(run(loaded.recording->Player(), nullptr), original);
  EXPECT_EQ(run(loaded.recording->Player(), nullptr), original);
}

}  // namespace
}  // namespace engine
