/*
 * Runs the sound manager in a test world and checks it through the calls recorded by the audio
 * output, the log and the manager's own fields. MakeManager fills in clips and tracks before the
 * creation step; the tests then call the manager and step frames of kFrame seconds. Counts are
 * totals since the start of a test, so an unchanged count means nothing new was played.
 */
#include "game/audio/SimpleAudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioAction;
using engine::AudioClip;

constexpr float kFrame = 0.1f;

// GoogleTest builds a new fixture for each test, so no sounds, log lines or counts carry over
// between tests.
class SimpleAudioManagerTest : public ::testing::Test {
 protected:
  // Builds the manager's object as the start-up scene does: fields set before its creation step.
  SimpleAudioManager* MakeManager(std::vector<std::shared_ptr<AudioClip>> tracks) {
    world.BeginBuild();
    engine::GameObject* object = world.CreateObject("SimpleAudioManager");
    object->AddComponent<engine::AudioSource>();
    auto* manager = object->AddComponent<SimpleAudioManager>();
    // "button-press" appears twice, with lengths 0.2 and 9.0, so the length tells which of the two
    // the manager kept.
    manager->audioClips = {
        AudioClip::Make("button-press", 0.2f), AudioClip::Make("machinegun-loop", 0.5f),
        AudioClip::Make("assault-rifle-loop", 0.5f), AudioClip::Make("button-press", 9.0f)};
    manager->musicTracks = std::move(tracks);
    world.EndBuild();
    return manager;
  }
  engine::AudioOutput& output() { return world.GetService<engine::AudioOutput>(); }

  testing_support::TestWorld world;
};

