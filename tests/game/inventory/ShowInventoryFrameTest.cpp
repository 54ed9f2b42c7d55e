// The frame of the item windows around the grid: the status events and whom
// they reach, the front camera on the body, the gold block, the tutorial
// finger, the currency bars, the tasks panel, the captions and the balances
// as text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/L10nTypes.h"
#include "game/events/EventsServer.h"
#include "support/ItemWindowsCanvas.h"
#include "support/TestHelpers.h"

namespace {

using inventory_test::ItemWindowsCanvas;
using inventory_test::kFrame;
using testing_support::ExpectNear;

// The tests reach the windows and the finger through the events server and not by direct calls, so
// they also depend on who is subscribed at that moment.
class ShowInventoryFrameTest : public ItemWindowsCanvas {
 protected:
  // The default number 0 suits events that name no recipe, such as "Inventory" and "Profile".
  void Status(const std::string& type, int number = 0) {
    G::O->EventsServer->Invoke(UpdateStatusEvent{.type = type, .number = number});
  }
  void PopupClosed(int popupID) {
    G::O->EventsServer->Invoke(
        PopupEvent{.action = PopupEvent::Actions::Close, .popupID = popupID});
  }
  engine::GameObject* finger() { return router->finger.get(); }
};

TEST_F(ShowInventoryFrameTest, InventoryEventsRedrawOnlyOpenWindows) {
  // Item 4 is stored before either opening, so both grids start with it. Item 5, stored later, can
  // reach a grid only through a redraw.
  Own(4, "1", 0);
  // Both windows have started (and listen) once; only the shop stays open.
  Open(inventory);
  Close(inventory);
  Open(shop);
  Own(5, "2", 0);
  Status("Inventory");
  world.Frames(1, kFrame);
  EXPECT_EQ(shop.GridItems(), (std::vector<int>{4, 5}));
  // The closed window still holds its old cell and lacks item 5, which shows that it skipped the
  // event instead of redrawing while hidden.
  EXPECT_EQ(inventory.GridItems(), std::vector<int>{4});
  // Other types are ignored.
  Own(6, "1", 0);
  // Item 6 is already stored, so a redraw set off by "Profile" would show up as a third entry in
  // the shop's grid.
  Status("Profile");
  world.Frames(1, kFrame);
  EXPECT_EQ(shop.GridItems(), (std::vector<int>{4, 5}));
}

TEST_F(ShowInventoryFrameTest, ProductionBlockReachesOnlyAnOpenProductionWindow) {
  Recipe(7, 4, 3, 60, 1, {});
  Open(production);
  Open(inventory);
  Open(shop);
  // Building and location get different numbers, so the log line "3 = 12" also proves the order in
  // which the two are written.
  production.window->productionId = 3;
  production.window->locationId = 12;
  // No frame passes between the event and the checks, so the window has to do its redraw within
  // Invoke.
  Status("ProductionBlock", 7);
  // The redraw selects the recipe again and consumes it.
  EXPECT_EQ(production.window->selectedProductionItem, 7);
  EXPECT_EQ(production.window->selectedItemTemper, 0);
  EXPECT_EQ(inventory.window->selectedProductionItem, 0);
  EXPECT_EQ(shop.window->selectedProductionItem, 0);
  EXPECT_EQ(world.log().Count("REDRAW COMPLETE: 3 = 12"), 1u);
  EXPECT_EQ(world.log().Count("SEL 3"), 1u);
  // Nothing switches the player into the shop.
  EXPECT_EQ(shop.window->productionId, 1);

  // A number of 0 keeps the recipe shown; a closed window hears nothing.
  Status("ProductionBlock", 0);
  // The event with number 0 does redraw the window, as the count at the end shows; it just doesn't
  // replace recipe 7.
  EXPECT_EQ(production.window->selectedProductionItem, 7);
  Close(production);
  Status("ProductionBlock", 9);
  EXPECT_EQ(production.window->selectedProductionItem, 7);
  // Two redraws in all: one for number 7 and one for number 0. The event sent after the close adds
  // none.
  EXPECT_EQ(world.log().Count("REDRAW COMPLETE"), 2u);
}

TEST_F(ShowInventoryFrameTest, TheFrontCameraLooksAtTheBodyAndGoesWithTheWindow) {
  engine::GameObject* body = world.CreateObject("PlayerMain");
  body->transform()->SetPosition({4.0f, 0.5f, -2.0f});
  // The body is turned, so an offset taken along the world's axes instead of the body's own would
  // put the camera in another place.
  body->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
  Open(inventory);
  // A Ref turns false once its object is destroyed, and the check after the close relies on that.
  const engine::Ref<engine::GameObject> camera = inventory.window->pCam;
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->parent(), body);
  // The camera hangs 1.5 in front of the body and 1 above it. With the body at height 0.5 that is
  // a height of 1.5, while the point looked at lies at 1.1, so the view tilts slightly down.
  const engine::Vector3 expected = body->transform()->position() +
                                   body->transform()->forward() * 1.5f +
                                   body->transform()->up() * 1.0f;
  ExpectNear(camera->transform()->position(), expected);
  const engine::Vector3 lookAt = body->transform()->position() + engine::kUp * 0.6f;
  ExpectNear(camera->transform()->forward(), glm::normalize(lookAt - expected));

