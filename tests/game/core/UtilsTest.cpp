/*
 * Checks the helpers in Utils: cutting numbers to int, reading HTML colours, scaling for the
 * screen shape, switching scenes and listing record types by namespace. The scene and screen tests
 * share the UtilsWorld fixture, which gives each test a new world with three registered scenes. A
 * scene switch loads the new level beside "Globals" and removes the old level, so those tests
 * compare the list of loaded scenes as well as the active one.
 */
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/sql/RecordRegistry.h"
#include "support/TestWorld.h"

namespace {

TEST(UtilsTruncToInt, CutsTowardZeroAndHoldsTheEnds) {
  struct Case {
    double value;
    int whole;
  };
  // Values outside the range of int stop at its ends and NaN becomes 0, since a plain cast of
  // these has no defined result.
  for (const Case& c : {Case{5.7, 5}, Case{-5.7, -5}, Case{1.9, 1}, Case{0.0, 0},
                        Case{std::nan(""), 0}, Case{1e12, std::numeric_limits<int>::max()},
                        Case{-1e12, std::numeric_limits<int>::min()}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Utils::TruncToInt(c.value), c.whole);
  }
}

TEST(UtilsColorHexToRGB, ParsesHtmlNotation) {
  struct Case {
    std::string text;
    engine::Color color;
  };
  // Six digits give an alpha of 1 and eight include it: 80 is 128, so 128 / 255. Everything else
  // gives the clear colour. "# 827b7" has the right length, but its space must not pass as a
  // digit, though many number parsers skip it.
  const Case cases[] = {
      {"#FFFFFF", engine::Color(1, 1, 1, 1)},
      {"#000000", engine::Color(0, 0, 0, 1)},
      {"#ff000080", engine::Color(1, 0, 0, 128.0f / 255.0f)},
      {"#827b70", engine::Color(130.0f / 255.0f, 123.0f / 255.0f, 112.0f / 255.0f, 1)},
      {"827b70", engine::Color::Clear()},
      {"#827b7", engine::Color::Clear()},
      {"#827b70f", engine::Color::Clear()},
      {"#GGGGGG", engine::Color::Clear()},
      {"#", engine::Color::Clear()},
      {"", engine::Color::Clear()},
      {"# 827b7", engine::Color::Clear()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::Color got = Utils::ColorHexToRGB(c.text);
    EXPECT_FLOAT_EQ(got.r, c.color.r);
    EXPECT_FLOAT_EQ(got.g, c.color.g);
    EXPECT_FLOAT_EQ(got.b, c.color.b);
    EXPECT_FLOAT_EQ(got.a, c.color.a);
  }
}

}  // namespace

namespace {

class UtilsWorld : public ::testing::Test {
 protected:
  UtilsWorld() {
    // The builders run later, when a scene is loaded, so they copy the name pointer. It points to
    // a literal and stays valid.
    for (const char* name : {"Globals", "Level1", "Level2"})
      world.scenes().Register(name, [name](engine::World& w, engine::Scene&) {
        // The root is named after its scene, so a test can tell from it whether that scene's
        // objects still exist.
        w.CreateObject(std::string(name) + "Root");
      });
  }
  std::vector<std::string> Loaded() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < world.scenes().sceneCount(); ++i)
      names.push_back(world.scenes().GetSceneAt(i)->name());
    return names;
  }
  std::string Active() const {
    const engine::Scene* active = world.scenes().GetActiveScene();
    return active ? active->name() : "";
  }

  testing_support::TestWorld world;
};

