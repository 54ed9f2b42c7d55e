// The research window: the tab and strip of the placement drawn, the rows by
// the level they need, the status events that redraw it, the weapon
// tutorial's popup and its finger.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/events/EventsServer.h"
#include "game/events/PopupEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/ui/SimpleObjectMove.h"
#include "support/ResearchCanvas.h"

namespace {

using inventory_test::kFrame;

// Stores a copy of each popup event in the order of arrival, requests and closings alike; the
// tests filter them by action and id.
class PopupLog : public engine::Behaviour {
 public:
  std::vector<PopupEvent> popups;
  void OnPopup(PopupEvent& ev) { popups.push_back(ev); }
};

class ResearchWindowTest : public inventory_test::ResearchCanvas {
 protected:
  // The player at level 2 (the experience and the story's step for it).
  void LevelTwo() {
    player->exp = 150;
    SetVariable("main_scenario_id", 1);
  }
  // Counts requests alone, so a Close event with the same id does not add to the number.
  int Requests(int popup) {
    int n = 0;
    for (const PopupEvent& ev : popups->popups)
      n += ev.action == PopupEvent::Actions::Request && ev.popupID == popup ? 1 : 0;
    return n;
  }
  // Keeps the order in which the rows are drawn, which the sorting test relies on.
  std::vector<int> RowItems() {
    std::vector<int> items;
    for (ResearchItem* row : Rows()) items.push_back(row->itemId);
    return items;
  }
  // The filter buttons of a strip that slide out.
  static std::vector<int> Chosen(const engine::Ref<engine::GameObject>& strip) {
    std::vector<int> chosen;
    // Looks at the position a filter is heading for and not at where it is now, so the result does
    // not depend on how far the slide has come. The value returned for a filter is the placement
    // it stands for.
    for (engine::Transform* child : strip->transform()->children())
      if (auto* filter = child->gameObject()->GetComponent<InventoryFilter>();
          filter && filter->targetX == 1158)
        chosen.push_back(filter->filterColore);
    return chosen;
  }

  void SetUp() override {
    ResearchCanvas::SetUp();
    // The listener is in place before any test opens the window, because the tutorial's request is
    // raised during the opening itself.
    popups = world.CreateObject("Popups")->AddComponent<PopupLog>();
    G::O->EventsServer->AddListener(popups, &PopupLog::OnPopup);
  }
  PopupLog* popups = nullptr;
};

TEST_F(ResearchWindowTest, EveryOpeningShowsTheFirstWeaponPlacement) {
  Upgrade(1, 9, 3, 1, 50, 12);
  Upgrade(2, 1, 8, 1, 30, 0);
  OpenResearch();
  EXPECT_EQ(TextOf(research->weaponText), "Weapons");
  EXPECT_EQ(TextOf(research->armorText), "Outfit");
  // Leaves the window on an armour placement before it is closed, so the second opening has
  // something to reset: it must come back to placement 9 and the weapon strip, not to the last
  // placement seen.
  research->drawAvailableEquipment(1);
  EXPECT_EQ(RowItems(), std::vector<int>{8});
  EXPECT_TRUE(research->armorSwitch->activeSelf());
  research->gameObject()->SetActive(false);
  OpenResearch();
  EXPECT_EQ(research->placementType, 9);
  EXPECT_TRUE(research->weaponSwitch->activeSelf());
  EXPECT_FALSE(research->armorSwitch->activeSelf());
  EXPECT_EQ(Chosen(research->weaponSwitch), std::vector<int>{9});
  EXPECT_EQ(SpriteOf(research->weaponButton), "tab-active");
  EXPECT_EQ(SpriteOf(research->armorButton), "tab-inactive");
  EXPECT_EQ(ItemWindowPaint::TextOf(research->weaponButton->Find("Caption"))->color(),
            ItemWindowPaint::Bytes(224, 215, 198));
  EXPECT_EQ(RowItems(), std::vector<int>{3});
  // The status block: attack, speed × 10, accuracy and health of level 1.
  EXPECT_EQ(research->stuffStats, (std::array<int, 4>{10, 30, 10, 100}));
  EXPECT_EQ(inventory.TextAt("Status/Stat 2/Text"), "<none>");
  EXPECT_EQ(ItemWindowPaint::TextOf(world.Find("Research/Status/Stat 2/Text"))->text(), "30");
}

// The needed levels are 190: 1, 3: 3, 188: 5 and 14: 5. Items 188 and 14 tie and keep their table
// order, so the sort has to be stable. Item 191 belongs to placement 10 and must not appear.
TEST_F(ResearchWindowTest, RowsComeByTheLevelTheyNeedAndEqualLevelsInTableOrder) {
  Upgrade(1, 9, 188, 5, 100, 90);
  Upgrade(2, 9, 3, 3, 50, 12);
  Upgrade(3, 9, 14, 5, 60, 30);
  Upgrade(4, 9, 190, 1, 10, 30);
  Upgrade(5, 10, 191, 1, 10, 3);
  OpenResearch();
  EXPECT_EQ(RowItems(), (std::vector<int>{190, 3, 188, 14}));
}

TEST_F(ResearchWindowTest, OnlyAmmoUpgradeEventsRedraw) {
  Upgrade(1, 9, 3, 1, 50, 12);
  Upgrade(2, 3, 12, 1, 25, 0);
  OpenResearch();
  // Carries the same number as the event below, so only the type can be the reason why this one is
  // ignored.
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "Profile", .number = 3});
  EXPECT_EQ(research->placementType, 9);
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "AmmoUpgrade", .number = 3});
  // The event's number is the placement to draw. Placement 3 is armour, so the strip changes along
  // with the rows.
  EXPECT_EQ(research->placementType, 3);
  EXPECT_TRUE(research->armorSwitch->activeSelf());
  EXPECT_FALSE(research->weaponSwitch->activeSelf());
  EXPECT_EQ(Chosen(research->armorSwitch), std::vector<int>{3});
  world.Frames(1, kFrame);
  EXPECT_EQ(RowItems(), std::vector<int>{12});
}

