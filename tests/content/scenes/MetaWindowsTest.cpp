// The level's level-up and settings windows as the level scenes build them
// under "Windows", driven by taps through the pointer driver: the router opens
// the level-up window on a level gain (again after a confirmation when a
// second gain came meanwhile), and the settings window switches the music,
// the sound and the difficulty.

#include "content/scenes/MetaWindows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/events/GameOverEvent.h"
#include "game/events/LevelUpEvent.h"
#include "game/windows/GameOverWndController.h"
#include "game/windows/LevelUpWindowController.h"
#include "game/windows/SettingsController.h"
#include "game/windows/WindowProcessor.h"
#include "support/InterfaceTestScene.h"
#include "support/PlayerDataWorld.h"

namespace {

// Builds the windows on a bare canvas with a player and a router, then drives them by events, taps
// and timed runs of frames. A hero event makes the router open the level-up window, while the
// tests open the other two through the router. A confirmed choice changes variables or the
// inventory first, and the window's closing is announced later by an event that the probe records.
// The tests therefore check state right after a tap and again after a wait.
constexpr float kFrame = 1.0f / 60.0f;
// Taps are given as offsets from the centre of a canvas of this size.
constexpr engine::Vector2 kCanvas{2000.0f, 1200.0f};
// One index names the same stat here, in kArrows, in the stat buttons and in Expected: 0 attack, 1
// speed, 2 health, 3 accuracy. Reordering one list means reordering them all.
constexpr const char* kTexts[4] = {"AttackButtonText", "SpeedButtonText", "HealthButtonText",
                                   "AccuracyButtonText"};
constexpr const char* kArrows[4] = {"AttackArrow", "SpeedArrow", "HealthArrow", "AccuracyArrow"};
constexpr const char* kRaised[4] = {"attack_up", "speed_up", "health_up", "accuracy_up"};

// Counts the raises announced and notes whether the window was off by then;
// notes the restarts chosen and whether the game-over window was off.
class LevelUpProbe : public engine::Behaviour {
 public:
  // Both references must be set before the probe is registered as a listener, because the handlers
  // use them without a check.
  engine::Ref<engine::GameObject> window;
  engine::Ref<engine::GameObject> gameOver;
  int count = 0;
  bool offAtEvent = false;
  std::vector<std::string> restarts;
  void OnLevelUp(LevelUpEvent&) {
    ++count;
    offAtEvent = !window->activeSelf();
  }
  void OnGameOver(GameOverEvent& ev) {
    // A window that is still on adds " on" to the entry, so comparing with plain "Restart" checks
    // the choice and the order of events at once.
    restarts.push_back(std::string(EnumText(ev.status)) + (gameOver->activeSelf() ? " on" : ""));
  }
};

// Supplies the world, the built windows and the player that the tests share. Helpers read the
// level-up window by the names of its parts, so a renamed part breaks them at run time and not at
// compile time.
class MetaWindowsTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    Text("levelupwindow_title", "New level!");
    Text("levelupwindow_confirm", "Raise");
    for (const char* key :
         {"memento_mori", "save_ammo", "no_save_ammo", "weeks", "days", "hours", "minutes"})
      Text(key, std::string("text of ") + key);
    // Expected repeats these four deltas as literals, so the two places must change together.
    SetVariable("attack_delta", 2);
    SetVariable("speed_delta", 0.25);
    SetVariable("health_delta", 10);
    SetVariable("shoot_delta", 1);
    // A start other than zero shows that a raise adds to the old value and does not replace it.
    SetVariable("speed_up", 1.5);
    windows = interface_test::MakeCanvas(world, "Windows", kCanvas);
    router = windows->AddComponent<WindowProcessor>();
    // Fills the router's window references, which the lines below read, so it has to come first.
    BuildMetaWindows(*router);
    // The player starts after the texts and variables are written, so they are in place when it
    // does.
    StartPlayer();
    levelUp = router->levelUpWindow->GetComponent<LevelUpWindowController>();
    settings = router->settingsWindow->GetComponent<SettingsController>();
    probe = world.CreateObject("LevelUpProbe")->AddComponent<LevelUpProbe>();
    probe->window = router->levelUpWindow;
    probe->gameOver = router->gameoverWindow;
    G::O->EventsServer->AddListener(probe, &LevelUpProbe::OnLevelUp);
    G::O->EventsServer->AddListener(probe, &LevelUpProbe::OnGameOver);
    gameOver = router->gameoverWindow->GetComponent<GameOverWndController>();
  }

  void Tap(engine::Vector2 at) { interface_test::TapFromCentre(world, kCanvas, at, kFrame); }
  // Adding a half rounds to the nearest frame: 0.3 s is 18 frames, even if the division comes out
  // slightly below 18.
  void Wait(float seconds) { world.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  // Only the event is sent, and the router reacts to it. One frame then runs so that the window is
  // up to date before it is read.
  void GainLevel() {
    G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::GetLevel, .value = 2});
    world.Run(1, kFrame);
  }
  std::string Shown(const std::string& part) {
    return levelUp->GetChild<engine::TextGraphic>(part)->text();
  }
  bool On(const std::string& part) { return levelUp->GetChild(part)->activeSelf(); }
  // What each stat's text should read with `chosen` raised.
  std::array<std::string, 4> Expected(int chosen) {
    // The last four arguments are trial raises of attack, speed, health and accuracy. Each text
    // comes from the unraised stats except the chosen one: with chosen 1, only speed is read from
    // the raised set.
    const statsData now = player->calcStuffStats(0, 0, 0, 0, 0);
    const statsData raised = player->calcStuffStats(0, 2, 0.25f, 10, 1);
    const float statsData::*fields[4] = {&statsData::attack, &statsData::speed, &statsData::health,
                                         &statsData::shoot};
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i)
      texts[i] = LevelUpWindowController::StatText((i == chosen ? raised : now).*fields[i]);
    return texts;
  }
  void ExpectChosen(int chosen) {
    const auto expected = Expected(chosen);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(kTexts[i]);
      EXPECT_EQ(Shown(kTexts[i]), expected[i]);
      // Exactly one arrow may show, so the three other rows are checked to be off.
      EXPECT_EQ(On(kArrows[i]), i == chosen);
    }
  }

  engine::GameObject* windows = nullptr;
  WindowProcessor* router = nullptr;
  LevelUpWindowController* levelUp = nullptr;
  SettingsController* settings = nullptr;
  LevelUpProbe* probe = nullptr;
  GameOverWndController* gameOver = nullptr;
};

