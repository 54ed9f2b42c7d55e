/*
 * Checks that key names and key codes convert both ways, ignoring case, and that unknown input
 * gives no key.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyCodeTest, EveryKeyHasANameThatReadsBack) {
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
    const auto key = static_cast<KeyCode>(i);
    ASSERT_FALSE(KeyName(key).empty()) << i;
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyFromName("LEFT-SHIFT"), KeyCode::LeftShift);
  EXPECT_FALSE(KeyFromName("").has_value());
  EXPECT_FALSE(KeyFromName("f13").has_value());
  EXPECT_EQ(NumberKey(7), KeyCode::Alpha7);
  // Only a single digit has a key, so 10 gives None.
  EXPECT_EQ(NumberKey(10), KeyCode::None);
}

}  // namespace
}  // namespace engine