TEST_F(SimpleAudioManagerTest, OneLoopPerNameUntilItIsStopped) {
  auto* audio = MakeManager({});
  engine::AudioSource* loop = audio->PlayLoopSound("machinegun-loop");
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_TRUE(loop->loop);
  // While the loop is running, a second request for the same name returns null and starts nothing.
  EXPECT_EQ(audio->PlayLoopSound("machinegun-loop"), nullptr);
  EXPECT_EQ(output().Count(AudioAction::Play, "machinegun-loop"), 1u);
  // The loop's source is destroyed after the stop, so the raw pointer must not be used from then
  // on; the Ref can still be tested and turns false.
  engine::Ref<engine::AudioSource> ref(loop);
  audio->StopLoopSound("machinegun-loop");
  // Stopping a name that no longer loops does nothing, which is why a single Stop is recorded
  // below.
  audio->StopLoopSound("machinegun-loop");
  world.Step(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(output().Count(AudioAction::Stop, "machinegun-loop"), 1u);
  EXPECT_TRUE(audio->loopSounds.empty());
  EXPECT_NE(audio->PlayLoopSound("machinegun-loop"), nullptr);  // free to start again
}

TEST_F(SimpleAudioManagerTest, EffectsOffSilenceEverything) {
  auto* audio = MakeManager({});
  audio->PlayLoopSound("machinegun-loop");
  audio->TestSound();
  audio->SetAudioOnOff(false);
  // One stop for the loop and one for the sound started by TestSound.
  EXPECT_EQ(output().Count(AudioAction::Stop), 2u);
  EXPECT_TRUE(audio->loopSounds.empty());
  EXPECT_EQ(audio->PlayLoopSound("machinegun-loop"), nullptr);
  audio->PlayOneShot("button-press");
  EXPECT_EQ(output().Count(AudioAction::PlayOneShot), 0u);
  audio->SetAudioOnOff(true);  // restarts nothing
  // Still the two plays from before the switch-off.
  EXPECT_EQ(output().Count(AudioAction::Play), 2u);
  audio->PlayOneShot("button-press");
  audio->PlayOneShot("button-press");  // one-shots overlap
  EXPECT_EQ(output().Count(AudioAction::PlayOneShot, "button-press"), 2u);
  EXPECT_TRUE(audio->audioSource->isPlaying());
}

TEST_F(SimpleAudioManagerTest, UnknownAndDuplicateNamesAreLogged) {
  auto* audio = MakeManager({});
  audio->PlayOneShot("grenade-explosion");
  EXPECT_TRUE(world.log().Contains("No such sound: grenade-explosion"));
  EXPECT_EQ(audio->PlayLoopSound("train_main"), nullptr);
  EXPECT_TRUE(world.log().Contains("No such sound: train_main"));
  EXPECT_TRUE(world.log().Contains("Duplicate sound name: button-press"));
  EXPECT_EQ(audio->clipLinks.at("button-press")->length, 0.2f);  // the first one stays
  EXPECT_EQ(output().records().size(), 0u);
}

TEST_F(SimpleAudioManagerTest, WithoutASourceOfItsOwnOneShotsFailAsUnknownSounds) {
  world.BeginBuild();
  engine::GameObject* object = world.CreateObject("SimpleAudioManager");
  auto* audio = object->AddComponent<SimpleAudioManager>();
  audio->audioClips = {AudioClip::Make("button-press", 0.2f), AudioClip::Make("door", 0.5f)};
  world.EndBuild();
  EXPECT_FALSE(audio->audioSource);
  // The manager adds this source for music and does not take it for one-shots, so audioSource
  // stays empty.
  EXPECT_EQ(object->GetComponents<engine::AudioSource>().size(), 1u);  // the music channel only
  audio->PlayOneShot("button-press");
  // The clip is in the list, yet the missing source is reported with the same message as an
  // unknown name.
  EXPECT_TRUE(world.log().Contains("No such sound: button-press"));
  EXPECT_EQ(output().Count(AudioAction::PlayOneShot), 0u);
  EXPECT_NE(audio->PlayLoopSound("door"), nullptr);  // loops bring their own source
}

TEST_F(SimpleAudioManagerTest, WithoutTracksNoMusicPlays) {
  auto* audio = MakeManager({});
  world.Run(10, kFrame);
  EXPECT_FALSE(audio->nextTrack.running());
  EXPECT_FALSE(audio->musicChannel->isPlaying());
  EXPECT_EQ(output().records().size(), 0u);
}

TEST_F(SimpleAudioManagerTest, MusicPlaysTrackAfterTrackOnOneRoutine) {
  auto* audio = MakeManager({AudioClip::Make("theme-a", 1.0f), AudioClip::Make("theme-b", 1.0f)});
  world.Step(kFrame);  // start: the first track
  EXPECT_EQ(output().Count(AudioAction::Play), 1u);
  EXPECT_FLOAT_EQ(audio->musicChannel->volume, 0.5f);
  // Eleven frames of 0.1 s are 1.1 s, just past the end of the 1 s track, so the second one has
  // started.
  world.Run(11, kFrame);
  EXPECT_EQ(output().Count(AudioAction::Play), 2u);
  EXPECT_TRUE(audio->musicChannel->isPlaying());
  EXPECT_EQ(audio->runningRoutineCount(), 1u);

  audio->SetMusicOnOff(true);  // already playing: nothing changes
  audio->SetMusicOnOff(true);
  EXPECT_EQ(audio->runningRoutineCount(), 1u);
  EXPECT_EQ(output().Count(AudioAction::Play), 2u);

  audio->SetMusicOnOff(false);
  EXPECT_FALSE(audio->musicChannel->isPlaying());
  // Three seconds would be enough for further tracks to start if the routine still played them
  // while music is off.
  world.Run(30, kFrame);
  EXPECT_EQ(output().Count(AudioAction::Play), 2u);
  audio->SetMusicOnOff(true);  // plays at once
  EXPECT_TRUE(audio->musicChannel->isPlaying());
  EXPECT_EQ(audio->runningRoutineCount(), 1u);

  audio->StopMusic();
  EXPECT_FALSE(audio->musicChannel->isPlaying());
  EXPECT_FALSE(audio->nextTrack.running());
  world.Run(30, kFrame);
  // Three plays in all: the first two tracks and the one started by switching music back on. None
  // follows StopMusic.
  EXPECT_EQ(output().Count(AudioAction::Play), 3u);
}

}  // namespace
