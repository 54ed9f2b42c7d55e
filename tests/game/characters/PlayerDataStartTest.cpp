// The player state's start: the saved state, the sound switches, the mark of
// a new game, and the level that experience and the story allow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayerDataWorld.h"

namespace {

using player_test::PlayerDataWorld;

// These tests prepare the metrics store or the level rows, start the player, and read the result
// from its fields, the store, the audio manager and the recorder's journal. Variables that the
// start loads have to be set before StartPlayer. The main scenario is different: the level
// calculation reads it from the store on each call, so a test can move the story on while the
// player lives. Several tests start the player more than once in one world, where the store
// carries over from one start to the next.
class PlayerDataStartTest : public PlayerDataWorld {};

TEST_F(PlayerDataStartTest, ANewGameIsMarkedOnceWithItsStartTimeAndThreeGold) {
  ASSERT_EQ(Variable("game_initialized"), 0);
  StartPlayer();
  EXPECT_EQ(Variable("game_initialized"), 1);
  EXPECT_EQ(Variable("game_start_time"), 1700000000);
  EXPECT_EQ(Variable("gold_rubles"), 3);

  // An hour passes and the gold changes, so a second marking would show as a start time of
  // 1700003600 or as gold other than 7.
  world.manualClock().Advance(3600);
  SetVariable("gold_rubles", 7);
  StartPlayer();
  EXPECT_EQ(Variable("game_start_time"), 1700000000);
  EXPECT_EQ(Variable("gold_rubles"), 7);
}

TEST_F(PlayerDataStartTest, TheSavedStateIsLoadedWithinItsLimits) {
  SetVariable("food", 40.5);
  SetVariable("health", 55.5);
  // Whole-number fields drop the fraction and do not round: 12.9 becomes 12 and 7.9 becomes 7.
  // Food and health keep theirs.
  SetVariable("exp", 12.9);
  SetVariable("energy", 20.7);
  SetVariable("oxygen", 7.9);
  SetVariable("diff_level", 3.5);
  SetVariable("active_weapon_slot", 10.2);
  PlayerData& p = StartPlayer();
  EXPECT_EQ(p.food, 40.5f);
  EXPECT_EQ(p.health, 55.5f);
  EXPECT_EQ(p.exp, 12);
  EXPECT_EQ(p.energy, 13);  // cut to energyMax
  EXPECT_EQ(p.energyMax, 13);
  EXPECT_EQ(p.oxygen, 7);
  EXPECT_EQ(p.oxygenMax, 100);
  EXPECT_EQ(p.diffLevel, 3);
  EXPECT_EQ(p.currentWeaponSlot, 10);
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.foodMax, 100);
  EXPECT_EQ(p.healthMax, 100);
  EXPECT_EQ(p.expMax, 100);
}

// Saved health of zero or below starts the player afresh with 100 health and 100 food, in place of
// the saved 20. The switch adds 10000 to full health and not to the saved value: 100 + 10000 =
// 10100, where 50 would have given 10050.
TEST_F(PlayerDataStartTest, NoHealthLeftOrTheTestSwitchGivesFullHealthAndFood) {
  struct Case {
    double savedHealth;
    bool extraHealth;
    float health, food;
  };
  const Case cases[] = {
      {50, false, 50, 20},
      {0, false, 100, 100},
      {-5, false, 100, 100},
      {50, true, 10100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedHealth);
    SetVariable("health", c.savedHealth);
    SetVariable("food", 20);
    if (player) world.DestroyImmediate(player->gameObject());
    // Built by hand and not by StartPlayer, because extra10000HP has to be set after the component
    // exists and before its start reads it.
    world.BeginBuild();
    player = world.CreateObject("PlayerData")->AddComponent<PlayerData>();
    player->extra10000HP = c.extraHealth;
    world.EndBuild();
    G::O->PlayerData = player;
    world.Frames(1);
    EXPECT_EQ(player->health, c.health);
    EXPECT_EQ(player->food, c.food);
  }
}

TEST_F(PlayerDataStartTest, TheSwitchesAreOnOnlyForOneAndOffSwitchesSilenceTheAudio) {
  struct Case {
    double sound, music;
    bool soundOn, musicOn;
  };
  // Only exactly 1 means on: both 0.5 and 2 count as off.
  const Case cases[] = {
      {1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0.5, 2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sound) + " " + std::to_string(c.music));
    SimpleAudioManager& audio = *G::O->SimpleAudioManager;
    // The case before may have left the audio off. With both switched on here, an expected off can
    // only come from this start.
    audio.SetAudioOnOff(true);
    audio.SetMusicOnOff(true);
    SetVariable("sound", c.sound);
    SetVariable("music", c.music);
    PlayerData& p = StartPlayer();
    EXPECT_EQ(p.sound, c.soundOn);
    EXPECT_EQ(p.music, c.musicOn);
    EXPECT_EQ(audio.audioEnabled, c.soundOn);
    EXPECT_EQ(audio.musicEnabled, c.musicOn);
  }
}

