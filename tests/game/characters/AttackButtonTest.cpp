// The attack button: its faces, the press and release through the pointer
// driver, the empty-weapon fallback, and the search with its ring.
#include "game/characters/AttackButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/ReadableNote.h"
#include "support/PlayerTestWorld.h"

namespace {

using namespace body_test;

// A searched object that may be a note.
class TestNote : public engine::Behaviour, public ReadableNote {
 public:
  bool note = true;
  // The id the button should ask for when the note has been read.
  int popup = 0;
  bool IsNote() const override { return note; }
  int NotePopupID() const override { return popup; }
};

// Tests steer the button from two sides: the scripted pointer presses it through the canvas, and
// raised events set its face or start a search. The results are read from the icon, the ring, the
// button's public fields and the events recorded by the world.
class AttackButtonTest : public PlayerWorld {
 protected:
  // Presses land here. The button is anchored to the middle of the canvas, so this point fits a
  // screen of 1080 by 1920.
  static constexpr engine::Vector2 kCentre{540.0f, 960.0f};

  void SetUp() override {
    PlayerWorld::SetUp();
    // The axe is left out on purpose: the faces test needs a weapon without a sprite. The size 96
    // by 64 differs from the fist's and the search icon's, so a size check also tells which
    // picture is shown.
    for (const char* pic : {"rifle", "pistol", "shotgun", "knife"})
      world.resources().Register(std::string("Equipment/") + pic,
                                 engine::Sprite::Create(std::string("Equipment/") + pic, 96, 64));
    int key = 100;
    for (const char* name : {"out_of_ammo"}) {
      auto text = startup_test::Row<L10nTypes::Generic>(++key);
      text->key = name;
      text->English = "Out of ammo";
      L10n().AddRowData(text);
    }
    // The press with an empty weapon plays this clip, and Sounds counts it by name.
    G::O->SimpleAudioManager->clipLinks.emplace("noarmor",
                                                engine::AudioClip::Make("noarmor", 0.3f));
  }

  // The button in the middle of a canvas over the screen, with its icon and ring.
  AttackButton* Button() {
    engine::GameObject* canvas = world.CreateObject<engine::RectTransform>("HUD");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* holder = world.CreateObject<engine::RectTransform>("AttackButton", canvas);
    auto* rect = static_cast<engine::RectTransform*>(holder->transform());
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({240.0f, 240.0f});
    holder->AddComponent<engine::Image>();
    icon = world.CreateObject<engine::RectTransform>("Icon", holder)->AddComponent<engine::Image>();
    // Icon and ring lie over the button. With raycasts off they let the pointer through to the
    // holder's own image, which takes the press.
    icon->SetRaycastTarget(false);
    ring = world.CreateObject<engine::RectTransform>("Ring", holder)->AddComponent<engine::Image>();
    ring->SetRaycastTarget(false);
    button = holder->AddComponent<AttackButton>();
    // The references are filled in before a frame runs, so the button has its icon, ring and
    // sprites when it starts.
    button->actionImage = icon->gameObject();
    button->weaponDurabilityFill = ring->gameObject();
    button->actionHit = engine::Sprite::Create("fist", 120, 110);
    button->actionPick = engine::Sprite::Create("search", 130, 100);
    return button;
  }
  // The player holding `weapon` and the button started.
  void Ready(int weapon = 0) {
    // The player comes first here, so the button finds one when it starts.
    // APressBeforeThereIsAPlayerDoesNothing covers the other order.
    ReadyPlayer(weapon);
    Button();
    world.Frames(1, kFine);
  }

  void PointerDown() {
    // The script only sets the pointer's state; the frame that follows delivers it to the button.
    engine::Input::Of(world).Script().Press({kCentre.x, kCentre.y});
    world.Frames(1);
  }
  void PointerUp() {
    engine::Input::Of(world).Script().Release();
    world.Frames(1);
  }
  int Statuses(const std::string& type) {
    int n = 0;
    for (const std::string& s : playerEvents->statuses) n += s == type ? 1 : 0;
    return n;
  }
  float Scale() { return icon->transform()->localScale().x; }
  void ExpectIconSize(float width, float height) {
    EXPECT_FLOAT_EQ(IconSize().x, width);
    EXPECT_FLOAT_EQ(IconSize().y, height);
  }
  std::string IconName() { return icon->sprite() ? icon->sprite()->name() : "<none>"; }
  engine::Vector2 IconSize() {
    return static_cast<engine::RectTransform*>(icon->transform())->size();
  }
  void Face(AttackButtonStatusEvent::Status status) {
    Raise(AttackButtonStatusEvent{.status = status});
  }
  // The search of a body that a level would start.
  engine::GameObject* StartSearch(int searchTime, engine::GameObject* searched = nullptr) {
    // Without an object of its own a test searches a plain one, which has no ReadableNote and so
    // ends in the loot window.
    if (!searched) searched = world.CreateObject("Body");
    auto loot = std::make_shared<MetricsTypes::Inventory>();
    // A known item, so that a test can check that the loot arrives unchanged in the ShowWindow
    // event.
    loot->item_id = kKnife;
    Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::StartSearch,
                            .gameObject = searched,
                            .lootItems = {loot},
                            .searchTime = searchTime});
    return searched;
  }
  std::vector<SearchCorpseEvent> Searches(SearchCorpseEvent::Status status) {
    std::vector<SearchCorpseEvent> out;
    for (const SearchCorpseEvent& ev : events->searches)
      if (ev.status == status) out.push_back(ev);
    return out;
  }

  // Stays null until Button runs; the empty-weapon test relies on that to build the scene only
  // once.
  AttackButton* button = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* ring = nullptr;
};

