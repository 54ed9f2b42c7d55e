/*
 * Checks how scenes are loaded and unloaded, both at once and over several frames. A scene is
 * registered as a name with a function that fills it, and loading the name runs that function.
 * Single loads replace what was there except for objects marked as kept, while additive loads
 * leave it in place. The asynchronous forms return an operation whose progress moves as the world
 * is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

class Manager : public engine::Behaviour {
 public:
  // Runs before the next scene load even when no frame is stepped, so the object has already left
  // its scene when that scene is replaced.
  void Awake() override { world().KeepAlive(gameObject()); }
};

void RegisterScenes(engine::World& world) {
  world.scenes().Register("Globals", [](engine::World& w, engine::Scene&) {
    w.CreateObject("AudioManager")->AddComponent<Manager>();
    w.CreateObject("Temporary");
  });
  world.scenes().Register("Base", [](engine::World& w, engine::Scene&) { w.CreateObject("Gate"); });
  world.scenes().Register("LoadingScene",
                          [](engine::World& w, engine::Scene&) { w.CreateObject("Spinner"); });
}

TEST(Scenes, SingleLoadReplacesScenesButKeepsKeptObjects) {
  TestWorld world;
  RegisterScenes(world);
  std::vector<std::string> loaded;
  auto id = world.scenes().sceneLoaded().Add(
      [&](engine::Scene& s, engine::LoadMode) { loaded.push_back(s.name()); });
  world.scenes().LoadScene("Globals");
  // This reference turns false once the object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> temporary = world.Find("Temporary");
  world.scenes().LoadScene("Base");
  EXPECT_FALSE(temporary);
  EXPECT_NE(world.Find("AudioManager"), nullptr);
  EXPECT_TRUE(world.Find("AudioManager")->scene()->IsKeepAlive());
  EXPECT_EQ(world.scenes().GetActiveScene()->name(), "Base");
  // The scene that holds the kept objects is not counted, although AudioManager still lives in it.
  EXPECT_EQ(world.scenes().sceneCount(), 1u);

  world.scenes().LoadScene("LoadingScene", engine::LoadMode::Additive);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(world.scenes().GetActiveScene()->name(), "Base");
  EXPECT_EQ(world.scenes().sceneCount(), 2u);
  // Removed before the last load, so the second "Globals" is not in the recorded list.
  world.scenes().sceneLoaded().Remove(id);
  EXPECT_TRUE(world.scenes().UnloadScene("LoadingScene"));
  EXPECT_FALSE(world.scenes().UnloadScene("LoadingScene"));
  EXPECT_EQ(world.Find("Spinner"), nullptr);
  world.scenes().LoadScene("Globals", engine::LoadMode::Additive);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Globals", "Base", "LoadingScene"}));
}

TEST(Scenes, AnUnknownNameIsAReportedFailure) {
  TestWorld world;
  RegisterScenes(world);
  world.scenes().LoadScene("Base");
  EXPECT_EQ(world.scenes().LoadScene("Nowhere"), nullptr);
  EXPECT_FALSE(world.TakeErrorLines("Scene 'Nowhere' is not registered").empty());
  EXPECT_EQ(world.scenes().GetActiveScene()->name(), "Base");
  auto op = world.scenes().LoadSceneAsync("Nowhere");
  // An unknown name fails at once: the operation is done and failed before a frame is stepped, so
  // a caller polling it does not hang.
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(world.TakeErrorLines("Scene 'Nowhere' is not registered").size(), 1u);
}

TEST(Scenes, AsynchronousLoadHoldsActivationUntilAllowed) {
  TestWorld world;
  RegisterScenes(world);
  auto op = world.scenes().LoadSceneAsync("Base", engine::LoadMode::Additive);
  op->allowSceneActivation = false;
  bool completed = false;
  op->OnCompleted([&](engine::AsyncOperation&) { completed = true; });
  // Three frames bring progress to 0.9, where it holds; the scene's objects do not exist until
  // activation is allowed.
  world.Run(3, 0.1f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(world.Find("Gate"), nullptr);
  op->allowSceneActivation = true;
  world.Step(0.1f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(world.Find("Gate"), nullptr);

  auto unload = world.scenes().UnloadSceneAsync("Base");
  // The unload is finished by the next frame, not inside the call.
  EXPECT_FALSE(unload->IsDone());
  world.Step(0.1f);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(world.Find("Gate"), nullptr);
}

// Progress counts ends of frame, so neither the frame time nor a paused
// clock changes what the loading screen sees.
TEST(Scenes, AsynchronousLoadProgressAdvancesOneShareAFrame) {
  struct Case {
    float dt;
    float timeScale;
    bool allowed;
    std::vector<float> seen;  // progress after each frame
  };
  // The second case pairs frames of 2 s with a stopped clock and expects the same steps as the
  // first. The third forbids activation and stays at 0.9.
  const std::vector<Case> cases = {
      {1.0f / 30.0f, 1.0f, true, {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}},
      {2.0f, 0.0f, true, {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}},
      {1.0f / 30.0f, 1.0f, false, {0.3f, 0.6f, 0.9f, 0.9f, 0.9f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "dt " << c.dt << " scale " << c.timeScale << " allowed " << c.allowed);
    TestWorld world;
    RegisterScenes(world);
    world.time().SetTimeScale(c.timeScale);
    auto op = world.scenes().LoadSceneAsync("Base", engine::LoadMode::Additive);
    op->allowSceneActivation = c.allowed;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    for (std::size_t frame = 0; frame < c.seen.size(); ++frame) {
      world.Step(c.dt);
      EXPECT_FLOAT_EQ(op->progress(), c.seen[frame]) << "after frame " << frame + 1;
      // An exact comparison is fine, since the expected values are literals and 1.0 stands for a
      // finished load.
      EXPECT_EQ(op->IsDone(), c.seen[frame] == 1.0f);
      EXPECT_EQ(world.Find("Gate") != nullptr, op->IsDone());
    }
  }
}

// Notes its own destruction with the number of roots its scene still has then.
class Farewell : public engine::Behaviour {
 public:
  std::vector<std::string>* journal = nullptr;
  bool spawnOnDestroy = false;
  void OnDestroy() override {
    // The object being destroyed is still among its scene's roots here, so the count includes it.
    journal->push_back(name() + " among " + std::to_string(gameObject()->scene()->rootCount()));
    // The new object keeps spawnOnDestroy false, so its own destruction creates nothing and the
    // unload comes to an end.
    if (spawnOnDestroy) world().CreateObject("Late")->AddComponent<Farewell>()->journal = journal;
  }
};

TEST(Scenes, AnUnloadDestroysRootsFrontToBackAndThoseMadeMeanwhile) {
  std::vector<std::string> journal;  // outlives the world
  TestWorld world;
  world.scenes().Register("Level", [&](engine::World& w, engine::Scene&) {
    for (const char* name : {"A", "B", "C"}) {
      auto* farewell = w.CreateObject(name)->AddComponent<Farewell>();
      farewell->journal = &journal;
      farewell->spawnOnDestroy = std::string(name) == "A";
    }
  });
  world.scenes().LoadScene("Level");
  engine::Scene* level = world.scenes().GetActiveScene();
  world.DestroyImmediate(world.Find("B"));
  EXPECT_EQ(journal, std::vector<std::string>{"B among 3"});
  ASSERT_EQ(level->rootCount(), 2u);
  // Removing B from the middle keeps the order of the others.
  EXPECT_EQ(level->GetRootGameObjects()[1]->name(), "C");
  EXPECT_TRUE(world.scenes().UnloadScene("Level"));
  // A goes while A and C are roots, so 2, and adds Late at the end. C then goes with Late beside
  // it, again 2, and Late goes alone.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"B among 3", "A among 2", "C among 2", "Late among 1"}));
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Scenes, WorldsOneAfterAnotherShareNothing) {
  for (int i = 0; i < 2; ++i) {
    TestWorld world;
    // On the second pass this would find the first world's kept object if anything were shared
    // between worlds.
    EXPECT_EQ(world.Find("AudioManager"), nullptr);
    RegisterScenes(world);
    world.scenes().LoadScene("Globals");
    world.Step(0.1f);
    EXPECT_EQ(world.FindObjectsOfType<Manager>().size(), 1u);
  }
}

}  // namespace
