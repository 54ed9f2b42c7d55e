/*
 * Checks that a script extended after frames have already run plays its new events in the very
 * next frame, not in frames already past.
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

TEST(ScriptedInputTest, EventsQueuedAfterPlaybackGoToTheNextFrame) {
  Input input;
  input.BeginFrame();
  input.BeginFrame();
  input.Script().Press({1, 1});
  input.BeginFrame();
  EXPECT_TRUE(input.PrimaryPointerWentDown());
  EXPECT_TRUE(input.Script().Finished());
  input.Script().Next(2);
  EXPECT_FALSE(input.Script().Finished());
}

}  // namespace
}  // namespace engine
