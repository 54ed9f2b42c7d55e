/*
 * Drives the clip player frame by frame in a small test world and checks which clip plays, how far
 * it has come and which events reach a listener on the same object. Events find their receiver by
 * the name it registered as an operation. Frames are a sixtieth of a second, so each expected
 * position follows from the number of frames, the clip's length and its speed.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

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
    // The event sits at normalised time 1, the very end of the clip, and passes the text "dead" to
    // ButtonTap.
    player->AddClip({"Arm_cock|dead", 0.5f, false, {{1.0f, "ButtonTap", {}, "dead"}}});
    player->AddClip({"Arm_cock|Walk_fast", 1.0f, true, {}});
  }
  testing_support::TestWorld world;
  engine::GameObject* object = nullptr;
  Listener* listener = nullptr;
  engine::Animation* player = nullptr;
};

TEST_F(AnimationTest, ClipWithoutLoopEndsAfterItsLengthAndFiresItsEvent) {
  EXPECT_TRUE(player->Play("Arm_cock|dead"));
  EXPECT_TRUE(player->IsPlaying("Arm_cock|dead"));
  // 29 frames are about 0.483 s, just short of the 0.5 s clip; two more make about 0.517 s and
  // pass its end.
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
  // Half a second at double speed covers the one-second clip once.
  world.Run(30, kFrame);
  EXPECT_NEAR(player->normalizedTime(), 1.0f, 1e-3f);
  EXPECT_TRUE(player->isPlaying());  // loops on
  // A failed Play leaves the running clip alone.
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
  // The end is reached around frame 30, where the event starts the clip again. The player must not
  // stop it afterwards as finished, and the new run is still near its start.
  world.Run(31, kFrame);
  EXPECT_EQ(replayer->replays, 1);
  EXPECT_TRUE(door->IsPlaying("Swing"));
  EXPECT_LT(door->normalizedTime(), 0.2f);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyAtStart) {
  auto* other = world.CreateObject("Prize")->AddComponent<engine::Animation>();
  other->AddClip({"Spin", 1.0f, true, {}});
  // Set before the first step, since the automatic start happens there.
  other->clip = "Spin";
  world.Step(kFrame);
  EXPECT_TRUE(other->IsPlaying("Spin"));
}

}  // namespace