TEST_F(AttackButtonTest, TheFacesShowTheirIconAtTheirScaleAndNativeSize) {
  Ready(kRifle);
  EXPECT_EQ(IconName(), "Equipment/rifle");
  // Holding a weapon shows it at 0.59 and the Attack face enlarges the same picture to 0.72. The
  // scale is separate from the rect's size, which stays the sprite's 96 by 64.
  EXPECT_FLOAT_EQ(Scale(), 0.59f);
  ExpectIconSize(96.0f, 64.0f);
  Face(AttackButtonStatusEvent::Status::Attack);
  EXPECT_FLOAT_EQ(Scale(), 0.72f);
  Face(AttackButtonStatusEvent::Status::Search);
  EXPECT_EQ(IconName(), "search");
  EXPECT_FLOAT_EQ(Scale(), 0.89f);
  ExpectIconSize(130.0f, 100.0f);
  EXPECT_TRUE(button->IsSearchFace());
  // An equipment change leaves the search face alone.
  Hold(kPistol);
  EXPECT_EQ(IconName(), "search");
  Face(AttackButtonStatusEvent::Status::Attack);
  // The pistol taken during the search face appears only now, when the Attack face replaces the
  // search.
  EXPECT_EQ(IconName(), "Equipment/pistol");
  EXPECT_FLOAT_EQ(Scale(), 0.72f);
  Hold(kPistol);
  // An equipment change sets the smaller scale again, even when the weapon is the same pistol.
  EXPECT_FLOAT_EQ(Scale(), 0.59f);
  // No weapon, or a weapon without a sprite: the fist.
  for (int weapon : {0, static_cast<int>(kAxe)}) {
    SCOPED_TRACE(weapon);
    Hold(weapon);
    EXPECT_EQ(IconName(), "fist");
    EXPECT_FLOAT_EQ(Scale(), 0.89f);
    ExpectIconSize(120.0f, 110.0f);
    Face(AttackButtonStatusEvent::Status::Attack);
    EXPECT_EQ(IconName(), "fist");
    // The fist has one scale, 0.89, for both cases, so the Attack face changes nothing here.
    EXPECT_FLOAT_EQ(Scale(), 0.89f);
  }
}

TEST_F(AttackButtonTest, HoldingThePressFiresUntilTheRelease) {
  Ready(kRifle);
  PointerDown();
  EXPECT_EQ(Statuses("AttackDown"), 1);
  EXPECT_TRUE(body->isFiring);
  EXPECT_TRUE(world.log().Contains("BUTTON DOWN"));
  // The pointer is still down during these frames, so weapon uses must come from the held press.
  // Their exact number depends on the weapon and is left open.
  world.Frames(20, kFine);
  EXPECT_GT(playerEvents->weaponUses, 0);
  PointerUp();
  EXPECT_EQ(Statuses("AttackUp"), 1);
  EXPECT_FALSE(body->isFiring);
  EXPECT_TRUE(world.log().Contains("BUTTON UP"));
}

