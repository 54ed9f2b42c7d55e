// The rate-the-game window made from its shipped template, as the popup queue
// makes it under "GUI Layer": the slider's snapping under a finger, the store
// page for a high rating, and the problem list sent to a loopback server.

#include "game/windows/RateGameWnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "content/scenes/MetaWindowTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/net/HttpService.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/Settings.h"
#include "game/core/Utils.h"
#include "game/net/HTTPClient.h"
#include "game/ui/Window.h"
#include "support/InterfaceTestScene.h"
#include "support/NetLoopbackServer.h"
#include "support/PlayerDataWorld.h"

namespace {

// One step of the simulated world. The waits below are turned into whole frames of this length, so
// times in the tests are exact to within a frame.
constexpr float kFrame = 1.0f / 60.0f;

// Each test opens its window through Open and then drives it by part names and a simulated finger.
// The poses lie 215 apart with rating 3 at zero, and the dial turns 72 degrees per rating from
// zero at rating 1.
class RateGameWndTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    RegisterMetaWindowTemplates(world);
    gui = interface_test::MakeCanvas(world, "GUI Layer", {2000.0f, 1200.0f});
    // Each caption's text repeats its key, so a comparison shows which key a label was filled
    // from. The keys keep this spelling because the window looks them up by it.
    for (const char* key : {"rate_tittle", "rate_tittle2", "rate_button", "rate_send"})
      Text(key, std::string("text of ") + key);
    for (int i = 1; i <= 5; ++i)
      Text("rate_answer" + std::to_string(i), "problem " + std::to_string(i));
  }

  // Makes and opens the window, then plays its opening and the placing at 0.1 s.
  RateGameWnd& Open(int rating = 3) {
    auto made = world.resources().LoadTemplate(MetaWindowTemplates::kRateGame);
    engine::GameObject* object = world.Instantiate(*made, gui);
    window = object->GetComponent<RateGameWnd>();
    // Set between making and opening, because the opening places the handle by it.
    window->defaultRate = rating;
    object->GetComponent<Window>()->Open();
    // 36 frames, which also outlast the opening, so the handle can be grabbed at once.
    Wait(0.6f);
    return *window;
  }

  // Adding a half rounds to the nearest frame: 0.15 s gives 9 frames even if the division comes
  // out just under 9.
  void Wait(float seconds) { world.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  engine::Vector2 Screen(const char* part) {
    const engine::Vector3 p = window->GetChild(part)->transform()->position();
    return {p.x, p.y};
  }
  // Presses the handle and moves 20 to the side, which begins the drag and drags once.
  void Grab(float side) {
    // The finger starts at the handle's present place. Later moves add to the finger's position,
    // not to the handle's, and the two part once the handle snaps.
    at = Screen("SliderHandle");
    interface_test::Script(world).Press(at);
    world.Run(1, kFrame);
    Move(side);
  }
  void Move(float dx) {
    at.x += dx;
    interface_test::Script(world).MoveTo(at);
    world.Run(1, kFrame);
  }
  // The frame after the release lets the window react before a test looks at it.
  void Release() {
    interface_test::Script(world).Release();
    world.Run(1, kFrame);
  }
  // Press and release fall in different frames, so the window sees a full click. The part is
  // looked up anew because its place can change between taps.
  void Tap(const std::string& part) {
    const engine::Vector3 p = window->GetChild(part)->transform()->position();
    interface_test::Script(world).Press({p.x, p.y});
    world.Run(1, kFrame);
    Release();
  }
  float HandleX() { return window->GetChild("SliderHandle")->transform()->localPosition().x; }
  float Dial() { return window->GetChild("Digits")->transform()->localEulerAngles().z; }
  // Reads the state the animator is in now, not whether it ever bounced, so it has to be asked
  // soon after a snap.
  bool Bounced() { return window->GetChild<engine::Animator>("Frame")->IsInState("Bounce"); }
  std::string TextOf(engine::GameObject* part) {
    return part->GetComponent<engine::TextGraphic>()->text();
  }

  engine::GameObject* gui = nullptr;
  // Reads false once the window is destroyed, which is how the tests see that it closed. Opening
  // another window points it at the new one.
  engine::Ref<RateGameWnd> window;
  // Last position of the finger. Grab sets it, so Move is of use only after Grab.
  engine::Vector2 at{0.0f, 0.0f};
};

