// The staged scenes: what a scene shows when it is entered, which events start
// which script, and the scripts' timelines.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/character/ThirdPersonInput.h"
#include "engine/render/SceneLighting.h"
#include "support/StagingWorld.h"
#include "support/TestHelpers.h"

namespace {

using setpiece_test::StagingWorld;
using Main = ScenarioEvent::ScenarioType;
using Phase = ScenarioEvent::Phase;

// Base for the timeline tests, with checks for the player's state during a script. The tests
// bracket a step by looking shortly before and shortly after its time, which leaves room for frame
// rounding.
class EventsProcessorTest : public StagingWorld {
 public:
  // The scene `name` with the story at `mainScenario`, its staged scenes started.
  void Enter(const std::string& name, int mainScenario = 0, bool withPlayer = true) {
    // The story has to be stored before the scene opens, because the scene decides what to show
    // from it when it starts.
    Story(mainScenario);
    Open(name, withPlayer);
    world.Frames(1);
  }
  // A held player is locked in the controller and in the input, is marked as examining and has a
  // kinematic body. A single missing lock makes this false.
  bool Held() {
    auto* input = body->GetComponent<engine::ThirdPersonInput>();
    return controller->lockMovement && input->lockMovement && body->examiningBody &&
           body->GetComponent<engine::Rigidbody>()->isKinematic();
  }
  // Not the exact opposite of Held(): the kinematic flag is left out, and a partly released player
  // is neither held nor released.
  bool Released() {
    auto* input = body->GetComponent<engine::ThirdPersonInput>();
    return !controller->lockMovement && !input->lockMovement && !body->examiningBody;
  }
  // The camera rig is a sibling of the body, so the search begins at their common parent.
  bool PlayerCameraOn() {
    return body->transform()->parent()->gameObject()->Find("ThirdPersonCamera")->activeSelf();
  }
  std::string WormState() {
    return set->sceneObject->GetComponent<engine::Animator>()->CurrentStateName();
  }
};

// One scene entry and the objects expected on and off afterwards. An object in neither list is not
// checked.
struct RestoreCase {
  const char* name;
  const char* scene;
  int story;
  bool targetDone;  // the basement's target 40 completed
  std::vector<std::string> on;
  std::vector<std::string> off;
};

// GoogleTest finds this overload by name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const RestoreCase& c, std::ostream* out) {
  *out << c.name;
}

class EventsProcessorRestore : public StagingWorld,
                               public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(EventsProcessorRestore, EnteringASceneShowsWhatTheStoryReached) {
  const RestoreCase& c = GetParam();
  // The target row goes in for every case, with completed at 1 or 0, so the open cases test an
  // unfinished target rather than an absent row. It must precede Open() to be there when the scene
  // starts.
  auto row = startup_test::Row<MetricsTypes::Targets>();
  row->target_dict_id = 40;
  row->completed = c.targetDone ? 1 : 0;
  metrics().AddRowData(row);
  Story(c.story);
  Open(c.scene);
  world.Frames(1);
  for (const std::string& name : c.on) EXPECT_TRUE(On(name)) << name;
  for (const std::string& name : c.off) EXPECT_FALSE(On(name)) << name;
}

