# `game run` of 20 s with the recorded straight walk, on a fresh data folder:
# the player's body starts the game about a second after "SampleScene" comes,
# which wakes the chest, whose stored state the metrics file then holds; the
# boots wear once the walk has passed 30 units; nothing goes wrong on the way.
# A second run on the same folder reads the chest's row back and leaves it.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

function(run_walk result)
  run_game(out --seconds 20 --script "${SCRIPT}")
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

function(chest_rows result)
  db_info(out)
  if(NOT out MATCHES "ChestsOpenTime: ([0-9]+) rows")
    message(FATAL_ERROR "game db info gave no chest rows\n${out}")
  endif()
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

run_walk(first)
seconds_of(loaded "${first}" "scene loaded: SampleScene")
seconds_of(ready "${first}" "EVENT: HeroEvent status: Ready")
math(EXPR after "${ready} - ${loaded}")
if(after LESS 95 OR after GREATER 110)
  message(FATAL_ERROR "HeroEvent Ready came ${after}/100 s after SampleScene, not about 1 s\n${first}")
endif()
seconds_of(worn "${first}" "itemWear type: 4 VALUE")
if(NOT worn GREATER ready)
  message(FATAL_ERROR "the boots wore before the game started\n${first}")
endif()
count_of(count "${first}" "itemWear type: 4 VALUE")
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the boots wore ${count} times on a walk of about 40 units\n${first}")
endif()
chest_rows(rows)
if(NOT rows EQUAL 1)
  message(FATAL_ERROR "the chest left ${rows} rows, not one")
endif()
sqlite_value(stored "select id, open_time, item_id from ChestsOpenTime")

run_walk(second)
chest_rows(rows)
sqlite_value(kept "select id, open_time, item_id from ChestsOpenTime")
if(NOT rows EQUAL 1 OR NOT stored STREQUAL kept)
  message(FATAL_ERROR "the second run changed the chest's row from '${stored}' to '${kept}' (${rows} rows)")
endif()
