# Shared steps of the `game run` checks; GAME and DATA_DIR come from ctest's -D.

# Lines no run may print; a check may add its own (e.g. "] warning: ").
set(GAME_RUN_FORBIDDEN "] error: " "errors were caught")

# run_game_exiting(<exit code> <output variable> <argument>...): one run on
# DATA_DIR with seed 7 that must end with this exit code; the output is
# stdout and stderr.
function(run_game_exiting code result)
  execute_process(COMMAND "${GAME}" run --data-dir "${DATA_DIR}" --seed 7 ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "game run ${ARGN} exited with ${rc}, not ${code}\n${out}\n${err}")
  endif()
  set(${result} "${out}${err}" PARENT_SCOPE)
endfunction()

# run_game(<output variable> <argument>...): a run that exits 0 and prints
# none of GAME_RUN_FORBIDDEN.
function(run_game result)
  run_game_exiting(0 text ${ARGN})
  foreach(bad IN LISTS GAME_RUN_FORBIDDEN)
    string(FIND "${text}" "${bad}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "game run ${ARGN} printed '${bad}'\n${text}")
    endif()
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# expect_repeated(<text> <argument>...): a run on a fresh DATA_DIR prints the
# text again, byte for byte; otherwise both are written there to compare.
function(expect_repeated first)
  file(REMOVE_RECURSE "${DATA_DIR}")
  run_game(again ${ARGN})
  if(NOT first STREQUAL again)
    file(WRITE "${DATA_DIR}/first.txt" "${first}")
    file(WRITE "${DATA_DIR}/again.txt" "${again}")
    message(FATAL_ERROR "the second run printed other lines: compare ${DATA_DIR}/first.txt and again.txt")
  endif()
endfunction()

# expect_in_order(<text> <line>...): every line is in the text, each after the
# one before it.
function(expect_in_order text)
  set(from 0)
  foreach(line IN LISTS ARGN)
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "game run printed no '${line}' after the lines before it\n${text}")
    endif()
    math(EXPR from "${from} + ${at}")
  endforeach()
endfunction()

# expect_none(<text> <line>...): no line is in the text.
function(expect_none text)
  foreach(line IN LISTS ARGN)
    string(FIND "${text}" "${line}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "game run printed '${line}'\n${text}")
    endif()
  endforeach()
endfunction()

# expect_line(<text> <prefix> <line>): the first line of the text that starts
# with the prefix is exactly this line. For lines with semicolons (the
# closing "inventory:" line), which a list of lines would split.
function(expect_line text prefix line)
  string(FIND "${text}" "${prefix}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "game run printed no '${prefix}' line\n${text}")
  endif()
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "\n" end)
  string(SUBSTRING "${rest}" 0 ${end} found)
  if(NOT found STREQUAL line)
    message(FATAL_ERROR "game run printed '${found}', not '${line}'\n${text}")
  endif()
endfunction()

# count_of(<result> <text> <regex>): how many times the pattern matches.
function(count_of result text pattern)
  string(REGEX MATCHALL "${pattern}" found "${text}")
  list(LENGTH found n)
  set(${result} ${n} PARENT_SCOPE)
endfunction()

# db_info(<output variable>): what `game db info` prints of the metrics file.
function(db_info result)
  execute_process(COMMAND "${GAME}" db info "${DATA_DIR}/metrics.db"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "game db info exited with ${rc}\n${out}\n${err}")
  endif()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

# seconds_of(<output variable> <text> <line regex>): the time stamp of the
# first line matching, in hundredths of a second (whole numbers for math()).
function(seconds_of result text line)
  if(NOT text MATCHES "\\[ *([0-9]+)\\.([0-9][0-9])s\\] ${line}")
    message(FATAL_ERROR "game run printed no line matching '${line}'\n${text}")
  endif()
  math(EXPR value "${CMAKE_MATCH_1} * 100 + ${CMAKE_MATCH_2}")
  set(${result} ${value} PARENT_SCOPE)
endfunction()

# sqlite_value(<output variable> <query>): one query on the metrics file with
# the sqlite3 shell when the machine has one (empty otherwise).
find_program(SQLITE3 sqlite3)
function(sqlite_value result query)
  set(${result} "" PARENT_SCOPE)
  if(SQLITE3)
    execute_process(COMMAND "${SQLITE3}" "${DATA_DIR}/metrics.db" "${query}"
      OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE TIMEOUT 60)
    set(${result} "${out}" PARENT_SCOPE)
  endif()
endfunction()

# store_variable(<name> <number>): writes the number of a metrics variable on
# DATA_DIR with the sqlite3 shell (SQLITE3), as a saved game would hold it.
function(store_variable name number)
  execute_process(COMMAND "${SQLITE3}" "${DATA_DIR}/metrics.db"
                          "UPDATE Variables SET number = ${number} WHERE name = '${name}'"
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the stored ${name} could not be set: ${err}")
  endif()
endfunction()
