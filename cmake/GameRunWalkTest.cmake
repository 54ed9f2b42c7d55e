# `game run` of 20 s with the recorded straight walk, on a fresh data folder:
# the player's body starts the game about a second after "SampleScene" comes,
# which wakes the chest, whose stored state the metrics file then holds; the
# boots wear once the walk has passed 30 units; nothing goes wrong on the way.
# A second run on the same folder reads the chest's row back and leaves it.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
file(REMOVE_RECURSE "${DATA_DIR}")

function(run_walk result)
  execute_process(COMMAND "${GAME}" run --data-dir "${DATA_DIR}" --seed 7 --seconds 20
                          --script "${SCRIPT}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "game run with the walk exited with ${rc}\n${out}\n${err}")
  endif()
  foreach(bad "] error: " "errors were caught")
    string(FIND "${out}${err}" "${bad}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "game run with the walk printed '${bad}'\n${out}\n${err}")
    endif()
  endforeach()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

# hundredths(<output variable> <text> <line regex>): the time stamp of the
# first line matching, in hundredths of a second.
function(hundredths result text line)
  if(NOT text MATCHES "\\[ *([0-9]+)\\.([0-9][0-9])s\\] ${line}")
    message(FATAL_ERROR "game run printed no line '${line}'\n${text}")
  endif()
  math(EXPR value "${CMAKE_MATCH_1} * 100 + ${CMAKE_MATCH_2}")
  set(${result} ${value} PARENT_SCOPE)
endfunction()

function(chest_rows result)
  execute_process(COMMAND "${GAME}" db info "${DATA_DIR}/metrics.db"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "ChestsOpenTime: ([0-9]+) rows")
    message(FATAL_ERROR "game db info gave no chest rows (${rc})\n${out}\n${err}")
  endif()
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The chest's stored row, read with the sqlite3 shell when the machine has one.
find_program(SQLITE3 sqlite3)
function(chest_row result)
  set(${result} "" PARENT_SCOPE)
  if(SQLITE3)
    execute_process(COMMAND "${SQLITE3}" "${DATA_DIR}/metrics.db"
      "select id, open_time, item_id from ChestsOpenTime"
      OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE TIMEOUT 60)
    set(${result} "${out}" PARENT_SCOPE)
  endif()
endfunction()

run_walk(first)
hundredths(loaded "${first}" "scene loaded: SampleScene")
hundredths(ready "${first}" "EVENT: HeroEvent status: Ready")
math(EXPR after "${ready} - ${loaded}")
if(after LESS 95 OR after GREATER 110)
  message(FATAL_ERROR "HeroEvent Ready came ${after}/100 s after SampleScene, not about 1 s\n${first}")
endif()
hundredths(worn "${first}" "itemWear type: 4 VALUE")
if(NOT worn GREATER ready)
  message(FATAL_ERROR "the boots wore before the game started\n${first}")
endif()
string(REGEX MATCHALL "itemWear type: 4 VALUE" wears "${first}")
list(LENGTH wears count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the boots wore ${count} times on a walk of about 40 units\n${first}")
endif()
chest_rows(rows)
if(NOT rows EQUAL 1)
  message(FATAL_ERROR "the chest left ${rows} rows, not one")
endif()
chest_row(stored)

run_walk(second)
chest_rows(rows)
chest_row(kept)
if(NOT rows EQUAL 1 OR NOT stored STREQUAL kept)
  message(FATAL_ERROR "the second run changed the chest's row from '${stored}' to '${kept}' (${rows} rows)")
endif()
