// The bridge restore window on a small window scene: the router on
// "Windows" hands it the bridge events, the player's inventory holds the
// materials, and a listener stands in for the bridge.

#include "game/windows/RestoreBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/windows/WindowProcessor.h"
#include "support/PlayerDataWorld.h"

namespace {

// The log checks below spell these ids out as 6 and 7, so a change here has to be made there as
// well.
constexpr int kPlank = 6;
constexpr int kNails = 7;

using Materials = std::vector<BridgeComponents>;

// Hears the window's reports, as the bridge would.
class BridgeReports : public engine::Behaviour {
 public:
  // The events are copies, but their bridgeComponents pointers share one list. Amounts read
  // through an old report are therefore the current ones, not those at the time it was sent.
  std::vector<BridgeEvent> completed;
  // The requests sent by Ask arrive here as well, so the status is checked to keep the window's
  // own reports alone.
  void OnBridge(BridgeEvent& ev) {
    if (ev.status == BridgeEvent::Status::BridgeCompleted) completed.push_back(ev);
  }
};

// The tests send a request with Ask, press with InvestResource or DoRestore, and compare three
// places that must agree: the shared list of materials, the player's inventory and the recorded
// reports.
class RestoreBridgeTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    Item(kPlank, "Plank", 0);
    Item(kNails, "Nails", 0);
    for (const char* name : {"Plank", "Nails"})
      world.resources().Register(std::string("Equipment/") + name,
                                 engine::Sprite::Create(name, 64, 64));
    Text("required", "Required");
    Text("restore", "Restore");
    StartPlayer();

    engine::GameObject* windows = world.CreateObject("Windows");
    router = windows->AddComponent<WindowProcessor>();
    engine::GameObject* object = world.CreateObject("BridgeRestoreWindow", windows);
    // Switched off before the component is added, so the window first starts when a request opens
    // it; this is why its labels appear a frame after that.
    object->SetActive(false);
    window = object->AddComponent<RestoreBridge>();
    // Part hangs each piece under the window's object, so window must be set before the first of
    // these calls.
    window->restoreHeader = Part<engine::Text>("Header");
    window->restoreItem1 = Part<engine::Image>("Item1");
    window->restoreItem2 = Part<engine::Image>("Item2");
    window->restoreItemCount1 = Part<engine::Text>("Count1");
    window->restoreItemCount2 = Part<engine::Text>("Count2");
    window->restoreButton = Part<engine::Image>("RestoreButton");
    window->restoreButtonText = Part<engine::Text>("RestoreLabel");
    router->BridgeRestoreWindow = object;
    // A bare object is enough, since the tests only compare which bridge the window remembers and
    // reports.
    bridge = world.CreateObject("Bridge");
    reports = world.CreateObject("Reports")->AddComponent<BridgeReports>();
    G::O->EventsServer->AddListener(reports, &BridgeReports::OnBridge);
    world.Frames(1);
  }

  template <class Graphic>
  engine::GameObject* Part(const std::string& name) {
    engine::GameObject* part = world.CreateObject(name, window->gameObject());
    part->AddComponent<Graphic>();
    return part;
  }

  // The bridge asks for its materials, as the search beside it does.
  std::shared_ptr<Materials> Ask(Materials materials) {
    // The list is shared, not copied, so the test can read from it what the window has put in.
    auto list = std::make_shared<Materials>(std::move(materials));
    Ask(list);
    return list;
  }
  // This overload passes the pointer on as it is, including a null one, which the test of short
  // requests relies on.
  void Ask(std::shared_ptr<Materials> list) {
    G::O->EventsServer->Invoke(BridgeEvent{
        .bridgeComponents = list, .bridge = bridge, .status = BridgeEvent::Status::IWantABridge});
  }

  std::string TextOf(const engine::Ref<engine::GameObject>& part) {
    return part->GetComponent<engine::TextGraphic>()->text();
  }
  engine::Color ColorOf(const engine::Ref<engine::GameObject>& part) {
    // Reading through the Graphic base lets one helper serve both the texts and the button's
    // image.
    return part->GetComponent<engine::Graphic>()->color();
  }
  bool Shown() { return window->gameObject()->activeSelf(); }

  WindowProcessor* router = nullptr;
  RestoreBridge* window = nullptr;
  engine::GameObject* bridge = nullptr;
  BridgeReports* reports = nullptr;
};