TEST_F(PlayerDataStartTest, TheStartRaisesTheAmmunitionEventsAndListensToDressing) {
  PlayerData& p = StartPlayer();
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"Dressing", "Profile"}));
  EXPECT_TRUE(Logged("AMMO VALUES: "));
  recorder->Clear();
  // Health above healthMax gives the dressing listener something to correct. It cuts 500 to 100
  // and then raises CharParams and Profile.
  p.health = 500;
  G::O->EventsServer->Invoke(DressingEvent{.status = true});
  EXPECT_EQ(p.health, 100);
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"Dressing", "CharParams", "Profile"}));
  recorder->Clear();
  // Nothing is over its limit now, so the journal holds just the event raised here and no
  // follow-up.
  G::O->EventsServer->Invoke(DressingEvent{.status = true});
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"Dressing"}));
}

TEST_F(PlayerDataStartTest, TheLevelWaitsForTheStory) {
  PlayerData& p = StartPlayer();
  struct Case {
    int exp;
    double scenario;
    int level;
  };
  const Case cases[] = {
      {5, 0, 1},     {100, 0, 1},                // level 2 waits for main scenario 1
      {100, 1, 2},   {249, 5, 2},  {300, 1, 2},  // level 3 waits for main scenario 2
      {300, 2.9, 3}, {5000, 9, 3},               // past the last row: no level beyond it
      {-10, 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.exp) + " at scenario " + std::to_string(c.scenario));
    // Set directly, because changeExp would cap the value at expMax and 5000 could not be reached.
    p.exp = c.exp;
    SetVariable("main_scenario_id", c.scenario);
    EXPECT_EQ(p.getPlayerLevel(), c.level);
  }
}

TEST_F(PlayerDataStartTest, TheLevelWalkSortsTheRowsByLevel) {
  // The standard rows go first, since the same three ids are added again in another order.
  dictionary().DeleteTableData<DictTypes::Levels>(std::vector<int>{1, 2, 3});
  Level(3, 500, 14, 32, 12, 120, 110, 2, 52);  // the rows out of level order
  Level(1, 100, 10, 30, 10, 100, 100, 0, 50);
  Level(2, 250, 12, 31, 11, 110, 105, 1, 51);
  SetVariable("main_scenario_id", 2);
  SetVariable("exp", 300);
  PlayerData& p = StartPlayer();
  EXPECT_EQ(p.getPlayerLevel(), 3);
  // The comparison gives 1 when its first row has the higher level, here 3 against 1.
  EXPECT_EQ(PlayerData::SortByLevel(*dictionary().GetRowData<DictTypes::Levels>(3),
                                    *dictionary().GetRowData<DictTypes::Levels>(1)),
            1);
}

TEST_F(PlayerDataStartTest, ExperienceAtTheCapWaitsForTheStoryThenLevelsUp) {
  SetVariable("exp", 90);
  SetVariable("health", 60);
  PlayerData& p = StartPlayer();
  recorder->Clear();
  // 90 + 50 = 140 is cut to expMax, 100, because level 2 still waits for main scenario 1. The
  // second call is cut in the same way, so the excess is lost and not stored up.
  p.changeExp(50);
  EXPECT_EQ(p.exp, 100);
  EXPECT_EQ(Variable("exp"), 100);
  EXPECT_EQ(p.level, 1);
  p.changeExp(50);
  EXPECT_EQ(p.exp, 100);
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"Profile", "Profile"}));

  recorder->Clear();
  SetVariable("main_scenario_id", 1);
  // A change of 0 is enough to have the level looked at again: the 100 already held now gives
  // level 2. The rise fills health from 60 to the new maximum of 110 and saves it at once.
  p.changeExp(0);
  EXPECT_EQ(p.level, 2);
  EXPECT_EQ(p.expMax, 250);
  EXPECT_EQ(p.healthMax, 110);
  EXPECT_EQ(p.health, 110);
  EXPECT_EQ(Variable("health"), 110);
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"Dressing", "GetLevel 2", "Profile"}));

  // 100 - 500 = -400, and the level falls back with the experience.
  p.changeExp(-500);  // no lower bound
  EXPECT_EQ(p.exp, -400);
  EXPECT_EQ(p.level, 1);
}

TEST_F(PlayerDataStartTest, AMissingLevelRowStopsTheStartWithTheStoresFailure) {
  dictionary().DeleteTableData<DictTypes::Levels>(std::vector<int>{1});
  StartPlayer();
  // The failure thrown in the start is caught by the world and kept, so it is fetched here and not
  // caught around StartPlayer.
  const std::vector<std::string> caught = world.TakeCaughtExceptions();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_NE(caught[0].find("No row with ID 1"), std::string::npos);
  // The level row is needed before the mark of a new game is written, so a failed start leaves the
  // game unmarked.
  EXPECT_EQ(Variable("game_initialized"), 0);
}

}  // namespace
