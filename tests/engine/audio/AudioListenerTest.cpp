/*
 * Checks that a listener starts enabled and that SetEnabled changes what enabled() reports,
 * without stepping a frame.
 */
#include "engine/audio/AudioListener.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

TEST(AudioListenerTest, KeepsItsEnabledFlag) {
  testing_support::TestWorld world;
  auto* listener = world.CreateObject("Camera")->AddComponent<engine::AudioListener>();
  EXPECT_TRUE(listener->enabled());
  listener->SetEnabled(false);
  EXPECT_FALSE(listener->enabled());
}

}  // namespace
