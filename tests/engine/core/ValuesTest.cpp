#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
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

TEST(Approximately, FloatsVectorsAndColours) {
  EXPECT_TRUE(engine::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(engine::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(engine::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(engine::Approximately(0.0f, 1e-30f));
  EXPECT_TRUE(engine::Approximately(engine::Vector3(1, 2, 3), engine::Vector3(1, 2, 3.000001f)));
  EXPECT_FALSE(engine::Approximately(engine::Vector3(1, 2, 3), engine::Vector3(1, 2, 3.001f)));
  EXPECT_TRUE(engine::Approximately(engine::Color(1, 0, 0, 1), engine::Color::Red()));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {-0.5f, 0},
                                         {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {3.5f, 4}};
  for (auto [value, expected] : cases) EXPECT_EQ(engine::RoundToInt(value), expected) << value;
  EXPECT_FLOAT_EQ(engine::RoundHalfEven(2.5f), 2.0f);
}

TEST(TransformMath, EulerAnglesReadBackInZeroTo360) {
  testing_support::TestWorld world;
  auto* t = world.CreateObject("T")->transform();
  t->SetEulerAngles({-90.0f, 30.0f, 0.0f});
  auto e = t->eulerAngles();
  EXPECT_NEAR(e.x, 270.0f, 1e-3f);
  EXPECT_NEAR(e.y, 30.0f, 1e-3f);
  t->SetEulerAngles({10.0f, 20.0f, 30.0f});
  e = t->eulerAngles();
  EXPECT_NEAR(e.x, 10.0f, 1e-3f);
  EXPECT_NEAR(e.y, 20.0f, 1e-3f);
  EXPECT_NEAR(e.z, 30.0f, 1e-3f);
  t->SetEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_TRUE(engine::Approximately(t->forward(), engine::Vector3(1, 0, 0)));
  EXPECT_TRUE(engine::Approximately(t->right(), engine::Vector3(0, 0, -1)));
}

TEST(TransformMath, ParentsCarryChildrenAndReparentingKeepsWorldOrLocalValues) {
  testing_support::TestWorld world;
  auto* parent = world.CreateObject("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  auto* child = world.CreateObject("Child", parent);
  child->transform()->SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(engine::Approximately(child->transform()->position(), engine::Vector3(12, 0, 0)));
  EXPECT_TRUE(engine::Approximately(parent->transform()->InverseTransformPoint({12, 0, 0}),
                                    engine::Vector3(0, 0, 1)));

  child->SetParent(nullptr, true);
  EXPECT_TRUE(engine::Approximately(child->transform()->position(), engine::Vector3(12, 0, 0)));
  EXPECT_TRUE(engine::Approximately(child->transform()->lossyScale(), engine::Vector3(2, 2, 2)));
  child->SetParent(parent, false);
  EXPECT_TRUE(
      engine::Approximately(child->transform()->localPosition(), engine::Vector3(12, 0, 0)));

  auto* eye = world.CreateObject("Eye")->transform();
  eye->LookAt(engine::Vector3(0, 0, -5));
  EXPECT_TRUE(engine::Approximately(eye->forward(), engine::Vector3(0, 0, -1)));
}

TEST(Device, SettingsFileAndCommandLineWithSafeDefaults) {
  engine::DeviceInfo device;
  EXPECT_EQ(device.systemLanguage, engine::SystemLanguage::English);
  EXPECT_FALSE(device.persistentDataPath.empty());

  auto path = std::filesystem::temp_directory_path() / "kernel_device_settings.txt";
  {
    std::ofstream out(path);
    out << "# device\n"
           "device_id = phone-1\n"
           "language = Russian\n"
           "screen_width = wide\n"
           "garbage line\n"
           "screen_height = 800\n";
  }
  auto problems = device.LoadSettingsFile(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(problems.size(), 2u);
  EXPECT_EQ(device.uniqueIdentifier, "phone-1");
  EXPECT_EQ(device.systemLanguage, engine::SystemLanguage::Russian);
  EXPECT_EQ(device.screenWidth, 1080);
  EXPECT_EQ(device.screenHeight, 800);

  problems = device.ApplyCommandLine({"game", "--language=Klingon", "--app-version=2.0",
                                      "--data-path=/tmp/save", "--unrelated=1"});
  EXPECT_EQ(problems.size(), 1u);
  EXPECT_EQ(device.systemLanguage, engine::SystemLanguage::Russian);
  EXPECT_EQ(device.appVersion, "2.0");
  EXPECT_EQ(device.persistentDataPath, "/tmp/save");
  EXPECT_FALSE(device.LoadSettingsFile("/nonexistent/device.txt").empty());
}

TEST(Layers, ByNameAndNumber) {
  testing_support::TestWorld world;
  int enemy = world.layers().Ensure("Enemy");
  EXPECT_GE(enemy, 8);
  EXPECT_EQ(world.layers().NameToLayer("Enemy"), enemy);
  EXPECT_EQ(world.layers().NameToLayer("Nothing"), -1);
  auto* go = world.CreateObject("Zombie");
  EXPECT_TRUE(go->SetLayer("Enemy"));
  EXPECT_FALSE(go->SetLayer("Nothing"));
  EXPECT_EQ(go->layer(), enemy);
  EXPECT_EQ(world.layers().Mask({"Enemy", "Default"}), (1u << enemy) | 1u);
}

}  // namespace

// The device clock reads a zone's offset at the moment asked, so a winter date read in summer
// still shows its own wall-clock hour.
TEST(SystemClockZone, OffsetFollowsSummerTimeOfTheMoment) {
  const char* before = std::getenv("TZ");
  const std::optional<std::string> saved =
      before ? std::optional<std::string>(before) : std::nullopt;
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // a zone with summer time, no zone files needed
  tzset();
  const engine::SystemClock clock;
  const std::int64_t winter = engine::FromDateTime(2026, 1, 15, 12);
  const std::int64_t summer = engine::FromDateTime(2026, 7, 15, 12);
  EXPECT_EQ(clock.utcOffsetSecondsAt(winter), 3600);
  EXPECT_EQ(clock.utcOffsetSecondsAt(summer), 7200);
  EXPECT_EQ(clock.ToLocal(winter).hour, 13);
  EXPECT_EQ(clock.ToLocal(summer).hour, 14);
  if (saved)
    setenv("TZ", saved->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

namespace {

TEST(TransformMath, AngleBetweenDirections) {
  struct Case {
    engine::Vector3 from, to;
    float degrees;
  };
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}, 90.0f}, {{0, 0, 2}, {0, 0, 5}, 0.0f}, {{0, 0, 1}, {0, 0, -3}, 180.0f},
      {{1, 0, 1}, {1, 0, 0}, 45.0f}, {{0, 0, 0}, {1, 0, 0}, 0.0f}, {{1, 0, 0}, {0, 0, 0}, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::Angle(c.from, c.to), c.degrees, 1e-3f)
        << engine::ToText(c.from) << " " << engine::ToText(c.to);
}

TEST(TransformMath, RotateTowardsTurnsByAtMostTheStepAndKeepsTheLength) {
  const float quarter = glm::half_pi<float>();
  struct Case {
    const char* name;
    engine::Vector3 current, target;
    float maxRadians, maxMagnitude;
    engine::Vector3 expected;
  };
  const Case cases[] = {
      {"a small step", {0, 0, 1}, {1, 0, 0}, quarter / 2, 0, {0.70710678f, 0, 0.70710678f}},
      {"a step past the target stops on it", {0, 0, 1}, {3, 0, 0}, 10.0f, 0, {1, 0, 0}},
      {"the length is kept", {0, 0, 2}, {1, 0, 0}, quarter, 0, {2, 0, 0}},
      {"the length moves by its step", {0, 0, 2}, {5, 0, 0}, quarter, 1, {3, 0, 0}},
      {"a zero step changes nothing", {0, 0, 1}, {1, 0, 0}, 0, 0, {0, 0, 1}},
      {"a negative step changes nothing", {0, 0, 1}, {1, 0, 0}, -1, -1, {0, 0, 1}},
      {"a NaN step changes nothing", {0, 0, 1}, {1, 0, 0}, std::nanf(""), 0, {0, 0, 1}},
      {"opposite directions turn about the vertical", {0, 0, 1}, {0, 0, -1}, quarter, 0, {1, 0, 0}},
      {"upward opposites still turn", {0, 1, 0}, {0, -1, 0}, quarter, 0, {0, 0, 1}},
      {"from zero it moves by the length step", {0, 0, 0}, {4, 0, 0}, quarter, 1, {1, 0, 0}},
      {"toward zero it moves by the length step", {0, 0, 3}, {0, 0, 0}, quarter, 1, {0, 0, 2}},
  };
  for (const Case& c : cases) {
    const engine::Vector3 got =
        engine::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude);
    EXPECT_TRUE(glm::length(got - c.expected) < 1e-5f)
        << c.name << ": " << engine::ToText(got) << " for " << engine::ToText(c.expected);
  }
}

TEST(TransformMath, SlerpTakesTheShortArcWithItsFactorClamped) {
  const engine::Quaternion a = engine::EulerToRotation({0, 10, 0});
  const engine::Quaternion b = engine::EulerToRotation({0, 50, 0});
  struct Case {
    float t;
    float yaw;
  };
  const Case cases[] = {{0.5f, 30.0f}, {0.0f, 10.0f},  {1.0f, 50.0f},
                        {2.5f, 50.0f}, {-1.0f, 10.0f}, {std::nanf(""), 10.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(engine::RotationToEuler(engine::Slerp(a, b, c.t)).y, c.yaw, 1e-3f) << c.t;
  // The same rotation written with the opposite sign: still the short way round.
  const engine::Quaternion negated = -b;
  EXPECT_NEAR(engine::RotationToEuler(engine::Slerp(a, negated, 0.5f)).y, 30.0f, 1e-3f);
}

}  // namespace

namespace {

TEST(Device, TheApplicationIdentifierHasADefaultAndCanBeSet) {
  engine::DeviceInfo device;
  EXPECT_FALSE(device.applicationIdentifier.empty());
  EXPECT_EQ(device.Apply("app_id", "  "), "app_id is empty");
  EXPECT_EQ(device.applicationIdentifier, "local.raidgame");
  EXPECT_TRUE(device.ApplyCommandLine({"--app-id=com.maker.game"}).empty());
  EXPECT_EQ(device.applicationIdentifier, "com.maker.game");
}

}  // namespace
