# `game run` on a fresh data folder reaches the first scene and exits 0; a second
# run on the same folder reuses the metrics file and counts a second opening; a
# run of a set game time stays in the first scene until then; every run ends
# with the quit notices; a folder without the packaged data is refused.
# Called by ctest with -DGAME=<game executable> -DDATA_DIR=<scratch folder>.
file(REMOVE_RECURSE "${DATA_DIR}")

# run_game(<expected exit code> <output variable> <argument>...)
function(run_game code result)
  execute_process(COMMAND "${GAME}" run --data-dir "${DATA_DIR}" --seed 7 ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "game run ${ARGN} exited with ${rc}, not ${code}\n${out}\n${err}")
  endif()
  set(${result} "${out}${err}" PARENT_SCOPE)
endfunction()

# expect_in(<text> <line>...): every line is in the text, in this order.
function(expect_in text)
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

run_game(0 first)
expect_in("${first}" "all created now" "scene unloaded: LoadingScene"
  "arrived: 'SampleScene'" "opened 1 time so far" "] quit")
run_game(0 second)
expect_in("${second}" "opened 2 times so far" "] quit")

run_game(0 timed --seconds 6)
expect_in("${timed}" "opened 3 times so far" " 6.00s] quit")
string(FIND "${timed}" "scene unloaded: SampleScene" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "the timed run left the first scene\n${timed}")
endif()

run_game(2 unpacked --bundled-data "${DATA_DIR}/no-packaged-data")
expect_in("${unpacked}" "the packaged database ${DATA_DIR}/no-packaged-data/dictionary.db is missing")
