/*
 * Drives a single popup by hand, with no queue deciding when it opens or goes. A test stores the
 * popup and task rows, instantiates the template, opens it, presses its button and steps frames
 * until the action "closed" arrives in the shared list. A closed popup stays in the world until
 * the test calls DestroyPopup, and a task icon in flight delays its removal further. Delays are
 * measured on the world's clock between these moments.
 */
#include "game/story/PopupController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/Transition.h"
#include "support/StoryWorld.h"

namespace story_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PopupControllerTest : public StoryWorld {
 protected:
  // A popup made from the template under "Windows", as the queue makes it,
  // reporting its actions to `actions`.
  PopupController* Make(int popupID) {
    engine::GameObject* made =
        world->Instantiate(*world->resources().LoadTemplate("StoryPopup"), world->Find("Windows"));
    auto* pc = made->GetComponent<PopupController>();
    // An id can be set only once, so a test that wants to set it later passes 0 and gets a popup
    // still without one.
    if (popupID != 0) pc->popupID(popupID);
    // Added before any OpenPopup, so that "opened" is recorded as well.
    pc->PopupActionListeners.Add(
        [this](const std::string& action, PopupController*) { actions.push_back(action); });
    return pc;
  }
  engine::GameObject* Part(PopupController& pc, const std::string& name) {
    return pc.GetChild(name);
  }
  std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
    // The sprite is handed back so that a test can compare identity: the popup must show this very
    // object, not just one of the same size.
    auto sprite = engine::Sprite::Create(path, 64, 64);
    world->resources().Register(path, sprite);
    return sprite;
  }
  // A popup with a waypoint task (type 1), open and settled.
  PopupController* OpenWithWaypointTask() {
    Target(1, 1);
    Popup(1, "trader", 1);
    PopupController* pc = Make(1);
    pc->OpenPopup();
    world->Frames(12);
    return pc;
  }
  // Plays on until "closed" came, at most `frames` frames.
  void PlayUntilClosed(int frames = 60) {
    // Running out of frames raises no failure here, so the caller has to check something that
    // fails when "closed" never came.
    world->RunUntil(frames, [&] { return !actions.empty() && actions.back() == "closed"; });
  }

  std::vector<std::string> actions;
};

TEST_F(PopupControllerTest, APopupWithoutIdOpensNothingAndItsIdIsSetOnce) {
  Popup(1, "trader", 0);
  Popup(2, "trader", 0);
  PopupController* pc = Make(0);
  EXPECT_FALSE(pc->gameObject()->activeSelf());
  pc->OpenPopup();
  EXPECT_FALSE(pc->gameObject()->activeSelf());
  EXPECT_THAT(actions, IsEmpty());

  // The second id is ignored: after 2, setting 1 leaves 2, and the popup then opens with the row
  // and text of 2.
  pc->popupID(2);
  pc->popupID(1);
  EXPECT_EQ(pc->popupID(), 2);
  pc->OpenPopup();
  EXPECT_TRUE(pc->gameObject()->activeSelf());
  EXPECT_THAT(actions, ElementsAre("opened"));
  EXPECT_EQ(pc->popupData()->id, 2);
  EXPECT_EQ(pc->mainText->text(), "Popup 2");
  EXPECT_TRUE(pc->animator->GetBool("IsReady"));
}

TEST_F(PopupControllerTest, APopupWithoutTaskHidesTheTaskLineAndLowersItsText) {
  Popup(1, "trader", 0);
  PopupController* pc = Make(1);
  // Read before OpenPopup, because opening is what moves the text down by 20.
  const float textY = pc->mainText->transform()->localPosition().y;
  pc->OpenPopup();
  EXPECT_FALSE(Part(*pc, "Task")->activeSelf());
  EXPECT_FLOAT_EQ(pc->mainText->transform()->localPosition().y, textY - 20.0f);
  EXPECT_FALSE(pc->targetData);
}

