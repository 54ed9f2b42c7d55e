/*
 * Checks that sequences depend on the seed, that both ends of an int range can be drawn, and that
 * picking from nothing throws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

TEST(Random, TheSameSeedGivesTheSameSequence) {
  TestWorld a(42), b(42), c(43);
  std::vector<int> sa, sb, sc;
  for (int i = 0; i < 20; ++i) {
    sa.push_back(a.random().Range(0, 1000));
    sb.push_back(b.random().Range(0, 1000));
    sc.push_back(c.random().Range(0, 1000));
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
}

TEST(Random, RangesIncludeBothEnds) {
  engine::Random random(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = random.Range(1, 3);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    sawLow |= v == 1;
    sawHigh |= v == 3;
    float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  // With three equally acceptable values, 2000 draws make it practically certain that both ends
  // appear, and the fixed seed makes the outcome repeatable.
  EXPECT_TRUE(sawLow && sawHigh);
  // A range of one value is legal.
  EXPECT_EQ(random.Range(5, 5), 5);
  std::vector<int> items{10, 20, 30};
  int picked = random.Pick(items);
  EXPECT_TRUE(picked == 10 || picked == 20 || picked == 30);
  EXPECT_THROW(random.Pick(std::vector<int>{}), engine::EngineException);
}

}  // namespace