// The medical cases step across the story's boundaries: at 14 the gates are open, at 15 they are
// closed with the railing still there, and at 16 the railing is gone as well.
INSTANTIATE_TEST_SUITE_P(
    Scenes, EventsProcessorRestore,
    ::testing::Values(
        RestoreCase{"MedicalOpenAt14",
                    "MedicineAria",
                    14,
                    false,
                    {"MedicalGatesAfter", "medicalPerila"},
                    {"MedicalGatesCollider", "MedicalGatesBefore"}},
        RestoreCase{"MedicalClosedAt15",
                    "MedicineAria",
                    15,
                    false,
                    {"MedicalGatesCollider", "MedicalGatesBefore", "medicalPerila"},
                    {"MedicalGatesAfter"}},
        // The railing goes; the gates keep their look from the scene.
        RestoreCase{"MedicalRailingGoneAt16",
                    "MedicineAria",
                    16,
                    false,
                    {"MedicalGatesCollider", "MedicalGatesBefore"},
                    {"medicalPerila", "MedicalGatesAfter"}},
        RestoreCase{
            "StreetSet19", "Street-part2", 19, false, {"DynamicSet19"}, {"DynamicSetOther"}},
        RestoreCase{
            "StreetOtherSet", "Street-part2", 18, false, {"DynamicSetOther"}, {"DynamicSet19"}},
        RestoreCase{"BasementTargetDone", "Basement", 0, true, {"TransParticles"}, {}},
        RestoreCase{"BasementTargetOpen", "Basement", 0, false, {}, {"TransParticles"}},
        // Another scene restores none of these.
        RestoreCase{"OtherScene",
                    "Vagon",
                    14,
                    true,
                    {"MedicalGatesCollider", "DynamicSet19", "DynamicSetOther"},
                    {"TransParticles", "MedicalGatesAfter"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Only a beginning of main scenario 19 may show its set, while the beginning of another main
// scenario brings back the other set.
TEST_F(EventsProcessorTest, TheSecondStreetShowsExactlyOneObjectSetAfterEveryBeginning) {
  Enter("Street-part2", 19);
  struct Step {
    int scenario;
    Main type;
    Phase phase;
    bool set19;
  };
  // The order matters. Scenario 18 first hides set 19, so that the ended and the extra 19 would
  // show it again if they were taken for a main beginning.
  for (const Step& s :
       {Step{18, Main::Main, Phase::Began, false}, Step{19, Main::Main, Phase::Ended, false},
        Step{19, Main::Extra, Phase::Began, false}, Step{19, Main::Main, Phase::Began, true},
        Step{22, Main::Main, Phase::Began, false}}) {
    SCOPED_TRACE(s.scenario);
    Begin(s.scenario, s.type, s.phase);
    EXPECT_EQ(On("DynamicSet19"), s.set19);
    // Checked on top of the expected set, so that both sets on or both off fails as well.
    EXPECT_NE(On("DynamicSet19"), On("DynamicSetOther"));
  }
}

TEST_F(EventsProcessorTest, APlayerMadeASecondLateIsFoundByTheNextLookUp) {
  Enter("Vagon", 0, false);
  EXPECT_FALSE(set->playerMain);
  // The player appears after 0.9 s, between two look-ups: it is not known at once but is found by
  // 1.2 s.
  For(0.9f);
  Player({0.0f, 0.0f, -5.0f});
  EXPECT_FALSE(set->playerManager);
  For(0.3f);
  EXPECT_EQ(set->playerMain.get(), body->gameObject());
  EXPECT_EQ(set->playerCamera->name(), "ThirdPersonCamera");
  EXPECT_EQ(set->playerManager.get(), body);
  EXPECT_EQ(set->playerController.get(), controller);
}

// Each row: a scene, the stored story, one event, and what must then hold.
struct TriggerRow {
  const char* name;
  const char* scene;
  int story;
  // Runs after the scene's first frame, so the staged scenes are already listening.
  std::function<void(StagingWorld&)> raise;
  std::function<bool(StagingWorld&)> holds;
};

void PrintTo(const TriggerRow& row, std::ostream* out) {
  *out << row.name;
}

class EventsProcessorTriggers : public StagingWorld,
                                public ::testing::WithParamInterface<TriggerRow> {};

// Builds the event to raise later. The closure captures by value because the arguments are gone by
// the time the test runs it.
auto Began(int n, Main type = Main::Main, Phase phase = Phase::Began) {
  return [=](StagingWorld& w) { w.Begin(n, type, phase); };
}
auto Reached(int n) {
  return [=](StagingWorld& w) { w.Reach(n); };
}
bool RideStarted(StagingWorld& w) {
  return w.On("IntroCamera");
}
// The end position is x -105 within a thousandth, and the tunnel train's collider must be solid
// again instead of a trigger.
bool TrainAtTheEnd(StagingWorld& w) {
  return std::abs(w.tram->transform()->position().x + 105.0f) < 1e-3f &&
         !w.FindAny("tunnel_train (1)")->GetComponent<engine::BoxCollider>()->isTrigger();
}
bool GunRunning(StagingWorld& w) {
  return w.set->ismachinegunShooting && w.On("MachinegunCamera");
}
// The frame lets the animator enter the state that the event asked for; without it the flag could
// be set while the old state still showed.
bool GateOpening(StagingWorld& w) {
  w.world.Frames(1);
  return w.set->gatesOpen &&
         w.set->bigGateObject->GetComponent<engine::Animator>()->IsInState("open-close");
}
// Looks for the signs of the ride, gun, tram, big gate, boss reveals, exit zone and truck. A new
// staged scene needs its sign added here, or the rows that expect nothing would miss it. The
// medical gates are not covered.
bool Nothing(StagingWorld& w) {
  return !w.On("IntroCamera") && !w.On("MachinegunCamera") && !w.On("TrainCamera") &&
         !w.On("VagonBossCamera") && !w.set->ismachinegunShooting && !w.set->isTramActive &&
         !w.set->gatesOpen && !w.set->isBossShowed && !w.On("ExitZone") && !w.On("truck");
}

// Several rows come as near misses of a starting one: the same scenario ended, of the extra type
// or in another scene, or the same waypoint one story step off. They pin each part of the
// condition separately.
const std::vector<TriggerRow>& TriggerRows() {
  static const std::vector<TriggerRow> rows = {
      {"RideAt4", "SampleScene", 3, Began(4), RideStarted},
      {"EndedFourIsNoRide", "SampleScene", 3, Began(4, Main::Main, Phase::Ended), Nothing},
      {"ExtraFourIsNoRide", "SampleScene", 3, Began(4, Main::Extra), Nothing},
      {"FourElsewhereIsNoRide", "MedicineAria", 3, Began(4), Nothing},
      {"FivePlacesThePlayerAndTheTrain", "SampleScene", 4, Began(5),
       [](StagingWorld& w) {
         // Scenario 5 puts the player at x 60 and y 2 besides placing the train; z is left
         // unchecked.
         return TrainAtTheEnd(w) && std::abs(w.body->transform()->position().x - 60.0f) < 1e-3f &&
                std::abs(w.body->transform()->position().y - 2.0f) < 1e-3f;
       }},
      {"LaterScenariosPlaceTheTrain", "SampleScene", 8, Began(9), TrainAtTheEnd},
      {"GunAt2", "SampleScene", 1, Began(2),
       [](StagingWorld& w) { return GunRunning(w) && w.set->zombieMissedLimit == 1000; }},
      {"MedicalGunAt17", "MedicineAria", 14, Reached(17),
       [](StagingWorld& w) { return GunRunning(w) && w.set->zombieMissedLimit == 1; }},
      {"NoMedicalGunAt15", "MedicineAria", 15, Reached(17), Nothing},
      {"MedicalGatesOpenAt14", "MedicineAria", 13, Began(14),
       [](StagingWorld& w) { return w.On("MedicalGatesAfter") && !w.On("MedicalGatesBefore"); }},
      {"MedicalGatesCloseAt15", "MedicineAria", 14, Began(15),
       [](StagingWorld& w) { return !w.On("MedicalGatesAfter") && w.On("MedicalGatesCollider"); }},
      {"RailingGoesAt16", "MedicineAria", 15, Began(16),
       [](StagingWorld& w) { return !w.On("medicalPerila"); }},
      {"TruckAt20", "Street-part2", 19, Began(20),
       [](StagingWorld& w) { return w.On("truck") && w.On("MachinegunCamera"); }},
      {"ExitAt21", "Street-part2", 20, Began(21), [](StagingWorld& w) { return w.On("ExitZone"); }},
      {"TramAt28", "Street-part3", 27, Began(28),
       [](StagingWorld& w) { return w.set->isTramActive && w.On("TrainCamera"); }},
      {"NoTramAt27", "Street-part3", 26, Began(27), Nothing},
      {"BigGateAt104During12", "SampleScene", 12, Reached(104), GateOpening},
      {"NoBigGateDuring11", "SampleScene", 11, Reached(104), Nothing},
      {"BossAt33", "Vagon", 0, Reached(33),
       [](StagingWorld& w) { return w.On("VagonBossCamera") && w.set->isBossShowed; }},
      {"BossNotElsewhere", "Street-part2", 0, Reached(33), Nothing},
      {"WormAt32During17", "Street-part2", 17, Reached(32),
       [](StagingWorld& w) { return w.On("IntroCamera") && w.set->isBossShowed; }},
      {"NoWormDuring16", "Street-part2", 16, Reached(32), Nothing},
      {"LeavingAWaypointIsNothing", "Vagon", 0,
       [](StagingWorld& w) {
         // Waypoint 33 in this scene starts the boss reveal when reached, so the leaving status is
         // the one difference under test.
         w.Raise(WaypointEvent{.status = WaypointEvent::Status::Leaved, .waypointID = 33});
       },
       Nothing},
  };
  return rows;
}

// The condition is checked right after the event, without waiting, so a row sees the first step of
// a script and not its later ones.
TEST_P(EventsProcessorTriggers, RowStartsItsStagedSceneAndNoOther) {
  const TriggerRow& row = GetParam();
  Story(row.story);
  Open(row.scene);
  world.Frames(1);
  row.raise(*this);
  EXPECT_TRUE(row.holds(*this));
}

// The row names become part of the test names, so they must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, EventsProcessorTriggers, ::testing::ValuesIn(TriggerRows()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EventsProcessorTest, EachRevealRunsOncePerVisit) {
  Enter("Vagon");
  Reach(33);
  // Long enough for the reveal to end, which it does by about 4.2 s.
  For(4.5f);
  EXPECT_FALSE(On("VagonBossCamera"));
  // A second reveal would switch the camera on at once, so no wait is needed before looking.
  Reach(33);
  EXPECT_FALSE(On("VagonBossCamera"));
  EXPECT_TRUE(Released());
}

TEST_F(EventsProcessorTest, TheWormComesOnlyDuringSeventeenAndOnce) {
  Enter("Street-part2", 16);
  // Too early: the waypoint does nothing during 16, and this attempt must not use up the one
  // reveal, which has to work below at 17.
  Reach(32);
  EXPECT_FALSE(set->isBossShowed);
  Story(17);
  Reach(32);
  // The script takes about 14 s, so 15 s lets it reach its popup. The same wait after the second
  // visit would expose a repeat as a second 91.
  For(15.0f);
  EXPECT_EQ(Popups(), std::vector<int>{91});
  Reach(32);
  For(15.0f);
  EXPECT_EQ(Popups(), std::vector<int>{91});
}

TEST_F(EventsProcessorTest, TheWallFallsOnceForTheFirstOfItsBarrels) {
  Enter("SampleScene");
  // The frame after the event lets the animator change state and the collider's removal take
  // effect.
  auto blast = [&](const char* barrel) {
    Raise(HeroEvent{.status = HeroEvent::Status::BarrelExplode, .invokerName = barrel});
    world.Frames(1);
  };
  blast("Barrel");
  EXPECT_FALSE(set->isWallDestroyed);
  EXPECT_TRUE(set->explodableWall->GetComponent<engine::BoxCollider>());
  // This is not the first name in a sequence: whichever of the wall's barrels explodes first
  // brings the wall down, and the two below add no second popup.
  blast("bomb_barrel_wall_1");
  EXPECT_TRUE(set->isWallDestroyed);
  EXPECT_TRUE(set->explodableWall->GetComponent<engine::Animator>()->IsInState("wall-destroy"));
  EXPECT_FALSE(set->explodableWall->GetComponent<engine::BoxCollider>());
  blast("bomb_barrel_wall");
  blast("bomb_barrel_wall_2");
  EXPECT_EQ(Popups(), std::vector<int>{90});
}

// Holds the whole ride as one sequence so that it can run with sound and without. The two runs
// differ in the sound counts alone; cameras, motion, gates and popup must match.
class RideTest : public EventsProcessorTest {
 public:
  // The ride from its trigger, checked at its steps; then the train's rest.
  void Ride(bool soundOn) {
    Enter("SampleScene", 3);
    Begin(4);
    EXPECT_TRUE(On("IntroCamera"));
    EXPECT_FALSE(PlayerCameraOn());
    // Brackets the start of the motion: idle at 1.9 s, moving at 2.1 s.
    For(1.9f);
    EXPECT_FALSE(set->isIntroActive);
    For(0.2f);
    EXPECT_TRUE(set->isIntroActive);
    EXPECT_EQ(set->vagonXdelta, 105.0f);
    For(2.4f);  // 4.5 s
    EXPECT_FALSE(On("TrainCamera"));
    // At 4.7 s in total the view has passed from the intro camera to the train camera, which it
    // had not at 4.5 s.
    For(0.2f);
    EXPECT_TRUE(On("TrainCamera"));
    EXPECT_FALSE(On("IntroCamera"));
    EXPECT_EQ(Sounds("train_horn"), soundOn ? 1u : 0u);
    For(5.7f);  // 10.4 s
    EXPECT_TRUE(set->isIntroActive);
    EXPECT_TRUE(Popups().empty());
    // At 10.6 s the ride is over: the player's camera is back, the tunnel train is solid and the
    // popup has been asked for.
    For(0.2f);
    EXPECT_FALSE(set->isIntroActive);
    EXPECT_TRUE(PlayerCameraOn());
    EXPECT_FALSE(On("TrainCamera"));
    EXPECT_FALSE(FindAny("tunnel_train (1)")->GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_EQ(Popups(), std::vector<int>{68});
    // Compared exactly after five more seconds, so even a slow drift after the stop fails.
    const engine::Vector3 rest = tram->transform()->position();
    For(5.0f);
    EXPECT_EQ(tram->transform()->position(), rest);
    // The motion may end up to five units short of -105; the exact place is set when scenario 5
    // begins, as checked below.
    EXPECT_GT(rest.x, -105.0f);
    EXPECT_LT(rest.x, -100.0f);
    EXPECT_LE(std::abs(rest.y), 0.005f);
    EXPECT_EQ(Sounds("train_stop"), soundOn ? 1u : 0u);
    EXPECT_TRUE(set->stopPlayed);
    // The moving train knocked both gates away.
    struct Gate {
      const char* name;
      float x;  // where it stood
    };
    for (const Gate& g : {Gate{"TunnelGate20", -20.0f}, Gate{"TunnelGate60", -60.0f}}) {
      engine::GameObject* gate = FindAny(g.name);
      // A gate that is no longer kinematic was released to physics, and half a unit of travel
      // shows that it was really pushed: the first must end below x -20.5, the second below -60.5.
      EXPECT_FALSE(gate->GetComponent<engine::Rigidbody>()->isKinematic()) << g.name;
      EXPECT_LT(gate->transform()->position().x, g.x - 0.5f) << g.name;
    }
    // The next scenario snaps the train to its end and hides the knocked-away gates, so the result
    // does not depend on how the ride finished.
    Begin(5);
    EXPECT_NEAR(tram->transform()->position().x, -105.0f, 1e-4f);
    EXPECT_FALSE(On("TunnelGate20"));
    EXPECT_FALSE(On("TunnelGate60"));
  }
};

TEST_F(RideTest, StepsAtTwoFourPointSixAndTenPointFiveSeconds) {
  Ride(true);
}

TEST_F(RideTest, TheTrainMovesWithTheSoundOff) {
  // Switched off before the ride, so that no loop sound is created. The train's motion and stop
  // must not rely on one being there.
  G::O->SimpleAudioManager->SetAudioOnOff(false);
  Ride(false);
  EXPECT_FALSE(set->trainLoopSound);
}

TEST_F(RideTest, NoDurationEndsTheMotionAtOnce) {
  Enter("SampleScene", 3);
  // Set after Enter(), since that is what creates the object holding it. With no duration the
  // train must stand at -105 by 2.1 s, just after the motion starts.
  set->introDuration = 0;
  Begin(4);
  For(2.1f);
  EXPECT_NEAR(tram->transform()->position().x, -105.0f, 1e-4f);
}

TEST_F(EventsProcessorTest, TheCarriageBossRevealHidesAndGivesBack) {
  Enter("Vagon");
  // Kept as a reference so that the later reads see the reveal's changes to the world's lighting.
  engine::SceneLighting& lighting = engine::SceneLighting::Of(world);
  Reach(33);
  EXPECT_TRUE(Held());
  EXPECT_TRUE(On("VagonBossCamera"));
  EXPECT_FALSE(PlayerCameraOn());
  EXPECT_EQ(lighting.reflectionIntensity(), 0.0f);
  EXPECT_FALSE(On("AttackButton"));
  EXPECT_FALSE(On("VagonDoor"));
  EXPECT_TRUE(On("Car"));
  // At 3.5 s the hidden car and the shown door have swapped and the reflections are back at 1, yet
  // the player is still held.
  For(3.5f);
  EXPECT_FALSE(On("Car"));
  EXPECT_TRUE(On("VagonDoor"));
  EXPECT_EQ(lighting.reflectionIntensity(), 1.0f);
  EXPECT_TRUE(Held());
  // The release comes at the end, by 4.2 s, together with the player's camera and the attack
  // button.
  For(0.7f);
  EXPECT_TRUE(Released());
  EXPECT_FALSE(On("VagonBossCamera"));
  EXPECT_TRUE(PlayerCameraOn());
  EXPECT_TRUE(On("AttackButton"));
}

TEST_F(EventsProcessorTest, TheWormRevealInFiveSteps) {
  Enter("Street-part2", 17);
  Reach(32);
  EXPECT_TRUE(Held());
  EXPECT_TRUE(On("IntroCamera"));
  EXPECT_EQ(Sounds("worm_appear"), 1u);
  // The worm's rise is bracketed between 2.9 s and 3.1 s.
  For(2.9f);
  EXPECT_FALSE(On("GiantWorm"));
  For(0.2f);
  // One more frame lets the freshly activated worm's animator enter its first state before the
  // name is read.
  world.Frames(1);
  EXPECT_TRUE(On("GiantWorm"));
  EXPECT_TRUE(On("WormFrom"));
  EXPECT_EQ(WormState(), "Arise High");
  // Thrown away from the blast at (10, 10, 0).
  EXPECT_LT(tram->GetComponent<engine::Rigidbody>()->velocity().x, -0.1f);
  // At about 5.1 s the rise has given way to the roar.
  For(2.0f);
  EXPECT_EQ(WormState(), "Roar Puke High");
  EXPECT_EQ(Sounds("worm_roar"), 1u);
  For(5.0f);  // 10.1 s
  EXPECT_EQ(WormState(), "Go To Spawn Position High");
  // The count is 2 because the same sound already played when the reveal began.
  EXPECT_EQ(Sounds("worm_appear"), 2u);
  EXPECT_FALSE(On("WormTo"));
  // The second hole opens later than the worm's departure, so it is still off at 10.1 s and on
  // half a second after.
  For(0.5f);
  EXPECT_TRUE(On("WormTo"));
  EXPECT_TRUE(Held());
  For(3.5f);  // 14.1 s
  EXPECT_FALSE(On("GiantWorm"));
  EXPECT_FALSE(On("IntroCamera"));
  EXPECT_TRUE(PlayerCameraOn());
  EXPECT_TRUE(Released());
  EXPECT_EQ(Popups(), std::vector<int>{91});
}

TEST_F(EventsProcessorTest, TheTruckRunPassesTheItemsAndAsksForItsPopupAtSixSeconds) {
  Enter("Street-part2", 19);
  Begin(20);
  // As triggers the items no longer block the way, which lets the truck drive through them.
  for (const auto& item : set->extraItems)
    EXPECT_TRUE(item->GetComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_TRUE(Held());
  EXPECT_TRUE(On("truck"));
  // The camera hands back between 4.4 s and 4.6 s, but the player stays held until about 6 s, when
  // the popup is asked for.
  For(4.4f);
  EXPECT_TRUE(On("MachinegunCamera"));
  For(0.2f);
  EXPECT_FALSE(On("MachinegunCamera"));
  EXPECT_TRUE(PlayerCameraOn());
  EXPECT_TRUE(Held());
  For(1.5f);
  EXPECT_TRUE(Released());
  EXPECT_EQ(Popups(), std::vector<int>{92});
}

TEST_F(EventsProcessorTest, TheMedicalShakeRunsFromPopup81sCloseToPopup80) {
  Enter("MedicineAria", 15);
  auto* rig = body->transform()
                  ->parent()
                  ->gameObject()
                  ->Find("ThirdPersonCamera")
                  ->GetComponent<engine::ThirdPersonCamera>();
  // Showing or requesting popup 81, or closing 82, must not start the shake; closing 81 is the one
  // trigger.
  for (PopupEvent::Actions action : {PopupEvent::Actions::Show, PopupEvent::Actions::Request})
    Raise(PopupEvent{.action = action, .popupID = 81});
  Raise(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = 82});
  EXPECT_FALSE(rig->shake);
  Raise(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = 81});
  EXPECT_TRUE(rig->shake);
  // The shake is still on at 2.9 s and off at 3.1 s after the close.
  For(2.9f);
  EXPECT_TRUE(rig->shake);
  For(0.2f);
  EXPECT_FALSE(rig->shake);
  // The 81 comes from the events raised above and the 80 from the script at the end of its shake.
  EXPECT_EQ(Popups(), (std::vector<int>{81, 80}));
}

TEST_F(EventsProcessorTest, AHitDuringAHoldLeavesTheBodyStill) {
  Enter("Vagon");
  For(1.1f);  // the body is set up
  set->BlockPlayer();
  const engine::Vector3 at = body->transform()->position();
  // The stick stays pushed through the whole test. The body moves once released, which proves that
  // the hold, and not missing input, kept it still.
  Pointer().SetAxis("Vertical", 1.0f);
  // The hit comes during the hold, and its reaction must not unlock movement when it ends; two
  // seconds are given for that.
  body->ShowDamage(5.0f, false);
  For(2.0f);
  EXPECT_EQ(body->transform()->position(), at);
  set->UnblockPlayer();
  For(0.5f);
  EXPECT_GT(glm::length(body->transform()->position() - at), 0.1f);
}

// Steps are called by their text names, so renaming a method without its registered name breaks
// the delayed calls.
TEST_F(EventsProcessorTest, StepsAreReachedByName) {
  Enter("SampleScene", 3);
  set->Invoke("trainView", 0.5f);
  set->Invoke("MedicalGates", 0.5f);
  // Both steps are due at 0.5 s, so one wait covers them.
  For(0.6f);
  EXPECT_TRUE(On("TrainCamera"));
  EXPECT_TRUE(On("MedicalGatesBefore"));
  EXPECT_EQ(Sounds("train_horn"), 1u);
  // These two are looked up but not run, so the test covers their registration alone.
  EXPECT_TRUE(engine::Operations::Has(*set, "checkTrans"));
  EXPECT_TRUE(engine::Operations::Has(*set, "changeLights"));
}

TEST_F(EventsProcessorTest, AMissingObjectIsLoggedAndItsStepSkipped) {
  Enter("Vagon");
  // Stands for a scene set up without the worm. The step must log one error line naming the field
  // and return, not use the null reference.
  set->sceneObject = nullptr;
  set->wormBossShow();
  EXPECT_EQ(world.TakeErrorLines("sceneObject").size(), 1u);
}

}  // namespace
