#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;

constexpr float kFrame = 1.0f / 60.0f;

std::vector<std::string> EventNames(const AnimationClip& clip, double from, double to,
                                    bool includeFrom) {
  std::vector<const AnimationEvent*> out;
  clip.EventsBetween(from, to, includeFrom, out);
  std::vector<std::string> names;
  for (const auto* e : out) names.push_back(e->function);
  return names;
}

TEST(AnimationClipEvents, SpansOfNormalisedTime) {
  AnimationClip loop{"Run", 1.0f, true, {{0.5f, "B", {}, {}}, {0.0f, "A", {}, {}}}};
  AnimationClip once = loop;
  once.loop = false;
  struct Case {
    const AnimationClip* clip;
    double from, to;
    bool includeFrom;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {&loop, 0.0, 0.1, true, {"A"}},                  // the start counts on the first update
      {&loop, 0.0, 0.1, false, {}},                    // but not afterwards
      {&loop, 0.4, 0.5, false, {"B"}},                 // end of the span is included
      {&loop, 0.5, 0.6, false, {}},                    // its start is not
      {&loop, 0.9, 2.6, false, {"A", "B", "A", "B"}},  // a long frame crosses loops in order
      {&once, 0.9, 2.6, false, {}},                    // a clip that does not loop is cut at 1
      {&once, 0.0, 5.0, true, {"A", "B"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EventNames(*c.clip, c.from, c.to, c.includeFrom), c.expected)
        << c.from << ".." << c.to;
}

class Listener : public engine::Behaviour {
 public:
  Listener() { engine::Operations::Register("ButtonTap", &Listener::ButtonTap); }
  void ButtonTap(std::string clip) { taps.push_back(std::move(clip)); }
  std::vector<std::string> taps;
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = world.CreateObject("TaskIcon");
    listener = object->AddComponent<Listener>();
    player = object->AddComponent<engine::Animation>();
    player->AddClip({"Arm_cock|dead", 0.5f, false, {{1.0f, "ButtonTap", {}, "dead"}}});
    player->AddClip({"Arm_cock|Walk_fast", 1.0f, true, {}});
  }
  engine::World world;
  engine::GameObject* object = nullptr;
  Listener* listener = nullptr;
  engine::Animation* player = nullptr;
};

TEST_F(AnimationTest, ClipWithoutLoopEndsAfterItsLengthAndFiresItsEvent) {
  EXPECT_TRUE(player->Play("Arm_cock|dead"));
  EXPECT_TRUE(player->IsPlaying("Arm_cock|dead"));
  world.Run(29, kFrame);
  EXPECT_TRUE(player->isPlaying());
  world.Run(2, kFrame);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(listener->taps, std::vector<std::string>{"dead"});
}

TEST_F(AnimationTest, SpeedCrossFadeAndUnknownClips) {
  player->SetSpeed("Arm_cock|Walk_fast", 2.0f);
  EXPECT_EQ(player->GetSpeed("Arm_cock|Walk_fast"), 2.0f);
  EXPECT_TRUE(player->CrossFade("Arm_cock|Walk_fast"));
  world.Run(30, kFrame);
  EXPECT_NEAR(player->normalizedTime(), 1.0f, 1e-3f);
  EXPECT_TRUE(player->isPlaying());  // loops on
  EXPECT_FALSE(player->Play("Nope"));
  EXPECT_TRUE(player->IsPlaying("Arm_cock|Walk_fast"));
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->GetClip("Nope"), nullptr);
  EXPECT_EQ(player->GetClipCount(), 2);
}

class Replayer : public engine::Behaviour {
 public:
  Replayer() { engine::Operations::Register("PlayAgain", &Replayer::PlayAgain); }
  void PlayAgain(std::string clip) {
    ++replays;
    GetComponent<engine::Animation>()->Play(clip);
  }
  int replays = 0;
};

TEST_F(AnimationTest, ClipReplayedByItsLastEventKeepsPlaying) {
  auto* go = world.CreateObject("Door");
  auto* replayer = go->AddComponent<Replayer>();
  auto* door = go->AddComponent<engine::Animation>();
  door->AddClip({"Swing", 0.5f, false, {{1.0f, "PlayAgain", {}, "Swing"}}});
  ASSERT_TRUE(door->Play("Swing"));
  world.Run(31, kFrame);
  EXPECT_EQ(replayer->replays, 1);
  EXPECT_TRUE(door->IsPlaying("Swing"));
  EXPECT_LT(door->normalizedTime(), 0.2f);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyAtStart) {
  auto* other = world.CreateObject("Prize")->AddComponent<engine::Animation>();
  other->AddClip({"Spin", 1.0f, true, {}});
  other->clip = "Spin";
  world.Step(kFrame);
  EXPECT_TRUE(other->IsPlaying("Spin"));
}

}  // namespace