TEST_F(AttackButtonTest, AnEmptyWeaponWarnsAndFallsBackAlongThePlacements) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> worn;  // item, placement
    // As the cases show, the three counts belong to placements 9, 10 and 12 in that order.
    int ammo1, ammo2, ammo3;
    int slotAfter;
    // The banner shows the weapon that ran empty, not the one fallen back to, hence the rifle in
    // each case that wears one. With no weapon it is the bullets icon.
    const char* image;
  };
  // From 9 the fallback looks at 10 first, and goes on to 12 only if 10 holds a weapon without
  // ammunition. With 10, 12 and their ammunition used up it ends at 11; with nothing in 10 it
  // stays at 9, even if 12 holds a weapon.
  for (const Case& c : {
           Case{"9 empty, a weapon in 10",
                {{kRifle, 9}, {kPistol, 10}},
                0,
                5,
                5,
                10,
                "Equipment/rifle"},
           Case{"9 and 10 empty, weapons in 10 and 12",
                {{kRifle, 9}, {kPistol, 10}, {kShotgun, 12}},
                0,
                0,
                5,
                12,
                "Equipment/rifle"},
           Case{"9, 10 and 12 empty",
                {{kRifle, 9}, {kPistol, 10}, {kShotgun, 12}},
                0,
                0,
                0,
                11,
                "Equipment/rifle"},
           Case{"9 empty, nothing in 10", {{kRifle, 9}}, 0, 0, 0, 9, "Equipment/rifle"},
           Case{"9 empty, 12 held but 10 empty",
                {{kRifle, 9}, {kShotgun, 12}},
                0,
                0,
                0,
                9,
                "Equipment/rifle"},
           Case{"no weapon held, 9 empty", {}, 0, 0, 0, 9, "other/bullets-icon"},
       }) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so the rows worn in the case before must go first.
    for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>())
      metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    for (auto [item, placement] : c.worn) Own(item, placement);
    if (!button) Ready();
    // The press before may have moved the slot to 10, 11 or 12, and each case starts from 9.
    state().currentWeaponSlot = 9;
    state().valueAmmo1 = c.ammo1;
    state().valueAmmo2 = c.ammo2;
    state().valueAmmo3 = c.ammo3;
    playerEvents->banners.clear();
    playerEvents->statuses.clear();
    // The sound count runs on over all the cases, so it is compared with its value before the
    // press, while the banners and statuses are simply cleared.
    const std::size_t sounds = Sounds("noarmor");

    PointerDown();

    EXPECT_EQ(Statuses("AttackDown"), 0);
    EXPECT_EQ(Sounds("noarmor"), sounds + 1);
    ASSERT_EQ(playerEvents->banners.size(), 1u);
    EXPECT_EQ(playerEvents->banners[0].text, "Out of ammo");
    EXPECT_EQ(playerEvents->banners[0].image, c.image);
    EXPECT_FLOAT_EQ(playerEvents->banners[0].duration, 3.0f);
    EXPECT_EQ(state().currentWeaponSlot, c.slotAfter);
    // Without the release the pointer would still be down, and the next case would have no new
    // press.
    PointerUp();
  }
}

TEST_F(AttackButtonTest, ASearchPressCostsFoodAndSearchesThroughThePlayer) {
  Ready();
  level->canExamineCorpse = true;
  Face(AttackButtonStatusEvent::Status::Search);
  state().food = 50;
  PointerDown();
  EXPECT_EQ(level->searches, 1);
  // One search press costs 5 food: 50 becomes 45.
  EXPECT_FLOAT_EQ(state().food, 45.0f);
  EXPECT_EQ(Statuses("AttackDown"), 0);
  // The tap entry searches too.
  button->Attack();
  EXPECT_EQ(level->searches, 2);
}

TEST_F(AttackButtonTest, TheTapEntryAttacksOnceAndIsIgnoredWhileLocked) {
  Ready();
  button->Attack();
  EXPECT_TRUE(world.log().Contains("ATTACK"));
  EXPECT_EQ(playerEvents->weaponUses, 1);
  EXPECT_TRUE(body->isAttacking);
  button->lockPickup = true;
  // Reset by hand, so that an attack slipping past the lock would show by setting it again.
  body->isAttacking = false;
  button->Attack();
  EXPECT_EQ(playerEvents->weaponUses, 1);
  EXPECT_FALSE(body->isAttacking);
}

TEST_F(AttackButtonTest, APressBeforeThereIsAPlayerDoesNothing) {
  Button();
  world.Frames(1);
  PointerDown();
  EXPECT_TRUE(world.log().Contains("AttackButton: no player to act for"));
  EXPECT_EQ(Statuses("AttackDown"), 0);
  button->Attack();
  EXPECT_EQ(playerEvents->weaponUses, 0);
  // The player's Ready gives the button its body.
  Player();
  // The frames give the player time to announce itself; only then does the button hold the body
  // and controller it lacked above.
  world.Frames(31);
  EXPECT_EQ(button->playerManager.get(), body);
  EXPECT_EQ(button->cc.get(), controller);
}