TEST_F(PopupControllerTest, TheTaskIconComesFromItsFolderAndStandsLeftOfTheText) {
  struct Case {
    int type;
    const char* folder;
  };
  // The folder depends on the task's type, and the file name on its id: the fourth case has type 1
  // and id 4, so its picture is "targets/task4". A new id for each case keeps an earlier case's
  // picture from matching.
  const std::vector<Case> cases = {{31, "Equipment/"}, {32, "Equipment/"}, {34, "Equipment/"},
                                   {1, "targets/"},    {2, "targets/"},    {35, "targets/"}};
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ++id;
    Target(id, c.type);
    Popup(id, "trader", id);
    auto picture = Picture(std::string(c.folder) + "task" + std::to_string(id));
    auto face = Picture("characters/trader");
    PopupController* pc = Make(id);
    pc->OpenPopup();
    EXPECT_EQ(pc->taskIcon->sprite(), picture);
    EXPECT_EQ(pc->avatar->sprite(), face);
    EXPECT_EQ(pc->taskText->text(), "Task " + std::to_string(id));
    // The text is centred, so the icon stands half its width and 10 more to the left: a width of
    // 100 gives x = -60. A width of 0 would give -10 whatever the text, hence the check that it is
    // positive.
    const float width = pc->taskText->preferredWidth();
    EXPECT_GT(width, 0.0f);
    const engine::Vector3 at = pc->taskIcon->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, -(width / 2.0f) - 10.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_TRUE(Part(*pc, "Task")->activeSelf());
  }
}

TEST_F(PopupControllerTest, MissingSpritesLeaveTheTemplatesPictures) {
  Target(1, 31);
  Popup(1, "nobody", 1);
  PopupController* pc = Make(1);
  // Registered under paths that belong to neither the face nor the task, so opening finds no
  // picture of its own and has to leave these in place.
  auto avatar = Picture("template/avatar");
  auto icon = Picture("template/icon");
  pc->avatar->SetSprite(avatar);
  pc->taskIcon->SetSprite(icon);
  pc->OpenPopup();
  EXPECT_EQ(pc->avatar->sprite(), avatar);
  EXPECT_EQ(pc->taskIcon->sprite(), icon);
}

TEST_F(PopupControllerTest, APressPlaysTheButtonThenTheClosingAnimationAndClosesOnce) {
  Popup(1, "trader", 0);
  PopupController* pc = Make(1);
  pc->OpenPopup();
  world->Frames(12);
  const double pressed = world->time().timeAsDouble();
  // Three presses at once and a fourth during the button's animation must neither restart the
  // closing nor add a second one; the time is measured from the first press.
  for (int press = 0; press < 3; ++press) pc->button->Press();
  world->Frames(3);
  pc->button->Press();
  EXPECT_TRUE(pc->button->GetComponent<engine::Animator>()->IsInState("ButtonPress"));
  PlayUntilClosed();
  const double closed = world->time().timeAsDouble();
  EXPECT_NEAR(closed - pressed, kPressTime + kCloseTime, 0.15);
  EXPECT_TRUE(pc->animator->GetBool("IsUsed"));
  // Once closed, each way to close is tried again: the button, the animation's callback and the
  // direct call. The list must still hold one "closed".
  pc->button->Press();
  pc->OnAnimationClose("ended");
  pc->ClosePopup();
  world->Frames(30);
  EXPECT_THAT(actions, ElementsAre("opened", "closed"));
  // Without a flight the popup goes at once.
  pc->DestroyPopup();
  world->Frames(1);
  EXPECT_FALSE(world->FindObjectOfType<PopupController>());
}