TEST_F(RateGameWndTest, TheOpeningPlacesTheDefaultRatingAndCaptions) {
  RateGameWnd& rate = Open(4);
  EXPECT_EQ(rate.rateValue, 4);
  // Rating 4 is one pose right of 3, so 215; the dial stands at (4 - 1) * 72 = 216.
  EXPECT_FLOAT_EQ(HandleX(), 215.0f);
  EXPECT_NEAR(Dial(), 216.0f, 1e-3f);
  EXPECT_EQ(TextOf(rate.GetChild("Title")), "text of rate_tittle");
  // Both buttons have a child named "ButtonText", so the search starts inside the button meant.
  EXPECT_EQ(TextOf(rate.GetChild("ButtonText", rate.GetChild("ButtonRate"))),
            "text of rate_button");
  EXPECT_EQ(TextOf(rate.GetChild("ButtonText", rate.GetChild("ButtonSend"))), "text of rate_send");
  // A default outside the ratings is clamped.
  world.log().Clear();
  // The log was emptied just before, so the warning checked next can come only from this opening.
  EXPECT_EQ(Open(9).rateValue, 5);
  EXPECT_TRUE(Logged("outside 1-5"));
}

TEST_F(RateGameWndTest, TheHandleFollowsTheFingerAndSnapsPastTheThresholds) {
  RateGameWnd& rate = Open(3);
  Grab(20.0f);
  Move(100.0f);
  // 120 of 215 on the way to 4: the dial turns in step, the rating stays.
  EXPECT_FLOAT_EQ(HandleX(), 120.0f);
  // 144 is the dial at rating 3; 120 / 215 of a 72 degree step adds about 40.2, so about 184.2.
  EXPECT_NEAR(Dial(), 144.0f + 120.0f / 215.0f * 72.0f, 1e-3f);
  EXPECT_EQ(rate.rateValue, 3);
  EXPECT_FALSE(Bounced());
  // The finger is now 150 from pose 3, about 70 % of the way, where 56 % was not enough.
  Move(30.0f);
  EXPECT_EQ(rate.rateValue, 4);
  EXPECT_FLOAT_EQ(HandleX(), 215.0f);
  EXPECT_NEAR(Dial(), 216.0f, 1e-3f);
  world.Run(1, kFrame);
  EXPECT_TRUE(Bounced());
  // For 0.12 s the handle ignores the finger, then follows it again.
  Move(10.0f);
  EXPECT_FLOAT_EQ(HandleX(), 215.0f);
  Wait(0.15f);
  // The handle moves by the finger's step and not to the finger: 215 + 10 = 225. The 10 moved
  // during the pause is lost, or it would read 235.
  Move(10.0f);
  EXPECT_FLOAT_EQ(HandleX(), 225.0f);
  EXPECT_EQ(rate.rateValue, 4);
  Release();

  // Left from 4 it goes back to 3 only below 35 % of the way above pose 3.
  RateGameWnd& left = Open(4);
  Grab(-20.0f);
  // 215 - 120 = 95 is about 44 % of the way, still rating 4. The next 30 bring it to 65, about 30
  // %, and it snaps to 3.
  Move(-100.0f);
  EXPECT_FLOAT_EQ(HandleX(), 95.0f);
  EXPECT_EQ(left.rateValue, 4);
  Move(-30.0f);
  EXPECT_EQ(left.rateValue, 3);
  EXPECT_FLOAT_EQ(HandleX(), 0.0f);
}