TEST_F(RestoreBridgeTest, ARequestIsShownWithBothMaterialsAndOtherStatusesOnlyReplaceIt) {
  // Two planks are held while 5 are needed and 1 is already in, so the button is locked. The drawn
  // text counts what is in, giving 1 of 5, and leaves the held planks out.
  Own(kPlank, "2", 0);
  const auto list = Ask({{.itemID = kPlank, .amount = 5, .alreadySpent = 1},
                         {.itemID = kNails, .amount = 10, .alreadySpent = 3}});
  EXPECT_TRUE(Shown());
  EXPECT_EQ(window->bridgeObject.get(), bridge);
  // The pointers are compared, not the contents: the window has to keep the very list of the
  // request, because later presses write into it.
  EXPECT_EQ(window->evData.bridgeComponents, list);
  EXPECT_EQ(std::vector<int>({window->itemId1, window->itemCount1, window->itemInvested1,
                              window->itemId2, window->itemCount2, window->itemInvested2}),
            std::vector<int>({kPlank, 5, 1, kNails, 10, 3}));
  EXPECT_TRUE(Logged("ITEM 1: 6"));
  EXPECT_TRUE(Logged("ITEM 2: 7"));
  EXPECT_TRUE(Logged("bridge window: 1 ИЗ 5, 3 ИЗ 10, restore locked"));
  // The labels are set when the window first starts, in the next frame.
  world.Frames(1);
  EXPECT_EQ(TextOf(window->restoreHeader), "Required");
  EXPECT_EQ(TextOf(window->restoreButtonText), "Restore");
  EXPECT_EQ(window->restoreItem1->GetComponent<engine::Image>()->sprite()->name(), "Plank");
  EXPECT_EQ(window->restoreItem2->GetComponent<engine::Image>()->sprite()->name(), "Nails");

  window->closeRestore();
  engine::GameObject* elsewhere = world.CreateObject("OtherBridge");
  // The list differs from the first in every material, so the checks below can tell a replaced
  // event from a reloaded window.
  auto other = std::make_shared<Materials>(Materials{{.itemID = 9, .amount = 1}, {}});
  G::O->EventsServer->Invoke(BridgeEvent{
      .bridgeComponents = other, .bridge = elsewhere, .status = BridgeEvent::Status::Fail});
  EXPECT_FALSE(Shown());
  EXPECT_EQ(window->evData.bridgeComponents, other);
  EXPECT_EQ(window->evData.status, BridgeEvent::Status::Fail);
  // Only evData follows the foreign status. The bridge and the materials still belong to the first
  // request, and the window stays closed.
  EXPECT_EQ(window->bridgeObject.get(), bridge);
  EXPECT_EQ(window->itemId1, kPlank);
}