TEST_F(PopupControllerTest, AWaypointTaskIconFliesToTheCornerAndThePopupWaitsForIt) {
  PopupController* pc = OpenWithWaypointTask();
  // Held through Ref because both objects are destroyed while the test runs; a Ref then tests
  // false, where a plain pointer would dangle.
  engine::Ref<engine::GameObject> icon(pc->taskIcon->gameObject());
  engine::Ref<engine::GameObject> popup(pc->gameObject());
  double landed = 0;
  TransitionEvent watch([&](const std::string& name, engine::GameObject* obj) {
    if (name == "MoveLocal" && obj == icon.get()) landed = world->time().timeAsDouble();
  });
  Transition::completedEvent().Add(watch);
  // Counted after the test's own watcher joined, so the one extra listener seen during the flight
  // is the popup's.
  const std::size_t listeners = Transition::completedEvent().size();

  pc->button->Press();
  PlayUntilClosed();
  const double closed = world->time().timeAsDouble();
  EXPECT_EQ(icon->transform()->parent()->gameObject()->name(), "GUI Layer");
  EXPECT_TRUE(icon->GetComponent<engine::Animation>()->IsPlaying("TaskIconFly"));
  EXPECT_FLOAT_EQ(pc->waitBeforDestroy, 2.0f);
  EXPECT_EQ(Transition::completedEvent().size(), listeners + 1);
  // Called straight after "closed", yet the popup must stay for waitBeforDestroy, 2 seconds: it is
  // looked for at 1.9 and must be gone by 2.1.
  pc->DestroyPopup();

  world->RunUntil(60, [&] { return landed > 0; });
  const engine::Rect screen =
      static_cast<engine::RectTransform*>(world->Find("GUI Layer")->transform())->rect();
  // The icon lands 200 in from the right and top edges: with xMax 960 it ends at x = 760.
  EXPECT_TRUE(Transition::CompareVectors(icon->transform()->localPosition(),
                                         {screen.xMax() - 200.0f, screen.yMax() - 200.0f, 0.0f}));
  EXPECT_EQ(Transition::completedEvent().size(), listeners);
  // The icon outlives its landing by about 0.3 seconds: still there at 0.25, gone at 0.35.
  world->RunUntil(30, [&] { return world->time().timeAsDouble() >= landed + 0.25; });
  EXPECT_TRUE(icon);
  world->RunUntil(30, [&] { return world->time().timeAsDouble() >= landed + 0.35; });
  EXPECT_FALSE(icon);
  world->RunUntil(90, [&] { return world->time().timeAsDouble() >= closed + 1.9; });
  EXPECT_TRUE(popup);
  // Still there, but closed: a tap on its button reaches what lies under it.
  const engine::Vector3 press = pc->button->transform()->position();
  for (engine::GameObject* hit : engine::EventSystem::Of(*world).RaycastAll({press.x, press.y}))
    EXPECT_FALSE(hit->transform()->IsChildOf(popup->transform())) << hit->name();
  world->RunUntil(30, [&] { return world->time().timeAsDouble() >= closed + 2.1; });
  EXPECT_FALSE(popup);
  // The watcher holds locals of this test by reference, so it must leave the event before they go
  // out of scope.
  Transition::completedEvent().Remove(watch);
}

TEST_F(PopupControllerTest, APopupTakenByASceneChangeMidFlightLeavesNoListener) {
  PopupController* pc = OpenWithWaypointTask();
  const std::size_t listeners = Transition::completedEvent().size();
  engine::Ref<engine::GameObject> icon(pc->taskIcon->gameObject());
  pc->button->Press();
  PlayUntilClosed();
  EXPECT_EQ(Transition::completedEvent().size(), listeners + 1);

  // The scene changes while the icon flies and before DestroyPopup was called, so neither the
  // landing nor the usual removal can take the listener off.
  world->scenes().LoadScene("Street");
  world->Frames(2);
  EXPECT_FALSE(world->FindObjectOfType<PopupController>());
  EXPECT_FALSE(icon);
  EXPECT_EQ(Transition::completedEvent().size(), listeners);
  // Gives a callback left behind the chance to run against the destroyed objects.
  world->Frames(60);
}

class PopupWithoutGuiLayerTest : public PopupControllerTest {
 protected:
  Layout InitialLayout() const override { return {.guiLayer = false}; }
};

TEST_F(PopupWithoutGuiLayerTest, WithoutGuiLayerTheIconStaysAndThePopupGoesAtOnce) {
  // With no layer to fly to, the icon keeps its parent and there is no flight to wait for, so
  // DestroyPopup takes effect within a frame.
  PopupController* pc = OpenWithWaypointTask();
  pc->button->Press();
  PlayUntilClosed();
  EXPECT_EQ(pc->taskIcon->transform()->parent()->gameObject()->name(), "Task");
  EXPECT_FLOAT_EQ(pc->waitBeforDestroy, 0.0f);
  pc->DestroyPopup();
  world->Frames(1);
  EXPECT_FALSE(world->FindObjectOfType<PopupController>());
}

}  // namespace
}  // namespace story_test
