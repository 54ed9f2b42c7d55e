# The bridge restore window over two runs on one fresh data folder.
# content/scripts/base_bridge.input walks a new game's player to the broken
# bridge of "SampleScene" and searches beside it: the window opens at 0 of 2
# planks and 0 of 1 nail, restore locked; the kit's plank and nail go in, the
# locked restore button does nothing, and the bridge stays broken with its
# row holding 1 and 1. The second run, with the story set back to its start
# (which the script's walk and popup taps expect; the kit stays used), reads
# the row back: the window opens at 1 of 2.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<bridge script>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

run_game(first --clock 1700000000 --seconds 40 --script "${SCRIPT}")
expect_in_order("${first}"
  "button: Search"
  "bridge: asked Bridge"
  "bridge window: 0 ИЗ 2, 0 ИЗ 1, restore locked"
  "bridge: put in 6 1"
  "bridge window: 1 ИЗ 2, 0 ИЗ 1, restore locked"
  "bridge: put in 7 1"
  "bridge window: 1 ИЗ 2, 1 ИЗ 1, restore locked"
  "bridge window: 1 ИЗ 2, 1 ИЗ 1, restore locked")
expect_none("${first}" "bridge: restored")

if(NOT first MATCHES "BRIDGE ROW ADDED, ([A-Za-z0-9]+), ")
  message(FATAL_ERROR "the bridge added no row\n${first}")
endif()
set(key ${CMAKE_MATCH_1})
db_info(tables)
if(NOT tables MATCHES "GenericChestsOpenTime: ([0-9]+) rows" OR CMAKE_MATCH_1 LESS 1)
  message(FATAL_ERROR "game db info lists no GenericChestsOpenTime row\n${tables}")
endif()
sqlite_value(row "select open_time, item_id from GenericChestsOpenTime where chest_id = '${key}'")
if(SQLITE3 AND NOT row STREQUAL "1|1")
  message(FATAL_ERROR "the bridge's row ${key} holds '${row}', not 1 and 1")
endif()

run_game(second --clock 1700000000 --seconds 40 --main-scenario 0 --script "${SCRIPT}")
expect_in_order("${second}" "bridge: asked Bridge" "bridge window: 1 ИЗ 2, 1 ИЗ 1, restore locked")
expect_none("${second}" "bridge window: 0 ИЗ" "bridge: restored")