TEST_F(MetaWindowsTest, StatTextsHaveOneDecimalHalvesToEvenInTheShortestForm) {
  struct Case {
    float value;
    const char* text;
  };
  // 3.25, 0.75 and 0.25 are exact in binary and are true ties, which go to the even digit: 3.2,
  // 0.8 and 0.2. 0.45f and 3.35f are stored just below the tie and so round down. 99.96 becomes
  // 100.0, and its ending ".0" is dropped.
  for (const Case& c : {Case{12.0f, "12"}, Case{0.45f, "0.4"}, Case{3.25f, "3.2"},
                        Case{3.35f, "3.3"}, Case{0.75f, "0.8"}, Case{0.25f, "0.2"},
                        Case{99.96f, "100"}, Case{31.5f, "31.5"}, Case{-1.25f, "-1.2"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(LevelUpWindowController::StatText(c.value), c.text);
  }
}

TEST_F(MetaWindowsTest, TheFirstOpeningChoosesPowerAndTheConfirmationRaisesOnlyTheChosenStat) {
  GainLevel();
  ASSERT_TRUE(router->levelUpWindow->activeSelf());
  EXPECT_TRUE(router->CheckOpened());
  EXPECT_EQ(Shown("LevelupTitle"), "New level!");
  EXPECT_EQ(Shown("OkButtonText"), "Raise");
  ExpectChosen(0);
  // Gives the popup time to fade in; it must be fully opaque by then.
  Wait(0.3f);
  EXPECT_EQ(router->levelUpWindow->transform()
                ->Find("Popup")
                ->gameObject()
                ->GetComponent<engine::CanvasGroup>()
                ->alpha(),
            1.0f);

  Tap(MetaWindowButtons::kStats[1]);
  ExpectChosen(1);
  // A new choice starts two animations: the chosen row fades in and the row chosen before it, here
  // power, fades out.
  EXPECT_EQ(levelUp->speedAnimator->GetCurrentAnimatorStateInfo(0).IsName("FadeIn"), true);
  EXPECT_EQ(levelUp->powerAnimator->GetCurrentAnimatorStateInfo(0).IsName("FadeOut"), true);

  Tap(MetaWindowButtons::kOk);
  Tap(MetaWindowButtons::kOk);        // ignored
  Tap(MetaWindowButtons::kStats[3]);  // ignored while closing
  ExpectChosen(1);
  // One raise gives 1.5 + 0.25 = 1.75. Had the second tap counted too, the result would be 2.0.
  EXPECT_DOUBLE_EQ(Variable("speed_up"), 1.75);
  for (const char* other : {"attack_up", "health_up", "accuracy_up"})
    EXPECT_EQ(Variable(other), 0.0) << other;
  EXPECT_TRUE(levelUp->buttonAnimator->GetCurrentAnimatorStateInfo(0).IsName("ButtonTap"));

  // The raise is stored at once, but the window stays for about two seconds. The two waits bracket
  // the moment: still open and unannounced after 1.8 s, closed and announced 0.3 s later.
  Wait(1.8f);
  EXPECT_TRUE(router->levelUpWindow->activeSelf());
  EXPECT_EQ(probe->count, 0);
  Wait(0.3f);
  EXPECT_FALSE(router->levelUpWindow->activeSelf());
  EXPECT_EQ(probe->count, 1);
  // Listeners hear of the raise only once the window is off, so one that looks at the window
  // already finds it closed.
  EXPECT_TRUE(probe->offAtEvent);
  EXPECT_FALSE(router->CheckOpened());
  EXPECT_EQ(router->levelUpWindow->transform()
                ->Find("Popup")
                ->gameObject()
                ->GetComponent<engine::CanvasGroup>()
                ->alpha(),
            0.0f);

  // The next opening keeps the choice.
  GainLevel();
  // Speed is still chosen here, whereas the first opening began with power.
  ExpectChosen(1);
}

TEST_F(MetaWindowsTest, ASecondGainWhileTheWindowIsOpenReopensItAfterTheFirstRaise) {
  GainLevel();
  GainLevel();
  // The second gain opens no further window and is counted instead. The count drops back to 0 when
  // the window reopens for it.
  EXPECT_EQ(router->pendingLevelUps, 1);
  Tap(MetaWindowButtons::kStats[2]);
  Tap(MetaWindowButtons::kOk);
  // Long enough for the window to close, announce the raise and open again. That is why it is
  // found active although one raise is finished.
  Wait(2.2f);
  EXPECT_EQ(probe->count, 1);
  EXPECT_TRUE(router->levelUpWindow->activeSelf());
  EXPECT_EQ(router->pendingLevelUps, 0);
  ExpectChosen(2);
  Tap(MetaWindowButtons::kStats[0]);
  Tap(MetaWindowButtons::kOk);
  Wait(2.2f);
  EXPECT_EQ(probe->count, 2);
  EXPECT_FALSE(router->levelUpWindow->activeSelf());
  EXPECT_EQ(Variable("health_up"), 10.0);
  EXPECT_EQ(Variable("attack_up"), 2.0);
}

TEST_F(MetaWindowsTest, TheDifficultyRowShowsWhatIsOpenFinishedAndChosen) {
  struct Case {
    // Difficulties count from 1, and a pick of 0 means that no button is tapped.
    int maxDone, current, pick;
    int selected;  // after the pick
    const char* ticks;
    const char* locks;
  };
  // Levels up to maxDone + 1 are open and the rest are locked. With 2 finished, levels 1 and 2 are
  // ticked, 3 is open and 4 is locked. In the first row the pick of 2 hits a locked level and the
  // choice stays at 1; in the last row 2 is open and is taken. The fourth level shows no tick even
  // when maxDone is 4.
  const Case cases[] = {
      {0, 1, 2, 1, "----", "-LLL"},
      {2, 3, 0, 3, "OO--", "---L"},
      {4, 2, 4, 4, "OOO-", "----"},
      {1, 1, 2, 2, "O---", "--LL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("finished " + std::to_string(c.maxDone) + ", now " + std::to_string(c.current));
    SetVariable("max_diff_level", c.maxDone);
    SetVariable("diff_level", c.current);
    router->showSettingsWindow();
    world.Run(1, kFrame);
    // The settings window does not count as opened for the router, unlike the level-up and
    // game-over windows.
    EXPECT_FALSE(router->CheckOpened());
    if (c.pick) Tap(MetaWindowButtons::kDiffs[c.pick - 1]);
    std::string ticks, locks;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(settings->DiffSelected[i]->activeSelf(), i + 1 == c.selected) << i;
      ticks += settings->DiffOKs[i]->activeSelf() ? "O" : "-";
      const bool locked = settings->DiffLocks[i]->activeSelf();
      locks += locked ? "L" : "-";
      if (locked) {
        EXPECT_EQ(settings->DiffNames[i]->GetComponent<engine::TextGraphic>()->color(),
                  settings->colorDisabled);
      }
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(locks, c.locks);
    if (c.pick) {
      EXPECT_EQ(Variable("diff_level"), c.selected);
      // The player keeps its own copy of the difficulty, which must follow the variable.
      EXPECT_EQ(player->diffLevel, c.selected);
    }
    // Closing the window lets the next case open it anew with its own variables.
    Tap(MetaWindowButtons::kClose);
    EXPECT_FALSE(router->settingsWindow->activeSelf());
  }
}

TEST_F(MetaWindowsTest, TheTogglesSwitchTheAudioTheVariablesAndTheirPictures) {
  router->showSettingsWindow();
  world.Run(1, kFrame);
  auto picture = [&](const engine::Ref<engine::GameObject>& button) {
    return button->GetComponent<engine::Image>()->sprite()->name();
  };
  const bool music = player->music;
  const bool sound = player->sound;
  // The first round flips each switch and the second restores it, so both directions are covered
  // whatever the starting values are.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Tap(MetaWindowButtons::kMusic);
    const bool musicNow = round == 1 ? !music : music;
    EXPECT_EQ(player->music, musicNow);
    EXPECT_EQ(Variable("music"), musicNow ? 1.0 : 0.0);
    // A tap must reach four places: the player, the stored variable, the audio manager and the
    // picture. Each is checked, since one could lag behind the others.
    EXPECT_EQ(G::O->SimpleAudioManager->musicEnabled, musicNow);
    EXPECT_EQ(picture(settings->musicToggleButton),
              musicNow ? MetaWindowSprites::kMusicOn : MetaWindowSprites::kMusicOff);
    Tap(MetaWindowButtons::kSound);
    const bool soundNow = round == 1 ? !sound : sound;
    EXPECT_EQ(player->sound, soundNow);
    EXPECT_EQ(Variable("sound"), soundNow ? 1.0 : 0.0);
    EXPECT_EQ(G::O->SimpleAudioManager->audioEnabled, soundNow);
    EXPECT_EQ(picture(settings->soundToggleButton),
              soundNow ? MetaWindowSprites::kSoundOn : MetaWindowSprites::kSoundOff);
  }
}

TEST_F(MetaWindowsTest, TheGameOverWindowShowsTheTimeSurvivedInDigitPictures) {
  struct Case {
    const char* name;
    double before;
    const char* digits;  // weeks, days, hours, minutes
  };
  // Each unit has two digits and seconds are dropped. A larger unit counts only once it is
  // exceeded: 3600 s reads as 60 minutes, and exactly a week as 7 days. 123 weeks and 90000 s
  // leave a day and an hour, shown as 01, 00 and 60, while the weeks keep only their first two
  // digits, 12. A start in the future shows zeros.
  const Case cases[] = {
      {"3 d 5 h 7 min", 3 * 86400 + 5 * 3600 + 7 * 60 + 20, "00030507"},
      {"an hour", 3600, "00000060"},
      {"59 s", 59, "00000000"},
      {"a week", 604800, "00070000"},
      {"a week and a minute", 604800 + 61, "01000001"},
      {"a start to come", -500, "00000000"},
      {"123 weeks", 123.0 * 604800 + 90000, "12010060"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetVariable("game_start_time", static_cast<double>(world.clock().now()) - c.before);
    // No frame runs before the pictures are read, so the digits must be set as the window is
    // switched on. Switching it off at the end of the case makes the next one fill them again.
    router->gameoverWindow->SetActive(true);
    EXPECT_TRUE(router->CheckOpened());
    std::string shown;
    for (const char* unit : {"Weeks", "Days", "Hours", "Minutes"})
      for (const char* place : {"1", "2"})
        shown += gameOver->GetChild<engine::Image>(std::string(unit) + place)->sprite()->name();
    EXPECT_EQ(shown, c.digits);
    EXPECT_EQ(gameOver->GetChild<engine::TextGraphic>("GameoverTitle")->text(),
              "text of memento_mori");
    router->gameoverWindow->SetActive(false);
  }
}

TEST_F(MetaWindowsTest, TheFreeRestartKeepsOnlyTheWeaponsAndAnnouncesItOnceTheWindowIsOff) {
  Own(1, "1", 0);
  Own(2, "1", 1);
  const int weapon = Own(3, "1", 10);
  router->gameoverWindow->SetActive(true);
  world.Run(1, kFrame);
  Tap(MetaWindowButtons::kFreeRestart);
  Tap(MetaWindowButtons::kPaidRestart);  // ignored while the first choice is carried out
  // The tap removes nothing yet; the items go while the choice is carried out, during the wait
  // below.
  EXPECT_EQ(Inventory().size(), 3u);
  Wait(0.5f);
  ASSERT_EQ(Inventory().size(), 1u);
  EXPECT_EQ(Inventory()[0]->id, weapon);
  // A single entry also proves that the tap on the paid restart had no effect.
  EXPECT_EQ(probe->restarts, std::vector<std::string>{"Restart"});
  EXPECT_FALSE(router->gameoverWindow->activeSelf());
  EXPECT_TRUE(gameOver->isActive);
}

TEST_F(MetaWindowsTest, ThePaidRestartTakesAHundredOrShakesThePriceAndWaitsForAnotherPress) {
  Own(1, "1", 0);
  SetVariable("wood_rubles", 99.5);
  router->gameoverWindow->SetActive(true);
  world.Run(1, kFrame);
  Tap(MetaWindowButtons::kPaidRestart);
  // After this wait a restart would have been announced, so the empty list shows that the choice
  // was refused and not merely late.
  Wait(0.6f);
  EXPECT_TRUE(probe->restarts.empty());
  EXPECT_TRUE(router->gameoverWindow->activeSelf());
  EXPECT_EQ(Variable("wood_rubles"), 99.5);
  EXPECT_TRUE(
      gameOver->priceValue->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
          "ErrorShake"));

  // Exactly 100 is enough and leaves 0. The window was not reopened, so the refusal must have left
  // the button usable.
  SetVariable("wood_rubles", 100);
  Tap(MetaWindowButtons::kPaidRestart);
  Wait(0.6f);
  EXPECT_EQ(Variable("wood_rubles"), 0.0);
  // The item kept here is of the sort that the free restart takes away.
  EXPECT_EQ(Inventory().size(), 1u);
  EXPECT_EQ(probe->restarts, std::vector<std::string>{"RestartWithAmmo"});
  EXPECT_FALSE(router->gameoverWindow->activeSelf());
}

}  // namespace
