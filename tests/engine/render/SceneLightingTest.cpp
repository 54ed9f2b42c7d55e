#include "engine/render/SceneLighting.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace engine {
namespace {

class SceneLightingTest : public ::testing::Test {
 protected:
  SceneLightingTest() {
    for (const char* name : {"Vagon", "Street"}) {
      world.scenes().Register(name, [](World& w, Scene&) { w.CreateObject("Ground"); });
    }
  }
  testing_support::TestWorld world;
  SceneLighting& settings() { return SceneLighting::Of(world); }
};

// A staged scene dims reflections in its scene; the scene that follows, and the next visit of the
// same scene, start with the default again.
TEST_F(SceneLightingTest, ReflectionIntensityBelongsToTheActiveScene) {
  EXPECT_FLOAT_EQ(settings().reflectionIntensity(), 1.0f);

  world.scenes().LoadScene("Vagon");
  settings().SetReflectionIntensity(0.0f);
  EXPECT_FLOAT_EQ(settings().reflectionIntensity(), 0.0f);

  world.scenes().LoadScene("Street", LoadMode::Additive);
  EXPECT_FLOAT_EQ(settings().reflectionIntensity(), 0.0f);  // "Vagon" is still the active one
  world.scenes().SetActiveScene(world.scenes().GetSceneByName("Street"));
  EXPECT_FLOAT_EQ(settings().reflectionIntensity(), 1.0f);
  world.scenes().SetActiveScene(world.scenes().GetSceneByName("Vagon"));
  EXPECT_FLOAT_EQ(settings().reflectionIntensity(), 0.0f);

  world.scenes().LoadScene("Street");
  EXPECT_FLOAT_EQ(settings().reflectionIntensity(), 1.0f);
  world.scenes().LoadScene("Vagon");
  EXPECT_FLOAT_EQ(settings().reflectionIntensity(), 1.0f);
}

TEST_F(SceneLightingTest, ReflectionIntensityIsHeldToItsRange) {
  world.scenes().LoadScene("Vagon");
  struct Case {
    float set;
    float expected;
  };
  const Case cases[] = {
      {0.25f, 0.25f},
      {-1.0f, 0.0f},
      {3.0f, 1.0f},
      {std::numeric_limits<float>::infinity(), 1.0f},
      {std::numeric_limits<float>::quiet_NaN(), 1.0f},  // ignored: the last value stays
  };
  for (const Case& c : cases) {
    settings().SetReflectionIntensity(c.set);
    EXPECT_FLOAT_EQ(settings().reflectionIntensity(), c.expected) << c.set;
  }
}

}  // namespace
}  // namespace engine
