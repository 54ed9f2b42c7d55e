/*
 * Drives an AudioSource through fixed 0.1 s frames and checks it from two sides: isPlaying() and
 * time() for its state, and the AudioOutput service for the ordered log of actions it caused.
 * Nothing needs to be audible, since a sound's end follows from clip length and scaled game time.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioAction;
using engine::AudioClip;

constexpr float kFrame = 0.1f;

// The world owns the object and its source, so the raw pointer is good only as long as this
// fixture's world.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
  }
  engine::AudioOutput& output() { return world.GetService<engine::AudioOutput>(); }

  testing_support::TestWorld world;
  engine::AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> shot = AudioClip::Make("reload", 1.0f);
  std::shared_ptr<AudioClip> loop = AudioClip::Make("machinegun-loop", 0.5f);
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthOnTheGameClock) {
  source->clip = shot;
  source->Play();
  world.Run(9, kFrame);
  EXPECT_TRUE(source->isPlaying());
  world.time().SetTimeScale(0.0f);  // a paused clock holds the sound
  world.Run(50, kFrame);
  EXPECT_TRUE(source->isPlaying());
  world.time().SetTimeScale(1.0f);
  // The 0.9 s before the pause still count, so two more frames make 1.1 s and pass the clip's 1 s.
  world.Run(2, kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(output().Count(AudioAction::Play, "reload"), 1u);
  source->Stop();  // nothing sounds any more: no stop is heard
  EXPECT_EQ(output().Count(AudioAction::Stop), 0u);
}

TEST_F(AudioSourceTest, LoopRunsUntilStoppedAndEveryActionIsRecorded) {
  source->clip = loop;
  source->loop = true;
  source->volume = 0.5f;
  source->Play();
  world.Run(30, kFrame);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.0f, 1e-3f);  // three seconds: six whole loops
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(output().records().size(), 2u);
  const auto& play = output().records()[0];
  EXPECT_EQ(play.action, AudioAction::Play);
  EXPECT_EQ(play.source, "Speaker");
  EXPECT_TRUE(play.loop);
  EXPECT_FLOAT_EQ(play.volume, 0.5f);
  EXPECT_EQ(output().records()[1].action, AudioAction::Stop);
}

TEST_F(AudioSourceTest, OneShotsOverlap) {
  source->PlayOneShot(shot);
  world.Run(5, kFrame);
  source->PlayOneShot(shot, 0.5f);
  EXPECT_EQ(output().Count(AudioAction::PlayOneShot, "reload"), 2u);
  EXPECT_FLOAT_EQ(output().records()[1].volume, 0.5f);
  // At 1.1 s the first shot (0 to 1.0 s) is over, while the second (0.5 to 1.5 s) lasts until the
  // next run reaches 1.6 s.
  world.Run(6, kFrame);  // the first has ended, the second still sounds
  EXPECT_TRUE(source->isPlaying());
  world.Run(5, kFrame);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ClipTimeEndsWithTheClipWhileAOneShotSoundsOn) {
  source->clip = shot;  // 1 s
  source->Play();
  source->PlayOneShot(AudioClip::Make("worm_roar", 3.0f));
  world.Run(5, kFrame);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  world.Run(10, kFrame);  // the clip is over, the one-shot is not
  EXPECT_TRUE(source->isPlaying());
  // time() follows the main clip alone, so it falls back to zero although isPlaying() still counts
  // the one-shot.
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndDisablingStops) {
  source->clip = loop;
  source->loop = true;
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(output().Count(AudioAction::Stop, "machinegun-loop"), 1u);
  source->Play();
  source->PlayOneShot(shot);
  // The one Play counted here is from before the disabling; the refused calls leave a log message
  // but no output record.
  EXPECT_EQ(output().Count(AudioAction::Play), 1u);
  EXPECT_EQ(output().Count(AudioAction::PlayOneShot), 0u);
  EXPECT_TRUE(world.log().Contains("disabled or inactive"));
}

}  // namespace
