# The tester's panel, played by content/scripts/draft_buttons.input on a
# fresh data folder opened at "DraftScene1": each button leaves its line, the
# event it raised, the call it made, or the warning that its target is
# missing; "GotoDraftScene" moves to "DraftScene2" and "LoadScene" at the end
# to "SampleScene". The story knows no zone 12, which the zone button names.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

set(GAME_RUN_FORBIDDEN "errors were caught")
run_game(run --first-scene DraftScene1 --script "${SCRIPT}" --seconds 30)
expect_in_order("${run}"
  "active scene: DraftScene1"
  "<<<<<<<<<<< SCENE: DraftScene1"
  "WINDOW OPENED"
  "WaypointEvent status: Reached   waypointID: 1   characterID: 1"
  "HeroEvent status: Killer   victimID: 1"
  "TEST: draft panel"
  "PopupEvent action: Request   popupID: 1"
  "ZoneEvent status: Leaved   zonePointType: 2   zonePointID: 12"
  "HeroEvent status: GetItem   victimID: 0   invokerName:    value: 158"
  "HeroEvent status: GetMoney   victimID: 0   invokerName:    value: 50"
  "HeroEvent status: GetLevel   victimID: 0   invokerName:    value: 20"
  "showCharTasksWindow, vinta"
  "0.1    "
  "active scene: DraftScene2"
  "DRAFT.ShowRateWindow: opened 'RateWindow/RateGameWnd'"
  "HeroEvent status: RaidEnded"
  "DRAFT.ShowNoMoneyWindow: the no-money window would open in mode"
  "SendRequest reply, NoConnection, 0,"
  "DRAFT.InitiateTutorial: CharactersTasksWindowOpen"
  "You need medicine <color=#FF9900>"
  "GAME OVER WINDOW OPENS"
  "ButtonTestScript.LevelUp: the level-up window"
  "ShowSpecialWindow, 1, 1, 2, 3, 85815, 10, 2.55"
  "active scene: SampleScene")
count_of(errors "${run}" "] error: ")
if(NOT errors EQUAL 1)
  message(FATAL_ERROR "the panel's run logged ${errors} errors, not the one of zone 12\n${run}")
endif()