TEST_F(ResearchWindowTest, TheWeaponTutorialAsksOnceWhenTheFirstWeaponIsAffordable) {
  // The first case meets every condition exactly; each of the others breaks one of them: one
  // rouble short, a level too low, or the weapon already bought.
  const struct {
    const char* name;
    bool levelTwo;
    int money;
    bool bought;
    int requests;
  } cases[] = {{"level 2, exactly 100", true, 100, false, 1},
               {"99", true, 99, false, 0},
               {"level 1", false, 500, false, 0},
               {"188 bought", true, 500, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The status is 1 after a case that asked. Left like that, it would silence the popup in later
    // cases for the wrong reason.
    SetVariable("weapon_tutorial_status", 0);
    SetVariable("wood_rubles", c.money);
    for (const auto& row : metrics().GetTableData<MetricsTypes::EquipmentUnlock>())
      metrics().DeleteRowData(row);
    if (c.bought) Bought(188);
    // Takes away the experience given by an earlier LevelTwo. The story step is not reset here, so
    // the level 1 case rests on the experience alone.
    player->exp = 5;
    if (c.levelTwo) LevelTwo();
    popups->popups.clear();
    OpenResearch();
    EXPECT_EQ(Requests(25), c.requests);
    // The status becomes 1 exactly when the popup was asked for; in the cases without a request it
    // has to stay 0, so the tutorial can still come later.
    EXPECT_EQ(Variable("weapon_tutorial_status"), c.requests);
    // Never again once asked.
    research->gameObject()->SetActive(false);
    OpenResearch();
    EXPECT_EQ(Requests(25), c.requests);
    research->gameObject()->SetActive(false);
  }
}

TEST_F(ResearchWindowTest, ClosingATutorialPopupShowsTheFingerTapsAndHidesIt) {
  OpenResearch();
  engine::GameObject* finger = router->finger.get();
  // Popup 24 comes first, while the finger is still hidden, so the check can tell that closing it
  // does not show the finger.
  for (int popup : {24, 26}) {
    SCOPED_TRACE(popup);
    G::O->EventsServer->Invoke(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = popup});
    EXPECT_EQ(finger->activeSelf(), popup == 26);
  }
  auto* mover = finger->GetComponent<SimpleObjectMove>();
  const engine::Vector3 target = world.Find("Research/FingerTarget1")->transform()->localPosition();
  // The mover holds whole numbers, so the target's position is cut to integers before it is
  // compared.
  EXPECT_EQ(mover->targetLocalX, static_cast<int>(target.x));
  EXPECT_EQ(mover->targetLocalY, static_cast<int>(target.y));
  auto* animator = finger->GetComponent<engine::Animator>();
  // The finger is tapping 3.1 s after the popup closed and hidden again 1 s later, so the whole
  // show ends within 4.1 s.
  Wait(3.1f);
  EXPECT_TRUE(animator->IsInState("ButtonTapVer2"));
  EXPECT_TRUE(finger->activeSelf());
  Wait(1.0f);
  EXPECT_FALSE(finger->activeSelf());

  // Without the target nothing shows.
  world.DestroyImmediate(world.Find("Research/FingerTarget1"));
  G::O->EventsServer->Invoke(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = 25});
  EXPECT_FALSE(finger->activeSelf());
}

}  // namespace
