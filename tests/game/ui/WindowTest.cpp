#include "game/ui/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Transition.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kFrame = 1.0f / 60.0f;

class WindowTest : public ::testing::Test {
 protected:
  // A window as its templates make it: an opacity group on the root, a backdrop, a body and,
  // optionally, a close button.
  Window* MakeWindow(const char* name, bool withCloseButton) {
    GameObject* root = world.CreateObject<RectTransform>(name, gui);
    root->AddComponent<engine::CanvasGroup>();
    world.CreateObject<RectTransform>("Background", root)->AddComponent<engine::Image>();
    GameObject* body = world.CreateObject<RectTransform>("Content", root);
    body->AddComponent<engine::CanvasGroup>();
    world.CreateObject<RectTransform>("Title", body);
    auto* window = root->AddComponent<Window>();
    if (withCloseButton) window->buttonClose = world.CreateObject<RectTransform>("Close", body);
    return window;
  }
  // Steps until `done` holds (at most five seconds, or the test fails) and returns the game time
  // it took.
  float StepUntil(const std::function<bool()>& done) {
    const float began = world.time().time();
    world.RunUntil(300, done, kFrame);
    return world.time().time() - began;
  }

  testing_support::TestWorld world;
  GameObject* gui = world.CreateObject<RectTransform>("GUI Layer");
};

