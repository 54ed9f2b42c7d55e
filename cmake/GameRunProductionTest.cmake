# The campfire's production played by touch, twice over on a fresh data
# folder: content/scripts/campfire.input (`--clock 1700000000`) walks a new
# game into the campfire's zone, queues two units of canned food, speeds the
# first up for a gold and takes it; content/scripts/campfire_take.input,
# on the same folder a hundred seconds later by the device clock, finds the
# picture over the campfire, no unit left in progress, and takes the second
# unit. Both rounds print the same but for their data-folder lines.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<first script>
# -DTAKE_SCRIPT=<second script> -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)

# play_round(<first output> <second output>): both runs on a fresh folder.
function(play_round first second)
  file(REMOVE_RECURSE "${DATA_DIR}")
  run_game(order --clock 1700000000 --seconds 40 --script "${SCRIPT}")
  run_game(take --clock 1700000100 --main-scenario 2 --seconds 30
           --script "${TAKE_SCRIPT}")
  foreach(text order take)
    string(REGEX REPLACE "data folder: [^\n]*" "" ${text} "${${text}}")
  endforeach()
  set(${first} "${order}" PARENT_SCOPE)
  set(${second} "${take}" PARENT_SCOPE)
endfunction()

play_round(order take)
play_round(orderAgain takeAgain)
if(NOT order STREQUAL orderAgain OR NOT take STREQUAL takeAgain)
  message(FATAL_ERROR "the campfire's runs did not repeat themselves\n${order}\n${take}\n----\n"
                      "${orderAgain}\n${takeAgain}")
endif()

expect_in_order("${order}"
  "gold: 3"
  "POrB: 7 = 5 ZT 1 ZPID: 5"
  "SHOW INVENTORY Enable"
  "SEL 7"
  "DRAWING PRODUCT CREATE 2"
  "PopupEvent action: Request   popupID: 16"
  "PRODUCTION START = 1"
  "production row 1: building 7, recipe 2, start 1700000021, end 1700000051"
  "PRODUCTION START = 2"
  "FOUND 2 = 2"
  "production row 2: building 7, recipe 2, start 1700000051, end 1700000081"
  "DO SPEEDUP FOR ITEM 2"
  "PopupEvent action: Request   popupID: 17"
  "gold: 3 -> 2"
  "production row 1: building 7, recipe 2, start 1700000017, end 1700000027"
  "HeroEvent status: GetItem"
  "inventory row 7: item 4, count 2, placement 0"
  "production row 1: gone (recipe 2)"
  "WaypointEvent status: Leaved   waypointID: 9"
  "inventory: items 1=1 4=2 ")
count_of(starts "${order}" "PRODUCTION START = ")
count_of(speedUps "${order}" "DO SPEEDUP FOR ITEM ")
if(NOT starts EQUAL 2 OR NOT speedUps EQUAL 1)
  message(FATAL_ERROR "the first run queued ${starts} units and sped ${speedUps} up\n${order}")
endif()
expect_none("${order}" "production row 2: gone")

expect_in_order("${take}"
  "inventory row 7: item 4, count 2, placement 0"
  "gold: 2"
  "production row 2: building 7, recipe 2, start 1700000051, end 1700000081"
  "arrived: 'SampleScene'"
  "production indicator over building 7: shown"
  "POrB: 7 = 5 ZT 1 ZPID: 5"
  "REC DATA: 2 ==== 7 == 1"
  "HeroEvent status: GetItem"
  "production indicator over building 7: hidden"
  "inventory row 7: item 4, count 3, placement 0"
  "production row 2: gone (recipe 2)"
  "WaypointEvent status: Leaved   waypointID: 9"
  "inventory: items 1=1 4=3 ")
expect_none("${take}" "FOUND 2 = " "PRODUCTION START = " "DO SPEEDUP FOR ITEM ")
