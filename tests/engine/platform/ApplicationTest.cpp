/*
 * Checks that Application passes each change of focus or pause once to the receivers in its world
 * and to plain listeners, and that the device services are kept per world. Probes store every
 * value they are told, so a test compares the whole history and would notice repeats or a wrong
 * order.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include "engine/platform/Advertising.h"
#include "engine/platform/ApplicationFocusReceiver.h"
#include "engine/platform/Notifications.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

class FocusProbe : public Behaviour, public ApplicationFocusReceiver {
 public:
  void OnApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  std::vector<bool> seen;
  std::vector<bool> pauses;
};

// Destroys another object from inside the focus callback, while Application is still telling its
// receivers.
class Destroyer : public Behaviour, public ApplicationFocusReceiver {
 public:
  void OnApplicationFocus(bool) override { world().DestroyImmediate(victim.get()); }
  // A Ref tests false once its object is destroyed, which is how the test sees that the victim is
  // gone.
  Ref<GameObject> victim;
};

class ApplicationTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so no focus or pause state carries over.
  testing_support::TestWorld world;
};

TEST_F(ApplicationTest, FocusChangesReachEnabledReceiversOncePerChange) {
  auto* listening = world.CreateObject("A")->AddComponent<FocusProbe>();
  auto* disabled = world.CreateObject("B")->AddComponent<FocusProbe>();
  disabled->SetEnabled(false);
  GameObject* hidden = world.CreateObject("C");
  auto* inactive = hidden->AddComponent<FocusProbe>();
  // The component itself stays enabled here; it is left out because its object is inactive, unlike
  // the disabled one above.
  hidden->SetActive(false);
  std::vector<bool> heard;
  Application& app = Application::Of(world);
  app.AddFocusListener([&](bool f) { heard.push_back(f); });

  // Focus starts as true, which is why the next call changes nothing.
  EXPECT_TRUE(app.hasFocus());
  app.SetFocus(true);  // no change: nothing sent
  app.SetFocus(false);
  app.SetFocus(false);
  app.SetFocus(true);
  // Four calls but only two changes, so two entries.
  EXPECT_EQ(listening->seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(disabled->seen.empty());
  EXPECT_TRUE(inactive->seen.empty());
}

TEST_F(ApplicationTest, PauseGoesThroughTheWorld) {
  auto* probe = world.CreateObject("A")->AddComponent<FocusProbe>();
  std::vector<bool> heard;
  Application& app = Application::Of(world);
  app.AddPauseListener([&](bool p) { heard.push_back(p); });
  app.SetPaused(true);
  // Repeating the current state sends nothing, just as with focus.
  app.SetPaused(true);
  app.SetPaused(false);
  EXPECT_FALSE(app.paused());
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationTest, AReceiverMayDestroyAnotherWhileBeingTold) {
  auto* destroyer = world.CreateObject("A")->AddComponent<Destroyer>();
  GameObject* other = world.CreateObject("B");
  other->AddComponent<FocusProbe>();
  destroyer->victim = other;
  // Whichever receiver is told first, the round must finish without calling a probe that has been
  // destroyed.
  Application::Of(world).SetFocus(false);
  EXPECT_FALSE(destroyer->victim);
}

TEST_F(ApplicationTest, DeviceServicesArePerWorld) {
  // A second world alongside the fixture's, whose notifications must stay empty when the first
  // world schedules one.
  testing_support::TestWorld other;
  Notifications::Of(world).Schedule(5, "t", "b", Color::White(), "i");
  EXPECT_EQ(Notifications::Of(world).headless()->pending().size(), 1u);
  EXPECT_TRUE(Notifications::Of(other).headless()->pending().empty());
  // Asking twice gives the same object, so state set through one call is there for the next.
  EXPECT_EQ(&Advertising::Of(world), &Advertising::Of(world));
}

}  // namespace
}  // namespace engine