TEST_F(AttackButtonTest, TheRingFillsOverTheSearchTimeWhichLaterSearchesKeep) {
  Ready();
  const float start = world.time().time();
  engine::GameObject* searched = StartSearch(15);
  // No frame has run since the event, so the lock is set while the event is handled and not at the
  // next update.
  EXPECT_TRUE(button->lockPickup);
  EXPECT_FLOAT_EQ(button->pickupTime, 15.0f);
  EXPECT_EQ(ring->color(), engine::Color(108.0f / 255, 204.0f / 255, 90.0f / 255, 1.0f));
  // Half of the 15 seconds should fill half the ring. The small allowance keeps rounding in the
  // summed frame times from costing one more frame.
  world.RunUntil(1000, [&] { return world.time().time() - start >= 7.5f - 1e-4f; });
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.01f);
  EXPECT_TRUE(Searches(SearchCorpseEvent::Status::ShowWindow).empty());
  world.RunUntil(1000, [&] { return !Searches(SearchCorpseEvent::Status::ShowWindow).empty(); });
  EXPECT_NEAR(world.time().time() - start, 15.0f, 0.1f);
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f);
  const auto shown = Searches(SearchCorpseEvent::Status::ShowWindow);
  ASSERT_EQ(shown.size(), 1u);
  // The window event carries on the searched object and the loot from the event that started the
  // search.
  EXPECT_EQ(shown[0].gameObject.get(), searched);
  ASSERT_EQ(shown[0].lootItems.size(), 1u);
  EXPECT_EQ(shown[0].lootItems[0]->item_id, kKnife);
  // Still locked while the loot window is open.
  EXPECT_TRUE(button->lockPickup);

  StartSearch(0);
  // A search time of 0 means no new time: the 15 from the search before stays in force.
  EXPECT_FLOAT_EQ(button->pickupTime, 15.0f);
}

TEST_F(AttackButtonTest, ANoteIsReadInATenthOfASecondThenAsksForItsPopup) {
  Ready();
  engine::GameObject* paper = world.CreateObject("Note");
  paper->AddComponent<TestNote>()->popup = 42;
  const float start = world.time().time();
  StartSearch(0, paper);
  float lastFill = 0.0f;
  world.RunUntil(
      100,
      [&] {
        // The fill is noted only until the popup is asked for, because the ring then jumps to 1
        // and hides how far it had come.
        if (events->popups.empty()) lastFill = ring->fillAmount();
        return !events->popups.empty();
      },
      kFine);
  // Reading takes 0.1 s and is noticed on a frame, so one frame is added and one and a half are
  // allowed either way.
  EXPECT_NEAR(world.time().time() - start, 0.1f + kFine, 1.5f * kFine);
  // The ring still runs on the pickup time of 3 seconds, so after 0.1 s it stands at 0.1 / 3 =
  // 1/30.
  EXPECT_NEAR(lastFill, 1.0f / 30.0f, 0.01f);
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f);
  ASSERT_EQ(events->popups.size(), 1u);
  EXPECT_EQ(events->popups[0].action, PopupEvent::Actions::Request);
  EXPECT_EQ(events->popups[0].popupID, 42);
  EXPECT_EQ(Searches(SearchCorpseEvent::Status::EndReading).size(), 1u);
  EXPECT_TRUE(Searches(SearchCorpseEvent::Status::ShowWindow).empty());
  // A note ends with EndReading and opens no loot window, so the lock goes at once and does not
  // wait for an EndSearch.
  EXPECT_FALSE(button->lockPickup);
}

TEST_F(AttackButtonTest, PressesWaitForTheSearchWhichACancelEndsAtOnce) {
  Ready(kRifle);
  StartSearch(0);
  PointerDown();
  EXPECT_EQ(Statuses("AttackDown"), 0);
  PointerUp();
  EXPECT_EQ(Statuses("AttackUp"), 1);  // a release always goes through
  Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::CancelSearch});
  // The cancel unlocks and fills the ring within the event itself; no frame is needed.
  EXPECT_FALSE(button->lockPickup);
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f);
  world.Frames(120);
  // The frames before this check would let a search that was still running go on; the cancelled
  // one must not open its window.
  EXPECT_TRUE(Searches(SearchCorpseEvent::Status::ShowWindow).empty());
  PointerDown();
  EXPECT_EQ(Statuses("AttackDown"), 1);
}

TEST_F(AttackButtonTest, TheButtonUnlocksThePickupTimeAfterTheLootWindowCloses) {
  Ready();
  StartSearch(0);
  // EndSearch stands for closing the loot window, so the window has to be open before it is
  // raised.
  world.RunUntil(200, [&] { return !Searches(SearchCorpseEvent::Status::ShowWindow).empty(); });
  Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch});
  const float closed = world.time().time();
  world.RunUntil(200, [&] { return !button->lockPickup; });
  // The search time was 0, so the pickup time is still 3 seconds, and the lock lasts that long
  // after the close.
  EXPECT_NEAR(world.time().time() - closed, 3.0f, 0.05f);
}

}  // namespace