TEST_F(UtilsWorld, ScaleAdaptiveByScreenRatio) {
  struct Case {
    int width;
    int height;
    float scale;  // 1 means untouched
  };
  // The scale depends on width over height. 1920 / 1200 = 1.6 gives 0.9, 2048 / 1536 = 1.33 gives
  // 0.75 and 1000 / 900 = 1.11 gives 0.7. Wide screens such as 1.78 are left alone, and so are
  // 1000 / 910 = 1.099 and a width of 0.
  const Case cases[] = {
      {2048, 1536, 0.75f}, {1920, 1200, 0.9f}, {1920, 1080, 1.0f}, {1280, 1024, 0.7f},
      {1000, 570, 0.9f},   {2000, 1300, 0.8f}, {1000, 730, 0.75f}, {1000, 900, 0.7f},
      {1000, 910, 1.0f},   {1000, 500, 1.0f},  {0, 1000, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    world.device().screenWidth = c.width;
    world.device().screenHeight = c.height;
    engine::Transform* body = world.CreateObject("Body")->transform();
    // Clearing the log makes the check below match this case's line and not an earlier one.
    world.log().Clear();
    Utils::ScaleAdaptive(body);
    // A scaled body gets a depth of 0, while an untouched one keeps 1.
    const engine::Vector3 expected =
        c.scale == 1.0f ? engine::Vector3(1, 1, 1) : engine::Vector3(c.scale, c.scale, 0);
    EXPECT_EQ(body->localScale(), expected);
    // The height comes first in the logged text.
    EXPECT_TRUE(world.log().Contains(std::to_string(c.height) + " x " + std::to_string(c.width)));
  }
  EXPECT_NO_THROW(Utils::ScaleAdaptive(nullptr));
}

TEST_F(UtilsWorld, GoToGlobalsDoesNothing) {
  world.scenes().LoadScene("Globals");
  // The call reports success although there is nothing to switch, and "Globals" stays loaded once.
  EXPECT_TRUE(Utils::GoToScene("Globals"));
  world.Step(0.02f);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Globals"}));
  EXPECT_EQ(Active(), "Globals");
}

TEST_F(UtilsWorld, SwitchesAdditivelyAndKeepsGlobals) {
  world.scenes().LoadScene("Globals");
  EXPECT_TRUE(Utils::GoToScene(world, "Level1"));
  world.Step(0.02f);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Globals", "Level1"}));
  EXPECT_EQ(Active(), "Level1");

  // The second switch has an old level to remove: "Level1" goes with its objects, while "Globals"
  // keeps its own.
  EXPECT_TRUE(Utils::GoToScene(world, "Level2"));
  world.Step(0.02f);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Globals", "Level2"}));
  EXPECT_EQ(Active(), "Level2");
  EXPECT_EQ(world.Find("Level1Root"), nullptr);
  EXPECT_NE(world.Find("GlobalsRoot"), nullptr);
}

TEST_F(UtilsWorld, AFailedSwitchLeavesNoListenerBehind) {
  world.scenes().LoadScene("Globals");
  Utils::GoToScene(world, "Level1");
  world.Step(0.02f);

  // An unknown scene gives false and a logged error, and the current level stays active.
  EXPECT_FALSE(Utils::GoToScene(world, "NoSuchScene"));
  EXPECT_FALSE(world.TakeErrorLines("NoSuchScene").empty());
  world.Step(0.02f);
  EXPECT_EQ(Active(), "Level1");

  // A later load of its own is not taken over by the failed switch.
  world.scenes().LoadScene("Level2", engine::LoadMode::Additive);
  world.Step(0.02f);
  // The additive load adds "Level2" but does not make it active. A listener left over from the
  // failed switch could have activated it or removed "Level1".
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Globals", "Level1", "Level2"}));
  EXPECT_EQ(Active(), "Level1");
}

struct UtilsTestFirst : engine::Record {
  std::int32_t id = 0;
};
struct UtilsTestSecond : engine::Record {
  std::int32_t id = 0;
};
struct UtilsTestElsewhere : engine::Record {
  std::int32_t id = 0;
};

TEST(UtilsTypes, ListsTheRecordTypesOfOneNamespaceInOrder) {
  // This registry is shared by the whole process, so the test uses namespace names of its own.
  auto& registry = engine::RecordRegistry::global();
  auto first = std::make_unique<engine::RecordTypeOf<UtilsTestFirst>>("UtilsTestTypes", "First");
  first->Add("id", &UtilsTestFirst::id);
  registry.Register(std::move(first));
  // This namespace only begins with the wanted name, so it must not match. It is registered
  // between the other two to show that they keep their order around it.
  auto other = std::make_unique<engine::RecordTypeOf<UtilsTestElsewhere>>("UtilsTestTypesX", "X");
  other->Add("id", &UtilsTestElsewhere::id);
  registry.Register(std::move(other));
  auto second = std::make_unique<engine::RecordTypeOf<UtilsTestSecond>>("UtilsTestTypes", "Second");
  second->Add("id", &UtilsTestSecond::id);
  registry.Register(std::move(second));

  std::vector<std::string> names;
  for (const engine::RecordType* type : Utils::GetTypesInNamespace("UtilsTestTypes"))
    names.push_back(type->name());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
  // A shorter beginning of the name matches nothing either; the namespace must be equal.
  EXPECT_TRUE(Utils::GetTypesInNamespace("UtilsTest").empty());
}

}  // namespace
