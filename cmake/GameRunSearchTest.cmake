# The search of the planks and the way back from the street, each on a fresh
# data folder and played twice: content/scripts/base_search.input walks to the
# planks of "SampleScene", where the action button turns to search, and
# presses it: a three-second search of the plank, then the small loot window
# (the kit holds a plank), and the player still kneeling while it waits.
# content/scripts/street_exit.input (`--main-scenario 3`) walks into
# "ExitToBase": "SampleScene" comes and the player is placed at "BaseReturn",
# the start zone of the base from main scenario 3 on. Each run
# repeats byte for byte but for its data-folder line.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<search script>
# -DEXIT_SCRIPT=<exit script> -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)

# run_twice(<output variable> <argument>...): two runs on fresh folders that
# print the same but for the data-folder line; the output of the first.
function(run_twice result)
  file(REMOVE_RECURSE "${DATA_DIR}")
  run_game(first ${ARGN})
  file(REMOVE_RECURSE "${DATA_DIR}")
  run_game(second ${ARGN})
  foreach(text first second)
    string(REGEX REPLACE "data folder: [^\n]*" "" ${text} "${${text}}")
  endforeach()
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "game run ${ARGN} did not repeat itself\n${first}\n----\n${second}")
  endif()
  set(${result} "${first}" PARENT_SCOPE)
endfunction()

run_twice(search --seconds 30 --script "${SCRIPT}")
expect_in_order("${search}"
  "auras: Waypoint7 Waypoint2"
  "button: Search"
  "BUTTON DOWN"
  "search: start plank(Clone) loot 6×1 time 3 generic false"
  "search: window plank(Clone)"
  "FREE SLOTS :1 <> 1"
  "small loot window: 1 loot cells")
seconds_of(started "${search}" "search: start")
seconds_of(window "${search}" "search: window")
math(EXPR took "${window} - ${started}")
if(took LESS 300 OR took GREATER 310)
  message(FATAL_ERROR "the search took ${took} hundredths of a second, not 3 s\n${search}")
endif()
expect_none("${search}" "search: end" "search: cancel")

run_twice(back --main-scenario 3 --seconds 40 --script "${EXIT_SCRIPT}")
expect_in_order("${back}"
  "GameManager: player placed at StreetStart"
  "arrived: 'Street'"
  "exit: Street -> SampleScene"
  "active scene: SampleScene"
  "GameManager: player placed at BaseReturn"
  "arrived: 'SampleScene'"
  "player body: now at (-12.00, 0.00, -23.00), isActive true")