  // The camera follows the body.
  body->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  // The body keeps its rotation and moves from (4, 0.5, -2) to the origin, so the camera has to
  // shift by exactly that vector.
  ExpectNear(camera->transform()->position(), expected - engine::Vector3(4.0f, 0.5f, -2.0f));

  Close(inventory);
  EXPECT_FALSE(camera);
  EXPECT_FALSE(inventory.window->pCam);
  Open(inventory);
  EXPECT_TRUE(inventory.window->pCam);
  // The count covers the close and the second opening: a camera left over from the first opening
  // would make it 2.
  int cameras = 0;
  for (engine::Transform* child : body->transform()->children())
    cameras += child->gameObject()->GetComponent<engine::Camera>() ? 1 : 0;
  EXPECT_EQ(cameras, 1);

  // Only the inventory window puts a camera on the body.
  Close(inventory);
  Open(shop);
  EXPECT_FALSE(shop.window->pCam);
}

TEST_F(ShowInventoryFrameTest, GoldUnlockedShowsTheGoldBlock) {
  // 1.7 has to count as 1: rounded to 2 it would fail, because 2 hides the block. A plain test for
  // more than zero would fail on the last case.
  const struct {
    double unlocked;
    bool shown;
  } cases[] = {{0, false}, {1.7, true}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("gold_unlocked " + std::to_string(c.unlocked));
    // The block is switched off before each opening, so one left on by the 1.7 case cannot decide
    // the case of 2.
    inventory.window->goldBlock->SetActive(false);
    SetVariable("gold_unlocked", c.unlocked);
    Open(inventory);
    EXPECT_EQ(inventory.window->goldBlock->activeSelf(), c.shown);
    Close(inventory);
  }
}

TEST_F(ShowInventoryFrameTest, TheFingerPointsAtAnActiveTargetTapsAtThreeAndHidesAtFour) {
  Open(inventory);
  Close(inventory);
  auto* animator = finger()->GetComponent<engine::Animator>();
  PopupClosed(16);
  ASSERT_TRUE(finger()->activeSelf());
  auto* mover = finger()->GetComponent<SimpleObjectMove>();
  EXPECT_EQ(mover->smoothTime, 0.5f);
  EXPECT_EQ(mover->targetLocalX, 300);
  EXPECT_EQ(mover->targetLocalY, 200);
  EXPECT_TRUE(animator->playbackStopped());
  // The waits bracket the two moments: 2.9 s is just before the tap at three, 3.1 s just after it,
  // and 4.1 s just after the hiding at four.
  Wait(2.9f);
  EXPECT_TRUE(animator->playbackStopped());
  Wait(0.2f);
  EXPECT_FALSE(animator->playbackStopped());
  EXPECT_TRUE(animator->IsInState("ButtonTapVer2"));
  EXPECT_TRUE(finger()->activeSelf());
  Wait(1.0f);
  EXPECT_FALSE(finger()->activeSelf());
  EXPECT_TRUE(animator->playbackStopped());
  // Back at the centre of the router's rectangle (2000 x 1200).
  ExpectNear(finger()->transform()->localPosition(), {1000.0f, -600.0f, 0.0f});

  // A hidden target, another popup, or an opening: no finger.
  fingerTarget->SetActive(false);
  PopupClosed(16);
  // The target is active again, so the last two events differ from the accepted one only in the
  // popup number or in the action. One check at the end covers all three, since nothing between
  // them would hide a finger that had appeared.
  fingerTarget->SetActive(true);
  PopupClosed(12);
  G::O->EventsServer->Invoke(PopupEvent{.action = PopupEvent::Actions::Show, .popupID = 16});
  EXPECT_FALSE(finger()->activeSelf());
}

