#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "support/KernelTestWorld.h"

namespace {

enum class Variants { One, Two, Three };
ENGINE_ENUM_TEXT(Variants, One, Two, Three)
enum class Plain { A = 4 };

TEST(TextForm, FloatsAreShortestRoundTripWithoutExponentOrTrailingZero) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {1.0f, "1"},     {0.1f, "0.1"},         {-2.5f, "-2.5"},
      {100.0f, "100"}, {1e-5f, "0.00001"},    {123456.79f, "123456.79"},
      {0.0f, "0"},     {3.14159f, "3.14159"}, {1e20f, "1e+20"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ToText(c.value), c.text) << c.text;
  EXPECT_EQ(engine::ToText(0.1), "0.1");
  EXPECT_EQ(engine::ToText(1e15), "1e+15");
}

TEST(TextForm, AppendTextAddsTheTextFormAfterWhatTheLineHolds) {
  struct Case {
    double value;
    bool asFloat;
    const char* text;
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.0, true, "0"},
      {-0.0, true, "-0"},
      {-7.0, true, "-7"},
      {16777216.0, true, "16777216"},
      {0.1, true, "0.1"},
      {1e-5, true, "0.00001"},
      {9.99e-6, true, "9.99e-06"},
      {9.9e14, true, "990000028057600"},
      {1e15, true, "1e+15"},
      {std::numeric_limits<float>::max(), true, "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), true, "1e-45"},
      {std::numeric_limits<double>::quiet_NaN(), true, "NaN"},
      {kInfinity, true, "Infinity"},
      {-kInfinity, true, "-Infinity"},
      {-0.0, false, "-0"},
      {1700000000.0, false, "1700000000"},
      {0.1, false, "0.1"},
      {-std::numeric_limits<double>::max(), false, "-1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), false, "5e-324"},
      {std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
      {-kInfinity, false, "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string line = "stat ";
    if (c.asFloat) {
      engine::AppendText(line, static_cast<float>(c.value));
      EXPECT_EQ(engine::ToText(static_cast<float>(c.value)), c.text);
    } else {
      engine::AppendText(line, c.value);
      EXPECT_EQ(engine::ToText(c.value), c.text);
    }
    EXPECT_EQ(line, std::string("stat ") + c.text);
  }
}

TEST(TextForm, OtherValues) {
  EXPECT_EQ(engine::ToText(true), "True");
  EXPECT_EQ(engine::ToText(false), "False");
  EXPECT_EQ(engine::ToText(nullptr), "");
  EXPECT_EQ(engine::ToText(std::optional<int>()), "");
  EXPECT_EQ(engine::ToText(std::optional<int>(5)), "5");
  EXPECT_EQ(engine::ToText(Variants::Two), "Two");
  EXPECT_EQ(engine::ToText(Plain::A), "4");
  EXPECT_EQ(engine::ToText(engine::SystemLanguage::Russian), "Russian");
  EXPECT_EQ(engine::ToText(engine::Vector3(1.0f, 0.5f, -2.0f)), "(1, 0.5, -2)");
  EXPECT_EQ(engine::ToText(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(engine::JoinText(", ", "a", nullptr, 3), "a, , 3");
  testing_support::TestWorld world;
  engine::Ref<engine::GameObject> ref = world.CreateObject("Crate");
  EXPECT_EQ(engine::ToText(ref), "Crate");
  world.DestroyImmediate(ref.get());
  EXPECT_EQ(engine::ToText(ref), "");
}

}  // namespace
