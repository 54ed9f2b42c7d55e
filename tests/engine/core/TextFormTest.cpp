#include <gtest/gtest.h>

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