TEST_F(RateGameWndTest, FlicksAndReleasesEndOnARating) {
  // The moves come after the 20 of Grab, so {80} releases the handle at 100.
  struct Case {
    const char* name;
    std::vector<float> moves;
    int rating;
    float handle;
    bool bounce;
  };
  // A release goes to the nearer pose: 100 of 215 falls back to 3, while 120 goes on to 4, though
  // the same 120 did not snap during a drag. Moves of 20 and -20 end on the pose itself, so
  // nothing bounces.
  const std::vector<Case> cases = {
      {"a flick past the last pose", {500.0f}, 5, 430.0f, true},
      {"a flick past the first pose", {-500.0f}, 1, -430.0f, true},
      {"a release nearer pose 3", {80.0f}, 3, 0.0f, true},
      {"a release nearer pose 4", {100.0f}, 4, 215.0f, true},
      {"a release on pose 3", {-20.0f}, 3, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RateGameWnd& rate = Open(3);
    Grab(20.0f);
    for (float dx : c.moves) Move(dx);
    Release();
    world.Run(1, kFrame);
    EXPECT_EQ(rate.rateValue, c.rating);
    EXPECT_FLOAT_EQ(HandleX(), c.handle);
    EXPECT_EQ(Bounced(), c.bounce);
    // Leaves the canvas empty for the next case. The reference `rate` must not be used after this.
    world.Destroy(rate.gameObject());
    world.Run(1, kFrame);
  }
}

TEST_F(RateGameWndTest, AHighRatingOpensTheStoreOnlyOnAndroid) {
  auto& browser = engine::SystemBrowser::Of(world);
  for (const char* platform : {"Linux", "Android"}) {
    SCOPED_TRACE(platform);
    world.device().platform = platform;
    world.device().applicationIdentifier = "com.example.raid";
    Open(4);
    Tap("ButtonRate");
    Wait(0.5f);
    EXPECT_FALSE(window) << "the window closes after the rating";
  }
  // One entry after both passes means that the Linux pass opened nothing.
  EXPECT_EQ(browser.headless()->opened(),
            (std::vector<std::string>{"market://details?id=com.example.raid"}));

  // A 3 never opens the store: it turns the window into the problem list.
  world.device().platform = "Android";
  RateGameWnd& low = Open(3);
  Tap("ButtonRate");
  Wait(0.5f);
  // Has to stop the test on failure, since `low` would refer to a destroyed window below.
  ASSERT_TRUE(window);
  EXPECT_EQ(browser.headless()->opened().size(), 1u);
  EXPECT_EQ(TextOf(low.GetChild("Title")), "text of rate_tittle2");
  EXPECT_FALSE(low.GetChild("Slider")->activeSelf());
  EXPECT_FALSE(low.GetChild("Frame")->activeSelf());
  EXPECT_FALSE(low.GetChild("ButtonRate")->activeSelf());
  EXPECT_TRUE(low.GetChild("ButtonSend")->activeSelf());
  // The list must be both visible and open to touches, or its items could not be ticked.
  auto* list = low.GetChild<engine::CanvasGroup>("ProblemsList");
  EXPECT_TRUE(list->blocksRaycasts());
  EXPECT_FLOAT_EQ(list->alpha(), 1.0f);
  EXPECT_EQ(TextOf(low.GetChild("ProblemText", low.GetChild("ProblemItem5"))), "problem 5");
}

TEST_F(RateGameWndTest, TheTickedProblemsGoToTheServerAndTheWindowDoesNotWait) {
  testnet::LoopbackServer server;
  // The handler runs on the server's thread while the test reads `received` on its own.
  std::mutex lock;
  std::vector<std::multimap<std::string, std::string>> received;
  // Holds back the server's answer until the test has seen the window close.
  std::promise<void> answer;
  std::shared_future<void> mayAnswer = answer.get_future().share();
  server.server().Post("/Zavek/feedback.php",
                       [&, mayAnswer](const httplib::Request& req, httplib::Response& res) {
                         {
                           // The inner block frees the lock before the wait below, so it is not
                           // held while the answer is pending.
                           std::lock_guard<std::mutex> guard(lock);
                           received.emplace_back(req.params.begin(), req.params.end());
                         }
                         // The limit keeps the server's thread from waiting forever.
                         mayAnswer.wait_for(std::chrono::seconds(10));
                         res.set_content(R"({"result":1,"data":"thanks"})", "application/json");
                       });
  server.Start();
  G::O->HTTPClient->host = server.Base() + "Zavek/";
  G::O->Settings->appVersion = "2.0.1/en";
  // Too large for 32 bits, and stored as a double: it must reach the server as plain digits,
  // without an exponent or decimals.
  SetVariable("id", 123456789012.0);

  RateGameWnd& rate = Open(2);
  Tap("ButtonRate");
  Wait(0.5f);
  // Problem 2 ticked twice is unticked again; 2 and 5 are sent.
  for (const char* item : {"ProblemItem2", "ProblemItem2", "ProblemItem2", "ProblemItem5"})
    Tap(item);
  EXPECT_TRUE(rate.GetChild("ProblemTick", rate.GetChild("ProblemItem2"))->activeSelf());
  EXPECT_EQ(rate.GetChild("ProblemText", rate.GetChild("ProblemItem2"))
                ->GetComponent<engine::TextGraphic>()
                ->color(),
            Utils::ColorHexToRGB(RateGameWnd::kTickedColor));
  // Problem n is at index n - 1, so 2 and 5 fill the second and fifth places.
  EXPECT_EQ(rate.selectedProblems.ToJSON(), "[0,1,0,0,1]");
  Tap("ButtonSend");
  Wait(0.5f);
  EXPECT_FALSE(window) << "the window is gone before the answer";
  answer.set_value();
  auto& http = world.GetService<engine::HttpService>();
  // Gives up after 400 waits of up to 25 ms, about ten seconds. The frame after each wait lets the
  // world handle a reply that has come.
  for (int i = 0; i < 400 && !Logged("FEEDBACK RESULT: "); ++i) {
    http.WaitForReply(std::chrono::milliseconds(25));
    world.Frames(1);
  }
  EXPECT_TRUE(Logged("FEEDBACK RESULT: 1, thanks"));
  std::lock_guard<std::mutex> guard(lock);
  // Exactly one request, and comparing the whole map below also catches a field too many.
  ASSERT_EQ(received.size(), 1u);
  const std::multimap<std::string, std::string> expected = {
      {"player_id", "123456789012"}, {"answers", "[0,1,0,0,1]"}, {"game_version", "2.0.1/en"}};
  EXPECT_EQ(received[0], expected);
}

}  // namespace