TEST_F(ShowInventoryFrameTest, TheCurrencyBarsOpenTheNoMoneyWindowInTheirModes) {
  Open(inventory);
  // Without the template: a log line, and nothing opens.
  inventory.window->moneyBarClick();
  EXPECT_EQ(world.log().Count("NoMoneyWindow/NoMoneyWindow"), 1u);
  // From here on the template exists. The shared list notes the mode of each window made: 1 from
  // the money bar, 3 from the gold bar.
  const auto modes = NoMoneyWindow();
  inventory.window->moneyBarClick();
  inventory.window->goldBarClick();
  EXPECT_EQ(*modes, (std::vector<int>{1, 3}));
  // Each click makes a window of its own, and the click without the template has left nothing
  // behind, hence 2.
  int made = 0;
  for (engine::Transform* child : windows->transform()->children())
    made += child->gameObject()->GetComponent<inventory_test::NotedNoMoney>() ? 1 : 0;
  EXPECT_EQ(made, 2);
}

TEST_F(ShowInventoryFrameTest, TheTasksPanelIsMadeForOneCharacterAtATime) {
  Open(inventory);
  inventory.window->showCharTask("trader");
  const engine::Ref<engine::GameObject> first = inventory.window->charTasksEl;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->parent(), inventory.object);
  EXPECT_EQ(first->GetComponent<inventory_test::NotedTasksPanel>()->selectedChar, "trader");
  ExpectNear(first->transform()->localPosition(), {-651.0f, 0.0f, 0.0f});
  inventory.window->showCharTask("doctor");
  // The replaced panel is checked after a frame, so a destruction put off to the end of the frame
  // counts as well.
  world.Frames(1, kFrame);
  EXPECT_FALSE(first);
  EXPECT_EQ(
      inventory.window->charTasksEl->GetComponent<inventory_test::NotedTasksPanel>()->selectedChar,
      "doctor");
  // Closing the window keeps the panel.
  Close(inventory);
  EXPECT_TRUE(inventory.window->charTasksEl);
}

TEST_F(ShowInventoryFrameTest, CaptionsAndTheLocationTitleComeFromTheTexts) {
  const std::string scene = world.scenes().GetActiveScene()->name();
  for (int id : {1, 2}) {
    auto location = player_test::Row<DictTypes::Locations>(id);
    // Only location 2 carries the active scene's name. The title "Place 2" therefore proves a
    // lookup by scene, where taking the first row would give "Place 1".
    location->scene_name = id == 1 ? "Elsewhere" : scene;
    dictionary().AddRowData(location);
    auto text = player_test::Row<L10nTypes::Locations>(id);
    text->English = "Place " + std::to_string(id);
    L10nStore().AddRowData(text);
  }
  Open(shop);
  EXPECT_EQ(shop.TextAt("ItemInfo/ItemDesc"), "<color=#FF9A00>Information</color>: Item");
  EXPECT_EQ(shop.TextAt("ShopSelector/ProdTitle"), "Place 2");
}

TEST_F(ShowInventoryFrameTest, BalancesShowAPointBeforeTheirLastThreeDigits) {
  // 1000 needs its remainder padded to three zeros, 1234567 gets one point and not two, and -4500
  // keeps its sign in front of the split.
  const struct {
    int value;
    const char* shown;
  } cases[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1234.567"}, {-4500, "-4.500"}};
  Open(inventory);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    inventory.window->setFinancialState(c.value, c.value);
    EXPECT_EQ(inventory.TextAt("Status/Money Back/Money Value"), c.shown);
    EXPECT_EQ(inventory.TextAt("Status/Gold Back/Gold Value"), c.shown);
  }
}

TEST_F(ShowInventoryFrameTest, TheProductionCleanUpStepsWorkByName) {
  Open(inventory);
  engine::GameObject* receipt = world.CreateObject("Receipt");
  // The window is never handed this object, and its name differs from the tag, so the clean-up has
  // to find it by the tag.
  receipt->SetTag("FlyReceipt");
  const engine::Ref<engine::GameObject> held = receipt;
  // The steps are given as strings, so the compiler does not notice a method renamed without its
  // registered name. The wait of 0.2 s outlasts both delays of 0.1 s.
  inventory.window->Invoke("killFlyItems", 0.1f);
  inventory.window->Invoke("OnButtonAnimation", 0.1f);
  Wait(0.2f);
  EXPECT_FALSE(held);
  EXPECT_TRUE(Logged("OnButAnim"));
}

}  // namespace
