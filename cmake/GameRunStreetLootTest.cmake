# The street's crate, on a fresh data folder: a short first run in the base
# makes the folder (so that the crate's run is the street's first opening,
# which shows no special offer over the loot window), and the crate's task (target 4) is stored open
# with the sqlite3 tool, as the story would have opened it. Then
# content/scripts/street_loot.input walks the player into "Waypoint6", whose
# level event opens the crate to search, and searches it: the search's 15 s,
# the small loot window with the nails, the tap that takes them, and the
# EndSearch with nothing left, after which the emptied crate stays tagged
# "DeadEnemy". The player ends with one nail more than at the start.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DSQLITE3=<sqlite3 tool> -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

# nails_of(<output variable> <text>): the player's nails (item 7) on the closing inventory line.
function(nails_of result text)
  if(NOT text MATCHES "inventory: items [^\n;]* 7=([0-9]+)")
    message(FATAL_ERROR "the closing inventory line holds no nails\n${text}")
  endif()
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

run_game(fresh --main-scenario 0 --seconds 3)
nails_of(before "${fresh}")
execute_process(COMMAND "${SQLITE3}" "${DATA_DIR}/metrics.db"
                        "INSERT INTO Targets (target_dict_id, completed, enemies_id, enemies_number, enemies_total, item_id, item_number, sender, got_prize) VALUES (4, 0, '', '', 0, 0, 0, 'trader', 0)"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the crate's task could not be stored: ${err}")
endif()

run_game(crate --main-scenario 3 --seconds 30 --script "${SCRIPT}")
expect_in_order("${crate}"
  "arrived: 'Street'"
  "EVENT: WaypointEvent status: Reached   waypointID: 6"
  "button: Search"
  "BUTTON DOWN"
  "search: start Crate loot 7×1 time 15 generic false"
  "EVENT: SearchCorpseEvent status: StartSearch   gameObject: Crate"
  "EVENT: SearchCorpseEvent status: ShowWindow   gameObject: Crate   lootItems: List(1)"
  "FREE SLOTS :1 <> 1"
  "small loot window: 1 loot cells"
  "pickIndex: 0"
  "EVENT: HeroEvent status: GetItem   victimID: 0   invokerName:    value: 7"
  "EVENT: SearchCorpseEvent status: EndSearch   gameObject: Crate   lootItems: List(0)"
  "search: end Crate"
  "loot: Crate emptied, tagged DeadEnemy"
  "button: Attack")
seconds_of(started "${crate}" "search: start")
seconds_of(window "${crate}" "search: window")
math(EXPR took "${window} - ${started}")
if(took LESS 1500 OR took GREATER 1510)
  message(FATAL_ERROR "the crate's search took ${took} hundredths of a second, not 15 s\n${crate}")
endif()
# One window and one end: the panel never opened, the crate was searched once.
count_of(ends "${crate}" "status: EndSearch")
count_of(starts "${crate}" "search: start ")
if(NOT ends EQUAL 1 OR NOT starts EQUAL 1)
  message(FATAL_ERROR "${starts} searches and ${ends} ends, not one of each\n${crate}")
endif()
expect_none("${crate}" "DROP ITEM: " "search: cancel")
nails_of(after "${crate}")
math(EXPR expected "${before} + 1")
if(NOT after EQUAL expected)
  message(FATAL_ERROR "the player holds ${after} nails, not ${before} + 1\n${crate}")
endif()
