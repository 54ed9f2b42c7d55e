/*
 * Checks how the locator G::O follows the life of a Global component. RegisterGlobals describes
 * scenes whose builders run on LoadScene, and the tests then step, switch or end a world and look
 * at the locator again. The locator is static and outlives a single world, so the end of a world
 * has to empty it before the next one starts.
 */
#include <gtest/gtest.h>

#include "game/core/DoNotDestroy.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/core/Variables.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Reads G::O in its start step, as every game component may.
class EarlyReader : public engine::Behaviour {
 public:
  bool sawSettings = false;
  void Start() override {
    sawSettings = G::O && G::O->Settings && G::O->Settings->lastMainScenario == 5;
  }
};

void RegisterGlobals(engine::World& world) {
  world.scenes().Register("Globals", [](engine::World& w, engine::Scene&) {
    // The reader comes first in the scene, so its creation precedes Global's.
    w.CreateObject("Reader")->AddComponent<EarlyReader>();
    auto* settingsObject = w.CreateObject("Settings");
    // DoNotDestroy on this object and on Global's carries both through the later load of "Base".
    // The reader has none, so it goes with its scene.
    settingsObject->AddComponent<DoNotDestroy>();
    auto* settings = settingsObject->AddComponent<Settings>();
    settings->lastMainScenario = 5;
    auto* globalObject = w.CreateObject("Global");
    globalObject->AddComponent<DoNotDestroy>();
    auto* global = globalObject->AddComponent<Global>();
    global->Settings = settings;
    global->Variables = globalObject->AddComponent<Variables>();
  });
  world.scenes().Register("Base", [](engine::World& w, engine::Scene&) { w.CreateObject("Gate"); });
}

TEST(Global, PublishesItselfBeforeAnyStartStepAndSurvivesSceneChanges) {
  TestWorld world;
  RegisterGlobals(world);
  world.scenes().LoadScene("Globals");
  ASSERT_TRUE(G::O);
  EXPECT_EQ(Global::Objects.get(), G::O.get());
  // The locator is filled before this step, so the reader's Start finds the settings although the
  // reader was created first.
  world.Step(0.1f);
  EXPECT_TRUE(world.FindObjectOfType<EarlyReader>()->sawSettings);

  world.scenes().LoadScene("Base");
  EXPECT_EQ(world.FindObjectOfType<EarlyReader>(), nullptr);
  ASSERT_TRUE(G::O);
  EXPECT_EQ(G::O->Settings->lastMainScenario, 5);
  EXPECT_EQ(G::O->Variables->initialItems.size(), 17u);
  EXPECT_FALSE(G::O->Dictionary);  // managers that are not wired read empty
}

TEST(Global, ALaterWorldStartsWithAnEmptyLocator) {
  {
    TestWorld world;
    RegisterGlobals(world);
    world.scenes().LoadScene("Globals");
    EXPECT_TRUE(G::O);
  }
  // Leaving the block has destroyed the world, and both names must be empty by now, before another
  // world exists.
  EXPECT_FALSE(G::O);
  EXPECT_FALSE(Global::Objects);
  TestWorld next;
  EXPECT_FALSE(G::O);
}

TEST(Global, ASecondGlobalLogsAnErrorAndReplacesTheFirst) {
  TestWorld world;
  auto* first = world.CreateObject("Global")->AddComponent<Global>();
  EXPECT_EQ(G::O.get(), first);
  auto* second = world.CreateObject("Global2")->AddComponent<Global>();
  EXPECT_EQ(G::O.get(), second);
  EXPECT_EQ(world.TakeErrorLines("second Global").size(), 1u);
  // The first Global no longer owns the locator, so destroying it must not clear the entry that
  // now points at the second.
  world.DestroyImmediate(first->gameObject());
  EXPECT_EQ(G::O.get(), second);
}

}  // namespace
