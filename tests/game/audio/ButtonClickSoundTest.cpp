/*
 * Presses a button that carries ButtonClickSound and counts the one-shots that reach the audio
 * output. The world is prepared in order: the manager with its clip, Global pointing at it, then
 * the button.
 */
#include "game/audio/ButtonClickSound.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/core/Global.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioAction;

TEST(ButtonClickSoundTest, PlaysTheButtonPressWhenPressed) {
  testing_support::TestWorld world;
  // The sound manager as the start-up scene makes it: its clips set before its creation step.
  world.BeginBuild();
  engine::GameObject* object = world.CreateObject("SimpleAudioManager");
  object->AddComponent<engine::AudioSource>();
  auto* audio = object->AddComponent<SimpleAudioManager>();
  audio->audioClips = {engine::AudioClip::Make("button-press", 0.2f)};
  world.EndBuild();
  world.CreateObject("Global")->AddComponent<Global>()->SimpleAudioManager = audio;

  engine::GameObject* canvas = interface_test::MakeCanvas(world);
  interface_test::MakeBox(world, "ButtonOk", canvas, {0, 0})->AddComponent<ButtonClickSound>();
  // A reference to the world's own output, so each later count includes what was played since.
  const auto& output = world.GetService<engine::AudioOutput>();
  interface_test::Script(world).Press({500, 500}).Next().Release();
  world.Run(3, 0.1f);
  EXPECT_EQ(output.Count(AudioAction::PlayOneShot, "button-press"), 1u);
  interface_test::Script(world).Press({5, 5}).Next().Release();  // beside the button
  world.Run(3, 0.1f);
  // The count is a running total: still 1 means that the press outside the box added nothing.
  EXPECT_EQ(output.Count(AudioAction::PlayOneShot, "button-press"), 1u);
}

}  // namespace
