# `game run` of the recorded raid on "Street" (main scenario 3) with the
# device clock pinned, on a fresh data folder and without --seconds: the
# player is placed at "StreetStart", the manifest's routes begin and their
# characters come in at their waypoints; the rifle hits them and the player
# kills, the killed carry loot and money, and the run closes with the raid's
# summary. Run again on a fresh folder it prints the same, byte for byte;
# another seed gives another raid.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<raid file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)

set(raid_args --main-scenario 3 --script "${SCRIPT}" --clock 1700000000)
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(first ${raid_args})
expect_in_order("${first}"
  "(first run)"
  "GameManager: player placed at StreetStart (StartZones row 2)"
  "GameManager: OnLevelManifest row 2 applied"
  "route began: enemy 1 at Waypoint2"
  "route began: enemy 3 at Waypoint7"
  "raid: following 'Street'")
# Each spawn stands at its route's waypoint: Waypoint2 at (-6, 14), Waypoint7 at (20, 20).
count_of(at_two "${first}" "spawn: [^ ]+ type 1 route 1 waypoint 2 at \\(-6\\.0+, [0-9.]+, 14\\.0+\\) hp [0-9]+ loot [0-9]+ money [0-9]+\n")
count_of(at_seven "${first}" "spawn: [^ ]+ type 4 route 3 waypoint 7 at \\(20\\.0+, [0-9.]+, 20\\.0+\\) hp [0-9]+ loot [0-9]+ money [0-9]+\n")
count_of(spawns "${first}" "spawn: ")
math(EXPR placed "${at_two} + ${at_seven}")
if(at_two LESS 2 OR NOT at_seven EQUAL 1 OR NOT placed EQUAL spawns)
  message(FATAL_ERROR "of ${spawns} spawns ${at_two} stood at Waypoint2 and ${at_seven} at Waypoint7\n${first}")
endif()
# The food button eats the kit's can: its row goes, the buttons refresh.
expect_in_order("${first}" "raid: following 'Street'" "ConsumeItem"
  "inventory row 7: gone (item 4")
# Hits show the zombie's name in the enemy block, shots redraw the
# ammunition block, and the block hides after the last hit.
expect_in_order("${first}" "WEAPON USING: 28 / 29" "WEAPON USING: 27 / 29")
expect_in_order("${first}" "raid: following 'Street'" "enemy block: " "kill: "
  "UpdatePinnedObjects" "enemy block hidden")
expect_in_order("${first}" "raid: following 'Street'" "enemy block: Zombie ")
# The killed zombies' pins are gone by the end.
if(first MATCHES "pin: zombie_")
  message(FATAL_ERROR "a killed zombie kept its pin\n${first}")
endif()
count_of(hits "${first}" "hit: [^\n]+ hp [-0-9.]+ -> [-0-9.]+\n")
count_of(kills "${first}" "kill: [^\n]+ by the player, loot [0-9]+ money [0-9]+\n")
if(hits LESS 1 OR kills LESS 1)
  message(FATAL_ERROR "the raid showed ${hits} hits and ${kills} kills by the player\n${first}")
endif()
if(NOT first MATCHES "raid: scene Street seed 7 time [0-9]+\\.[0-9][0-9] s \\| spawned ([0-9]+) \\(routes ([0-9]+), animals [0-9]+\\) \\| kills [0-9]+ \\(player ([0-9]+)\\) \\| hits on characters [0-9]+, on the player [0-9]+ \\| loot rows ([0-9]+), money ([0-9]+) on the killed \\| player hp [-0-9.]+/100 \\| ended: (player died|raid cleared|time limit)\n")
  message(FATAL_ERROR "the raid closed without its summary\n${first}")
endif()
set(summary_spawned ${CMAKE_MATCH_1})
set(summary_routes ${CMAKE_MATCH_2})
set(summary_kills_by_player ${CMAKE_MATCH_3})
set(summary_loot ${CMAKE_MATCH_4})
set(summary_money ${CMAKE_MATCH_5})
if(NOT summary_routes EQUAL spawns OR NOT summary_kills_by_player EQUAL kills
   OR summary_loot LESS 1 OR summary_money LESS 1 OR summary_spawned LESS summary_routes)
  message(FATAL_ERROR "the summary's figures are not the lines': ${spawns} spawns, ${kills} kills by the player\n${first}")
endif()

# The same raid again from a fresh folder at the same place: the same lines.
expect_repeated("${first}" ${raid_args})

# Another seed, another raid.
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(COMMAND "${GAME}" run --data-dir "${DATA_DIR}" --seed 2 ${raid_args}
  RESULT_VARIABLE rc OUTPUT_VARIABLE other ERROR_VARIABLE err TIMEOUT 600)
if(NOT rc EQUAL 0 OR first STREQUAL other OR NOT other MATCHES "raid: scene Street seed 2 ")
  message(FATAL_ERROR "the run with seed 2 exited with ${rc} or printed the run with seed 7\n${other}\n${err}")
endif()