TEST_F(WindowTest, OpensInHalfASecondAndClosesInAQuarter) {
  for (bool withButton : {true, false}) {
    Window* window = MakeWindow("RaidCompletedWnd", withButton);
    engine::Ref<GameObject> object = window->gameObject();
    std::vector<Window*> opened, closed;
    bool aliveWhenClosed = false;
    window->eventOpen.Add([&](Window* w) { opened.push_back(w); });
    window->eventClose.Add([&](Window* w) {
      closed.push_back(w);
      aliveWhenClosed = static_cast<bool>(object);
    });
    window->Open();
    auto* background = window->GetMegaChild("Background")->image();
    EXPECT_EQ(background->color(), engine::Color(1, 1, 1, 0));
    if (withButton) {
      EXPECT_FALSE(window->buttonClose->activeSelf());
    }
    world.Step(kFrame);  // the start-up placement
    ::MegaObject* body = window->GetMegaChild("Content");
    EXPECT_EQ(body->rectTransform()->anchoredPosition(), engine::Vector2(0, -1500));
    EXPECT_EQ(body->canvasGroup()->alpha(), 0.0f);

    float openIn = kFrame + StepUntil([&] { return !opened.empty(); });
    EXPECT_NEAR(openIn, 0.5f, 4 * kFrame);
    EXPECT_EQ(opened, std::vector<Window*>{window});
    EXPECT_EQ(body->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(body->canvasGroup()->alpha(), 1.0f);
    EXPECT_EQ(background->color().a, 1.0f);
    if (withButton) {
      EXPECT_TRUE(window->buttonClose->activeSelf());
    }

    window->Close();
    window->Close();  // already closing: ignored
    float closeIn = StepUntil([&] { return !closed.empty(); });
    EXPECT_NEAR(closeIn, 0.25f, 4 * kFrame);
    EXPECT_TRUE(aliveWhenClosed);
    world.Step(kFrame);
    EXPECT_FALSE(object);
    world.Run(30, kFrame);
    EXPECT_EQ(closed.size(), 1u);
  }
}

TEST_F(WindowTest, OnlyItsOwnFadeOutClosesIt) {
  Window* window = MakeWindow("NoMoneyWindow", true);
  Window* other = MakeWindow("RateWindow", false);
  int closes = 0;
  window->eventClose.Add([&](Window*) { ++closes; });
  window->Open();
  other->Open();
  world.Run(40, kFrame);
  window->Close();
  // Completions that are not its own fade-out: a fade-in on its object, another window's close.
  Transition::completedEvent().Invoke("FadeIn", window->gameObject());
  other->Close();
  world.Run(5, kFrame);
  Transition::completedEvent().Invoke("FadeOut", other->gameObject());
  EXPECT_EQ(closes, 0);
  world.Run(30, kFrame);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(world.Find("GUI Layer/NoMoneyWindow"), nullptr);
  EXPECT_EQ(world.Find("GUI Layer/RateWindow"), nullptr);
}

TEST_F(WindowTest, CloseWhileOpeningDestroysItWithoutOpening) {
  Window* window = MakeWindow("SleepWindow", true);
  engine::Ref<GameObject> object = window->gameObject();
  int opens = 0, closes = 0;
  window->eventOpen.Add([&](Window*) { ++opens; });
  window->eventClose.Add([&](Window*) { ++closes; });
  window->Open();
  world.Run(6, kFrame);
  window->Close();
  world.Run(60, kFrame);
  EXPECT_FALSE(object);
  EXPECT_EQ(opens, 0);
  EXPECT_EQ(closes, 1);
}

TEST_F(WindowTest, TemplateWithoutContentStartsNothing) {
  GameObject* root = world.CreateObject<RectTransform>("Broken", gui);
  root->AddComponent<engine::CanvasGroup>();
  world.CreateObject<RectTransform>("Background", root)->AddComponent<engine::Image>();
  auto* window = root->AddComponent<Window>();
  EXPECT_THROW(window->Open(), engine::KeyNotFoundException);
  auto* background = window->GetMegaChild("Background")->image();
  EXPECT_EQ(background->color(), engine::Color::White());
  world.Run(60, kFrame);
  EXPECT_EQ(background->color(), engine::Color::White());
  // The placement at start, caught and logged by the guard.
  EXPECT_EQ(world.TakeCaughtExceptions(),
            std::vector<std::string>{"Exception in Window on 'Broken' during Start: The given key "
                                     "'Content' was not present in the dictionary."});
}

TEST_F(WindowTest, TemplateWithoutBackgroundStartsNothing) {
  GameObject* root = world.CreateObject<RectTransform>("Broken", gui);
  root->AddComponent<engine::CanvasGroup>();
  GameObject* body = world.CreateObject<RectTransform>("Content", root);
  body->AddComponent<engine::CanvasGroup>();
  static_cast<RectTransform*>(body->transform())->SetAnchoredPosition(engine::Vector2(4, 5));
  auto* window = root->AddComponent<Window>();
  EXPECT_THROW(window->Open(), engine::KeyNotFoundException);
  world.Run(60, kFrame);
  // The body stays where the template put it, visible: neither placed nor faded in.
  EXPECT_EQ(static_cast<RectTransform*>(body->transform())->anchoredPosition(),
            engine::Vector2(4, 5));
  EXPECT_EQ(body->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  // The placement at start, caught and logged by the guard.
  EXPECT_EQ(world.TakeCaughtExceptions(),
            std::vector<std::string>{"Exception in Window on 'Broken' during Start: The given key "
                                     "'Background' was not present in the dictionary."});
}

TEST_F(WindowTest, APartDestroyedWhileOpeningStopsOnlyThatStep) {
  Window* window = MakeWindow("SleepWindow", true);
  window->Open();
  world.Step(kFrame);  // the lookup map is made at the start-up placement
  world.DestroyImmediate(world.Find("GUI Layer/SleepWindow/Background"));
  world.Run(60, kFrame);
  // The delayed fade-in of the backdrop, caught and logged by the guard.
  EXPECT_EQ(world.TakeCaughtExceptions(),
            std::vector<std::string>{"Exception in Window on 'SleepWindow' during routine: The "
                                     "given key 'Background' was not present in the dictionary."});
  EXPECT_NE(world.Find("GUI Layer/SleepWindow"), nullptr);
}

TEST_F(WindowTest, DestroyedWhileClosingIsNotCalledLater) {
  Window* window = MakeWindow("RaidCompletedWnd", false);
  window->Open();
  world.Run(40, kFrame);
  window->Close();
  world.DestroyImmediate(window->gameObject());
  Window* other = MakeWindow("Other", false);
  other->Open();
  world.Run(40, kFrame);
  other->Close();
  world.Run(30, kFrame);
  EXPECT_EQ(world.Find("GUI Layer/Other"), nullptr);
}

}  // namespace
