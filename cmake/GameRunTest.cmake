# `game run` on a fresh data folder reaches the first scene and exits 0; a second
# run on the same folder reuses the metrics file and counts a second opening; a
# run of a set game time stays in the first scene until then; every run ends
# with the quit notices; a folder without the packaged data is refused. The
# player's state starts on the first run (the starting kit handed out once,
# its first save and stats request) and is kept on the next. The base's
# bridge makes its progress row on the first run and is restored from it on
# the next. The closing lines show the HUD's building pins and quick-use
# buttons.
# Called by ctest with -DGAME=<game executable> -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

# game_start_time(<output variable>): the stored start of the game.
function(game_start_time result)
  sqlite_value(value "select number from Variables where name = 'game_start_time'")
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

run_game_exiting(0 first)
expect_in_order("${first}" "all created now" "AMMO VALUES: 299 : 3000 : 3000"
  "EVENT: DressingEvent" "EVENT: UpdateStatusEvent type: Profile" "STATS SENT: NoConnection"
  "scene unloaded: LoadingScene" "arrived: 'SampleScene'" "opened 1 time so far"
  "PlayerData: final save" "] quit")
expect_in_order("${first}" "BRIDGE ROW ADDED, SampleScene452, ")
db_info(kit)
expect_in_order("${kit}" "Inventory: 11 rows" "GenericChestsOpenTime: 2 rows")
game_start_time(started)

run_game_exiting(0 second)
expect_in_order("${second}" "BRIDGE RESTORED FROM ITS ROW, SampleScene452, 0, 0" "opened 2 times so far"
  "] quit")
db_info(kept)
expect_in_order("${kept}" "Inventory: 11 rows" "GenericChestsOpenTime: 2 rows")
game_start_time(restarted)
if(NOT started STREQUAL restarted)
  message(FATAL_ERROR "the second run changed game_start_time from '${started}' to '${restarted}'")
endif()

run_game_exiting(0 timed --seconds 6)
expect_in_order("${timed}" "opened 3 times so far" " 6.00s] quit")
# The minimap's closing lines: the three building pins, the one within 15
# units of the start shown on the rim, and the quick-use buttons' sprites.
expect_in_order("${timed}" "pin: Waypoint7 targets/workshop shown (-207.1, 207.1)"
  "pin: Waypoint8 targets/shop hidden" "pin: Waypoint9 targets/campfire hidden"
  "quick-use: food Equipment/canned_food, medicine Equipment/bandage")
string(FIND "${timed}" "scene unloaded: SampleScene" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "the timed run left the first scene\n${timed}")
endif()

run_game_exiting(0 saved --seconds 70)
expect_in_order("${saved}" " 60.0" "CHECK GIVE ENERGY" " 70.00s" "PlayerData: final save" " quit")

run_game_exiting(2 unpacked --bundled-data "${DATA_DIR}/no-packaged-data")
expect_in_order("${unpacked}" "the packaged database ${DATA_DIR}/no-packaged-data/dictionary.db is missing")
