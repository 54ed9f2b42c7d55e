/*
 * Checks that counts survive the way to text and back, and that text which is no plain finite
 * number is refused with 0 and a false flag.
 */
#include <gtest/gtest.h>

#include "game/data/CountText.h"

namespace {

TEST(CountText, WritesWithAPointAndReadsPointOrComma) {
  EXPECT_EQ(CountToText(2.5f), "2.5");
  EXPECT_EQ(CountToText(3.0f), "3");
  EXPECT_EQ(CountToText(1.35f), "1.35");
  EXPECT_EQ(CountToText(-0.5f), "-0.5");

  struct Case {
    const char* text;
    float value;
    bool ok;
  };
  const Case cases[] = {
      {"2.5", 2.5f, true},   {"2,5", 2.5f, true},  {" 7 ", 7.0f, true},
      {"1.35", 1.35f, true}, {"", 0.0f, false},    {"abc", 0.0f, false},
      {"1.5x", 0.0f, false}, {"nan", 0.0f, false}, {"1e40", 0.0f, false},
  };
  for (const auto& c : cases) {
    // Starts as the wrong answer, so a flag that is never written fails.
    bool ok = !c.ok;
    EXPECT_FLOAT_EQ(CountFromText(c.text, &ok), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  // Compared exactly: the text must keep enough digits to give back the same float.
  for (float value : {0.0f, 1.0f, 2.35f, 10.99f, 0.1f, 123456.5f}) {
    EXPECT_EQ(CountFromText(CountToText(value)), value);
  }
}

}  // namespace
