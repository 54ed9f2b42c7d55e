# The base's bed on the device clock, over runs on one data folder: a short
# first run makes the folder, and the player's stored energy is set to 5. At
# 1700000000 content/scripts/bed.input walks the player onto the bed: the
# sleep window opens with the end two hours on (its notification with it), 8
# cells missing, price 3. An hour later the level opens the window on arrival
# with the cells earned meanwhile, 13 - ceil(remaining / 900), and the time to
# the stored end; after the end the sleep completes at once, energy 13.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DSQLITE3=<sqlite3 tool> -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

run_game(fresh --seconds 3)
store_variable(energy 5)

run_game(bed --clock 1700000000 --seconds 40 --script "${SCRIPT}")
expect_in_order("${bed}" "iWantToSleep" "SLEEP: the energy is full at ")
# The device clock moves on with game time: the end is two hours after the
# moment the player lay down.
if(NOT bed MATCHES "SLEEP: the energy is full at ([0-9]+); the notification comes in 7200 s")
  message(FATAL_ERROR "the sleep did not end two hours on with its notification\n${bed}")
endif()
set(end ${CMAKE_MATCH_1})
math(EXPR lay "${end} - 7200")
if(lay LESS 1700000000 OR lay GREATER 1700000040)
  message(FATAL_ERROR "the sleep began at ${lay}, outside the run")
endif()
expect_in_order("${bed}" "SLEEP: energy 5, 8 cells missing, price 3, 7200 s left")

run_game(later --clock 1700003600 --seconds 10)
if(NOT later MATCHES "SLEEP: energy ([0-9]+), ([0-9]+) cells missing, price [0-9]+, ([0-9]+) s left")
  message(FATAL_ERROR "an hour later the window did not open on arrival\n${later}")
endif()
set(energy ${CMAKE_MATCH_1})
set(missing ${CMAKE_MATCH_2})
set(left ${CMAKE_MATCH_3})
math(EXPR most "${end} - 1700003600")
math(EXPR least "${most} - 30")
math(EXPR cells "(${left} + 899) / 900")
math(EXPR earned "13 - ${cells}")
if(left GREATER most OR left LESS least OR NOT missing EQUAL cells OR NOT energy EQUAL earned)
  message(FATAL_ERROR "an hour later: energy ${energy}, ${missing} missing, ${left} s left; "
                      "the stored end ${end} gives ${earned} and ${cells} missing\n${later}")
endif()
expect_none("${later}" "SLEEP: the energy is full at")

run_game(after --clock 1700008000 --seconds 10)
expect_in_order("${after}" "SLEEP: over, energy 13")