TEST_F(RestoreBridgeTest, TheCountsTheirColoursAndTheButtonFollowWhatIsHeld) {
  struct Case {
    const char* name;
    const char* planks;
    const char* nails;
    bool locked;
    engine::Color planksColor;
    engine::Color nailsColor;
  };
  // Both materials have 3 already in, but holdings are measured against the full 5 and 10. So 5
  // planks count as held, while 2, which would cover the rest, do not.
  const Case cases[] = {
      {"both full amounts held", "5", "10", false, RestoreBridge::kHeldColor,
       RestoreBridge::kHeldColor},
      {"more than needed", "8", "12.5", false, RestoreBridge::kHeldColor,
       RestoreBridge::kHeldColor},
      // Only the missing rest (2 and 7) is held: still locked.
      {"the missing rest only", "2", "7", true, RestoreBridge::kMissingColor,
       RestoreBridge::kMissingColor},
      {"nails short", "5", "9.5", true, RestoreBridge::kHeldColor, RestoreBridge::kMissingColor},
      {"nothing held", nullptr, nullptr, true, RestoreBridge::kMissingColor,
       RestoreBridge::kMissingColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the rows of earlier cases would add to the amounts held in the next one.
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    // A null amount means no inventory row at all, which must be drawn like too small a holding.
    if (c.planks) Own(kPlank, c.planks, 0);
    if (c.nails) Own(kNails, c.nails, 0);
    Ask({{.itemID = kPlank, .amount = 5, .alreadySpent = 3},
         {.itemID = kNails, .amount = 10, .alreadySpent = 3}});
    EXPECT_EQ(window->restoreLocked, c.locked);
    // The texts are the same in every case, as they show what is already in; what is held changes
    // just the colours and the lock.
    EXPECT_EQ(TextOf(window->restoreItemCount1), "3 ИЗ 5");
    EXPECT_EQ(TextOf(window->restoreItemCount2), "3 ИЗ 10");
    EXPECT_EQ(ColorOf(window->restoreItemCount1), c.planksColor);
    EXPECT_EQ(ColorOf(window->restoreItemCount2), c.nailsColor);
    EXPECT_EQ(ColorOf(window->restoreButton),
              c.locked ? RestoreBridge::kLockedButton : RestoreBridge::kOpenButton);
    EXPECT_EQ(ColorOf(window->restoreButtonText),
              c.locked ? RestoreBridge::kLockedLabel : RestoreBridge::kOpenLabel);
  }
}

TEST_F(RestoreBridgeTest, EachPressPutsInWhatIsHeldUpToTheRestAndReportsIt) {
  // The planks leave alreadySpent out and so start at 0 of 4, while the nails start at 3 of 10.
  const auto list =
      Ask({{.itemID = kPlank, .amount = 4}, {.itemID = kNails, .amount = 10, .alreadySpent = 3}});

  // Nothing held: nothing taken, the unchanged progress still reported.
  window->InvestResource(1);
  ASSERT_EQ(reports->completed.size(), 1u);
  EXPECT_EQ(reports->completed[0].bridgeComponents, list);
  EXPECT_EQ(reports->completed[0].bridge.get(), bridge);
  EXPECT_EQ((*list)[0].alreadySpent, 0);
  // An empty press must not even try to consume an item, though it still sends its report.
  EXPECT_EQ(recorder->Count("ConsumeItem"), 0);

  // 4.5 nails held of the 7 missing: 4 whole ones go in, the half stays.
  Own(kNails, "4.5", 0);
  window->InvestResource(2);
  // The rest is 10 - 3 = 7 and 4.5 are held, so 4 go in: 3 + 4 = 7 are now invested and 0.5 is
  // left.
  EXPECT_EQ(window->itemInvested2, 7);
  EXPECT_EQ((*list)[1].alreadySpent, 7);
  EXPECT_FLOAT_EQ(player->checkAvailableItems(kNails), 0.5f);
  // The log gives the item's id first and then the number put in, so the 7 here is the nails' id.
  EXPECT_TRUE(Logged("bridge: put in 7 4"));
  EXPECT_TRUE(Logged("bridge window: 0 ИЗ 4, 7 ИЗ 10, restore locked"));
  // The report came back through the router as the request: the same list.
  EXPECT_EQ(window->evData.bridgeComponents, list);
  EXPECT_EQ(window->evData.status, BridgeEvent::Status::BridgeCompleted);
  EXPECT_TRUE(Shown());

  // 5 more held: only the 3 still missing go in.
  Own(kNails, "5", 0);
  window->InvestResource(3);
  // The half nail left over and the new 5 make 5.5. Taking the 3 missing fills the material to 10
  // and leaves 2.5.
  EXPECT_EQ((*list)[1].alreadySpent, 10);
  EXPECT_FLOAT_EQ(player->checkAvailableItems(kNails), 2.5f);
  // The nails are complete, but the planks are still at 0 of 4, so the window must stay open.
  EXPECT_TRUE(Shown());

  // The other material complete as well: the window closes by itself.
  Own(kPlank, "6", 0);
  window->InvestResource(1);
  // Of the 6 planks held the 4 missing go in and 2 stay. Both materials are now full, which is
  // what closes the window.
  EXPECT_EQ((*list)[0].alreadySpent, 4);
  EXPECT_FLOAT_EQ(player->checkAvailableItems(kPlank), 2.0f);
  EXPECT_FALSE(Shown());
  // Four presses give four reports, counting the first one that took nothing.
  EXPECT_EQ(reports->completed.size(), 4u);
  for (const BridgeEvent& report : reports->completed) EXPECT_EQ(report.bridgeComponents, list);
}

TEST_F(RestoreBridgeTest, RestoringEverythingTakesTheRestOnlyWhenTheFullAmountsAreHeld) {
  Own(kPlank, "5", 0);
  Own(kNails, "9", 0);
  const auto list = Ask({{.itemID = kPlank, .amount = 5, .alreadySpent = 2},
                         {.itemID = kNails, .amount = 10, .alreadySpent = 4}});
  // The 9 nails held would cover the 6 still missing, but the full amount is 10, so nothing may be
  // taken, reported or closed.
  window->DoRestore();
  EXPECT_TRUE(reports->completed.empty());
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(player->checkAvailableItems(kNails), 9.0f);

  // The drawing said locked; a nail picked up since then opens it.
  Own(kNails, "1", 0);
  // The lock was drawn when the request came in and picking up a nail does not redraw it.
  // DoRestore must therefore count the inventory again and not go by this flag.
  ASSERT_TRUE(window->restoreLocked);
  window->DoRestore();
  EXPECT_FALSE(Shown());
  // Only the rest is taken: 5 - 2 = 3 planks out of 5 leave 2, and 10 - 4 = 6 nails out of 10
  // leave 4.
  EXPECT_FLOAT_EQ(player->checkAvailableItems(kPlank), 2.0f);
  EXPECT_FLOAT_EQ(player->checkAvailableItems(kNails), 4.0f);
  EXPECT_EQ((*list)[0].alreadySpent, 5);
  EXPECT_EQ((*list)[1].alreadySpent, 10);
  ASSERT_EQ(reports->completed.size(), 1u);
  EXPECT_EQ(reports->completed[0].bridge.get(), bridge);
  EXPECT_TRUE(Logged("bridge: restored"));
}

TEST_F(RestoreBridgeTest, AStaleOpenDrawingDoesNotRestoreWithTheMaterialsGone) {
  Own(kPlank, "5", 0);
  // Own returns the id of the inventory row, which is needed to delete just the nails later.
  const int nails = Own(kNails, "10", 0);
  const auto list = Ask({{.itemID = kPlank, .amount = 5}, {.itemID = kNails, .amount = 10}});
  // The test depends on an open drawing; if it were locked from the start, the refusal below would
  // prove nothing.
  ASSERT_FALSE(window->restoreLocked);
  // The inventory window trashed the nails while this window stayed open.
  metrics().DeleteRowData<MetricsTypes::Inventory>(nails);
  window->DoRestore();
  // The refused press also brings the drawing up to date, so the button now shows as locked.
  EXPECT_TRUE(window->restoreLocked);
  EXPECT_TRUE(reports->completed.empty());
  EXPECT_EQ((*list)[0].alreadySpent, 0);
  // All 5 planks are still there: both materials are checked before either is taken, so a failed
  // restore leaves no half-paid bridge.
  EXPECT_FLOAT_EQ(player->checkAvailableItems(kPlank), 5.0f);
  EXPECT_TRUE(Shown());
}

TEST_F(RestoreBridgeTest, ARequestShortOfMaterialsIsShownButNothingGoesIn) {
  // The 9 planks more than cover the 3 asked for, so it is the short list, not a lack of material,
  // that stops both presses.
  Own(kPlank, "9", 0);
  Own(kNails, "9", 0);
  struct Case {
    const char* name;
    std::shared_ptr<Materials> list;
    int itemId2;
  };
  // Neither case names a second material, so itemId2 must read the same in both.
  const Case cases[] = {
      {"one material", std::make_shared<Materials>(Materials{{.itemID = kPlank, .amount = 3}}), 77},
      {"no list", nullptr, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ask(c.list);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(window->itemId2, c.itemId2);
    window->InvestResource(1);
    window->DoRestore();
    EXPECT_TRUE(reports->completed.empty());
    EXPECT_FLOAT_EQ(player->checkAvailableItems(kPlank), 9.0f);
    // Each kind of press is refused with its own message, once; the log is cleared after each case
    // so that the counts do not add up.
    EXPECT_EQ(world.log().Count("InvestResource: the request names fewer than two materials"), 1u);
    EXPECT_EQ(world.log().Count("DoRestore: the request names fewer than two materials"), 1u);
    world.log().Clear();
  }
}

TEST_F(RestoreBridgeTest, AMaterialWithoutAnEquipmentRowIsDrawnWithoutItsPicture) {
  auto* picture = window->restoreItem2->GetComponent<engine::Image>();
  // A known picture is set beforehand, so "left alone" can be told apart from "cleared" or
  // "replaced".
  const auto before = engine::Sprite::Create("Before", 64, 64);
  picture->SetSprite(before);
  // SetUp creates items 6 and 7 and no 404, so the second material has no row to take a picture
  // from.
  Ask({{.itemID = kPlank, .amount = 2}, {.itemID = 404, .amount = 1}});
  EXPECT_TRUE(Shown());
  EXPECT_EQ(picture->sprite(), before);
  // The missing row affects its own picture alone: the first material is drawn as usual and the
  // second still gets its count.
  EXPECT_EQ(window->restoreItem1->GetComponent<engine::Image>()->sprite()->name(), "Plank");
  EXPECT_EQ(TextOf(window->restoreItemCount2), "0 ИЗ 1");
  EXPECT_EQ(world.log().Count("material 404 has no Equipment row"), 1u);
}

}  // namespace
