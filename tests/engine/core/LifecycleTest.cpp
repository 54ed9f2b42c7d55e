/*
 * Pins down the order in which behaviours get their steps, by having small test behaviours write
 * to a shared journal or counter while the world is stepped. Creation steps run inside the call
 * that adds or activates an object, except in a scene builder, where they wait until building is
 * done. Start comes later, in a frame, just ahead of the first Update. The remaining tests cover
 * exceptions, application notices, fixed steps, system phases and changes made in the middle of a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

// Records every step it gets into a shared journal as "<object>.<step>".
class Recorder : public engine::Behaviour {
  ENGINE_CLONEABLE(Recorder)

 public:
  explicit Recorder(std::vector<std::string>* j = nullptr) : journal(j) {}
  // Not owned. A copied Recorder must carry this pointer along, since the live-object test expects
  // the copy's steps in the same journal.
  std::vector<std::string>* journal;
  void Note(const char* step) {
    // The name is read when the step happens, so a copy reports as "Zombie(Clone)" and not under
    // its template's name.
    if (journal) journal->push_back(name() + "." + step);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

Recorder* AddRecorder(engine::GameObject* go, std::vector<std::string>& journal) {
  // The journal goes in through the constructor because Awake and OnEnable can run inside
  // AddComponent; set afterwards, it would miss both.
  return go->AddComponent<Recorder>(&journal);
}

TEST(Lifecycle, SceneCreationStepsAllRunBeforeAnyStartStep) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  TestWorld world;
  world.scenes().Register("Level", [&](engine::World& w, engine::Scene&) {
    auto* a = w.CreateObject("A");
    AddRecorder(a, journal);
    journal.push_back("built A");
    AddRecorder(w.CreateObject("B", a), journal);
    journal.push_back("built B");
  });
  world.scenes().LoadScene("Level");
  world.Step(0.1f);
  // Both "built" entries come first because a builder's objects are not awakened until it returns.
  // Awake and OnEnable then run as a pair per object, while Start, Update and LateUpdate each
  // finish for all objects before the next begins.
  std::vector<std::string> expected = {"built A",  "built B",    "A.Awake",      "A.OnEnable",
                                       "B.Awake",  "B.OnEnable", "A.Start",      "B.Start",
                                       "A.Update", "B.Update",   "A.LateUpdate", "B.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

// Instantiates a template from its Update on the second frame.
class Spawner : public engine::Behaviour {
 public:
  std::vector<std::string>* journal = nullptr;
  engine::Ref<engine::GameObject> spawned;
  void Update() override {
    // The second frame is used so that the spawn happens in a running world, and the check on
    // spawned limits it to one copy.
    if (world().time().frameCount() == 2 && !spawned) {
      spawned = world().resources().Instantiate("Enemies/Zombie");
      journal->push_back("spawned");
    }
  }
};

// "Enemies/Zombie": one object whose steps are written to `journal`.
void RegisterZombie(engine::World& world, std::vector<std::string>& journal) {
  world.resources().RegisterTemplate("Enemies/Zombie",
                                     [&journal](engine::World& w, engine::GameObject* p) {
                                       // The builder holds the journal by reference and runs at
                                       // each Instantiate, so the journal must live as long as the
                                       // template can be used.
                                       auto* go = w.CreateObject("Zombie", p);
                                       AddRecorder(go, journal);
                                       return go;
                                     });
}

TEST(Lifecycle, TemplateInstantiatedMidFrameAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  TestWorld world;
  RegisterZombie(world, journal);
  auto* spawner = world.CreateObject("Spawner")->AddComponent<Spawner>();
  spawner->journal = &journal;
  world.Step(0.1f);
  world.Step(0.1f);
  ASSERT_TRUE(spawner->spawned);
  EXPECT_EQ(spawner->spawned->name(), "Zombie(Clone)");
  // Not started yet, so no late step in the frame it was made.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Zombie(Clone).Awake", "Zombie(Clone).OnEnable", "spawned"}));
  journal.clear();
  world.Step(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Zombie(Clone).Start", "Zombie(Clone).Update",
                                               "Zombie(Clone).LateUpdate"}));
}

TEST(Lifecycle, AddingAtRunTimeAwakesInsideTheAddAndStartsOnce) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  TestWorld world;
  auto* go = world.CreateObject("Box");
  AddRecorder(go, journal);
  EXPECT_EQ(journal, (std::vector<std::string>{"Box.Awake", "Box.OnEnable"}));
  world.Run(2, 0.1f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Box.Start"), 1);
  // Start and the first Update share a frame, so two frames give two updates.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Box.Update"), 2);
}

TEST(Lifecycle, InactiveObjectsWaitForActivationAndDisabledBehavioursForEnabling) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  TestWorld world;
  auto* parent = world.CreateObject("Parent");
  parent->SetActive(false);
  auto* child = world.CreateObject("Child", parent);
  EXPECT_FALSE(child->activeInHierarchy());
  AddRecorder(child, journal);
  world.Step(0.1f);
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  // Activating the parent runs the child's held-back creation steps inside SetActive, before any
  // frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
  journal.clear();

  auto* recorder = child->GetComponent<Recorder>();
  recorder->SetEnabled(false);
  world.Step(0.1f);
  // The behaviour was disabled before its first frame, so Start is still owed; it runs only after
  // enabling, in the frame that follows.
  EXPECT_EQ(journal, (std::vector<std::string>{"Child.OnDisable"}));
  journal.clear();
  recorder->SetEnabled(true);
  world.Step(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Child.OnEnable", "Child.Start", "Child.Update",
                                               "Child.LateUpdate"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheWholeSubtree) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  TestWorld world;
  auto* a = world.CreateObject("A");
  AddRecorder(a, journal);
  AddRecorder(world.CreateObject("B", a), journal);
  world.Step(0.1f);
  journal.clear();
  a->SetActive(false);
  // The notices arrive during SetActive itself, parent before child, and the next frame adds none.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.OnDisable", "B.OnDisable"}));
  world.Step(0.1f);
  EXPECT_EQ(journal.size(), 2u);
}

// Throws from its per-frame step every frame.
class Faulty : public engine::Behaviour {
 public:
  void Update() override { throw std::runtime_error("broken gear"); }
};

class Counter : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

TEST(Lifecycle, AnExceptionInOneStepIsLoggedAndTheFrameGoesOn) {
  TestWorld world;
  // Created first, so its exception comes ahead of the counter's update in each frame and would
  // block it if the frame were cut short.
  world.CreateObject("Bad")->AddComponent<Faulty>();
  auto* counter = world.CreateObject("Good")->AddComponent<Counter>();
  world.Run(2, 0.1f);
  EXPECT_EQ(counter->updates, 2);
  auto caught = world.TakeCaughtExceptions();
  // One message for each of the two frames: a behaviour that throws is not switched off and gets
  // its Update again.
  ASSERT_EQ(caught.size(), 2u);
  EXPECT_EQ(caught[0], "Exception in Faulty on 'Bad' during Update: broken gear");
  EXPECT_TRUE(world.log().Contains("broken gear"));
}

class PauseListener : public engine::Behaviour {
 public:
  std::vector<std::string> notices;
  void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { notices.push_back("quit"); }
};

TEST(Lifecycle, ApplicationNoticesReachEveryBehaviour) {
  TestWorld world;
  auto* l = world.CreateObject("L")->AddComponent<PauseListener>();
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  world.Quit();
  world.Quit();
  // The second Quit sends nothing, so a behaviour hears of quitting once.
  EXPECT_EQ(l->notices, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST(Lifecycle, FixedStepsFollowScaledTime) {
  struct Fixed : engine::Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  TestWorld world;
  auto* f = world.CreateObject("F")->AddComponent<Fixed>();
  world.Step(0.1f);  // starts; 5 fixed steps of 0.02 happen before its start
  EXPECT_EQ(f->steps, 0);
  world.Step(0.1f);
  EXPECT_EQ(f->steps, 5);
  // At scale 0 a frame adds no game time, so the count stays at the 5 steps (0.1 / 0.02) of the
  // frame before.
  world.time().SetTimeScale(0.0f);
  world.Step(0.1f);
  EXPECT_EQ(f->steps, 5);
}

TEST(Lifecycle, SystemsRunInTheirPhases) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still reports
  TestWorld world;
  // Systems are added out of order on purpose of the check: "end" goes in first yet runs last,
  // because the phase decides and not the order of adding.
  world.AddSystem(engine::FramePhase::EndOfFrame,
                  [&](engine::World&) { journal.push_back("end"); });
  world.AddSystem(engine::FramePhase::Input, [&](engine::World&) { journal.push_back("input"); });
  auto id = world.AddSystem(engine::FramePhase::AfterRoutines,
                            [&](engine::World&) { journal.push_back("animators"); });
  AddRecorder(world.CreateObject("R"), journal);
  // Drops the Awake and OnEnable entries written while the recorder was added, leaving just the
  // frame's own steps.
  journal.clear();
  world.Step(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"input", "R.Start", "R.Update", "animators",
                                               "R.LateUpdate", "end"}));
  EXPECT_TRUE(world.RemoveSystem(id));
  journal.clear();
  world.Step(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"input", "R.Update", "R.LateUpdate", "end"}));
}

// Destroys its victim at once and makes a newcomer during its per-frame step.
class Meddler : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> victim;
  engine::Ref<Counter> newcomer;
  void Update() override {
    // Without this guard every frame would make another newcomer and point the reference at it, so
    // its count would never be seen to grow.
    if (newcomer) return;
    world().DestroyImmediate(victim.get());
    newcomer = world().CreateObject("Newcomer")->AddComponent<Counter>();
  }
};

TEST(Lifecycle, ChangesDuringAFrameAreSafeAndNewBehavioursWaitForTheNextFrame) {
  TestWorld world;
  // The meddler is created before its victim, so it destroys an object whose own Update is still
  // due in the same frame.
  auto* meddler = world.CreateObject("Meddler")->AddComponent<Meddler>();
  auto* victim = world.CreateObject("Victim");
  engine::Ref<Counter> victimCounter = victim->AddComponent<Counter>();
  meddler->victim = victim;
  world.Step(0.1f);
  // A Ref turns false once its component is destroyed, which is why the victim's counter is held
  // by one and not by a raw pointer.
  EXPECT_FALSE(victimCounter);
  ASSERT_TRUE(meddler->newcomer);
  // The newcomer was added while the frame's updates were already under way, so its first one
  // comes with the next frame.
  EXPECT_EQ(meddler->newcomer->updates, 0);
  world.Step(0.1f);
  EXPECT_EQ(meddler->newcomer->updates, 1);
}

// In its creation step, makes a copy (of a template or of a live object) and
// notes what the copy had done by the time the call returned.
class SpawnsAtCreation : public engine::Behaviour {
 public:
  // Must be set before Awake, which uses it unchecked. Setting it after AddComponent works only
  // inside a scene builder, where Awake is put off; elsewhere Awake would run within AddComponent
  // and meet a null pointer.
  std::vector<std::string>* journal = nullptr;
  bool fromTemplate = true;
  void Awake() override {
    journal->push_back(name() + ".Awake begins");
    engine::GameObject* copy = fromTemplate ? world().resources().Instantiate("Enemies/Zombie")
                                            : world().Instantiate(*world().Find("Model"));
    journal->push_back(copy ? name() + ".Awake ends" : name() + ".Awake made nothing");
  }
};

// Although the scene's own objects are awakened in a queue, a copy made by one of them does not
// join its end: it is awakened before Instantiate returns, so the caller gets a ready object.
// "Later" still waits its turn. Both ways of copying must behave alike, hence the loop.
TEST(Lifecycle, ACopyMadeInACreationStepOfASceneIsCreatedInsideThatCall) {
  for (bool fromTemplate : {true, false}) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    TestWorld world;
    RegisterZombie(world, journal);
    world.scenes().Register("Level", [&](engine::World& w, engine::Scene&) {
      AddRecorder(w.CreateObject("Model"), journal);
      auto* spawner = w.CreateObject("Spawner")->AddComponent<SpawnsAtCreation>();
      spawner->journal = &journal;
      spawner->fromTemplate = fromTemplate;
      AddRecorder(w.CreateObject("Later"), journal);
    });
    world.scenes().LoadScene("Level");
    const std::string copy = fromTemplate ? "Zombie(Clone)" : "Model(Clone)";
    // No frame is stepped here, so the journal holds creation steps alone.
    const std::vector<std::string> expected = {
        "Model.Awake",      "Model.OnEnable",     "Spawner.Awake begins", copy + ".Awake",
        copy + ".OnEnable", "Spawner.Awake ends", "Later.Awake",          "Later.OnEnable"};
    EXPECT_EQ(journal, expected) << (fromTemplate ? "template" : "live object");
  }
}

}  // namespace
