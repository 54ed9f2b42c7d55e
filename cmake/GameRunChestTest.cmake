# The base's supply box over three runs on one fresh data folder, on the
# device clock from 1700000000. content/scripts/base_chest.input walks the
# player to "SupplyBox" and searches it: its 5 s, the small loot window with
# the prize, the tap that takes it, and the EndSearch that reloads the box for
# two minutes, tagged "Chest". The player ends with one more of the prize.
# A run 60 s after the first one ended finds the box still reloading, its
# countdown below a minute; one 200 s after finds it searchable again.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

set(start 1700000000)
set(length 25)
run_game(search --clock ${start} --seconds ${length} --script "${SCRIPT}")
expect_in_order("${search}"
  "(first run)"
  "chest SupplyBox: tagged DeadEnemyWithLoot, searchable"
  "button: Search"
  "BUTTON DOWN"
  "search: start SupplyBox loot "
  "search: window SupplyBox"
  "FREE SLOTS :1 <> 1"
  "small loot window: 1 loot cells"
  "pickIndex: 0"
  "EVENT: HeroEvent status: GetItem"
  "EVENT: SearchCorpseEvent status: EndSearch   gameObject: SupplyBox   lootItems: List(0)"
  "search: end SupplyBox"
  "chest SupplyBox: tagged Chest, 119 s to go (01:59)")
if(NOT search MATCHES "search: start SupplyBox loot ([45])×1 time 5 generic true")
  message(FATAL_ERROR "the supply box offered neither canned food nor a bandage\n${search}")
endif()
set(prize ${CMAKE_MATCH_1})
# The kit holds one of each prize: the tap stacks the prize on its row.
if(NOT search MATCHES "inventory row [0-9]+: item ${prize}, count 2, placement 0\n")
  message(FATAL_ERROR "the prize ${prize} was not added to the player's row\n${search}")
endif()
if(NOT search MATCHES "inventory: items [^\n;]* ${prize}=2[ ;]")
  message(FATAL_ERROR "the closing inventory line does not hold two of ${prize}\n${search}")
endif()
count_of(ends "${search}" "status: EndSearch")
if(NOT ends EQUAL 1)
  message(FATAL_ERROR "${ends} ends of the search, not one\n${search}")
endif()
expect_none("${search}" "DROP ITEM: " "search: cancel")

# The story has moved on to the street meanwhile: the later runs open the base.
math(EXPR later "${start} + ${length} + 60")
run_game(reloading --clock ${later} --seconds 5 --first-scene SampleScene)
if(NOT reloading MATCHES "chest SupplyBox: tagged Chest, ([0-9]+) s to go \\(([0-9:]+)\\)")
  message(FATAL_ERROR "60 s on, the supply box is not reloading\n${reloading}")
endif()
if(CMAKE_MATCH_1 LESS 1 OR NOT CMAKE_MATCH_1 LESS 60 OR NOT CMAKE_MATCH_2 STREQUAL CMAKE_MATCH_1)
  message(FATAL_ERROR "60 s on, the countdown shows '${CMAKE_MATCH_2}' (${CMAKE_MATCH_1} s), "
                      "not below a minute\n${reloading}")
endif()

math(EXPR ready "${start} + ${length} + 200")
run_game(searchable --clock ${ready} --seconds 5 --first-scene SampleScene)
expect_in_order("${searchable}" "chest SupplyBox: tagged DeadEnemyWithLoot, searchable")
expect_none("${searchable}" "chest SupplyBox: tagged Chest")
