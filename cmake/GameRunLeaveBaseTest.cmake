# The Raid gate shut for a tired or a hungry player, each played twice on a
# fresh data folder: a short first run makes the folder, the player's stored
# energy (or food) is set to 0, and the recorded walk goes into the gate. The
# leave-base warning comes; content/scripts/base_tired.input taps its bed
# button, which sends the player to the base's bed ("Waypoint10"), where the
# sleep window opens; content/scripts/base_hungry.input taps its campfire
# button, and the campfire's shop is asked for 0.2 s later. Each run repeats
# byte for byte but for its data-folder line.
# Called by ctest with -DGAME=<game executable> -DTIRED_SCRIPT=<script>
# -DHUNGRY_SCRIPT=<script> -DSQLITE3=<sqlite3 tool> -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)

# refused_run(<output variable> <variable set to 0> <script>): the run on a
# new game whose stored variable is 0.
function(refused_run result variable script)
  file(REMOVE_RECURSE "${DATA_DIR}")
  run_game(fresh --clock 1700000000 --seconds 3)
  store_variable(${variable} 0)
  run_game(out --clock 1700000000 --seconds 30 --script "${script}")
  string(REGEX REPLACE "data folder: [^\n]*" "" out "${out}")
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

# refused_twice(<output variable> <variable> <script>): two such runs that
# print the same; the output of the first.
function(refused_twice result variable script)
  refused_run(first ${variable} "${script}")
  refused_run(second ${variable} "${script}")
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${script} did not repeat itself\n${first}\n----\n${second}")
  endif()
  set(${result} "${first}" PARENT_SCOPE)
endfunction()

refused_twice(tired energy "${TIRED_SCRIPT}")
expect_in_order("${tired}"
  "notEnoughEnergyForRaid"
  "warning: too tired"
  "status: gotoBed"
  "waypointID: 10"
  "SLEEP: energy 0, 13 cells missing")
expect_none("${tired}" "warning: too hungry" "shop window asked" "RAID STARTED")
expect_in_order("${tired}" "player body: now at (16.00, 0.00, 16.00)")

refused_twice(hungry food "${HUNGRY_SCRIPT}")
expect_in_order("${hungry}"
  "notEnoughFoodForRaid"
  "warning: too hungry"
  "warning: to the campfire"
  "shop window asked: shop 1 type 1")
expect_none("${hungry}" "warning: too tired" "status: gotoBed" "RAID STARTED")
seconds_of(tap "${hungry}" "warning: to the campfire")
seconds_of(shop "${hungry}" "shop window asked")
math(EXPR after "${shop} - ${tap}")
if(after LESS 20 OR after GREATER 24)
  message(FATAL_ERROR "the shop was asked ${after}/100 s after the tap, not 0.2 s\n${hungry}")
endif()
