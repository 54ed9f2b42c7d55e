# `game run --main-scenario 3 --seconds 200 --clock 1700000000` with
# content/scripts/street-gas-restart.txt on a fresh data folder: the gas kills
# the player, the game-over window shows a minute survived since the new
# game began, the script taps the free restart, GameOverEvent Restart
# reloads "Street" with the player standing alive at its start, and the
# metrics file keeps only the rows worn in the weapon slots (9 to 12).
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(out --main-scenario 3 --seconds 200 --clock 1700000000 --script "${SCRIPT}")

expect_in_order("${out}" "arrived: 'Street'" "EVENT: HeroEvent status: Died" "GAME OVER WINDOW OPENS"
                "GAME OVER: survived 0 weeks 0 days 0 hours 1 minutes" "ended: player died"
                "EVENT: GameOverEvent status: Restart" "Loading started: 'Street'"
                "GameManager: player placed at StreetStart"
                "arrived: 'Street'" "opened 2 times so far"
                "EVENT: HeroEvent status: Ready" "ended: time limit")
count_of(deaths "${out}" "EVENT: HeroEvent status: Died")
if(NOT deaths EQUAL 1)
  message(FATAL_ERROR "the restarted player died ${deaths} times in the run, not once\n${out}")
endif()
if(NOT out MATCHES "player body: now at [^,]*, [^,]*, [^,]*, isActive true")
  message(FATAL_ERROR "the restarted player's body is not alive at the end\n${out}")
endif()
if(NOT out MATCHES "inventory: items [^;]*; rows by placement ([0-9=]+( [0-9=]+)*);")
  message(FATAL_ERROR "game run printed no inventory summary\n${out}")
endif()
set(placements "${CMAKE_MATCH_1}")
if(NOT placements MATCHES "^(9|10|11|12)=" OR placements MATCHES "(^| )([0-8]|1[3-9])=")
  message(FATAL_ERROR "the free restart kept rows outside the weapon slots: ${placements}\n${out}")
endif()
db_info(info)
if(NOT info MATCHES "Inventory: ([0-9]+) rows" OR CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "game db info lists no weapon row after the restart\n${info}")
endif()
sqlite_value(others "SELECT COUNT(*) FROM Inventory WHERE placement NOT BETWEEN 9 AND 12")
if(NOT others STREQUAL "" AND NOT others STREQUAL "0")
  message(FATAL_ERROR "${others} inventory rows outside the weapon slots after the restart\n${info}")
endif()
