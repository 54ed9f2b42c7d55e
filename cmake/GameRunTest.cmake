# `game run` on a fresh data folder reaches the first scene and exits 0; a second
# run on the same folder reuses the metrics file and counts a second opening.
# Called by ctest with -DGAME=<game executable> -DDATA_DIR=<scratch folder>.
file(REMOVE_RECURSE "${DATA_DIR}")

function(run_game expected)
  execute_process(COMMAND "${GAME}" run --data-dir "${DATA_DIR}" --seed 7
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "game run exited with ${rc}\n${out}\n${err}")
  endif()
  foreach(line IN LISTS ARGN expected)
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "game run printed no '${line}'\n${out}")
    endif()
  endforeach()
endfunction()

run_game("opened 1 time so far" "scene unloaded: LoadingScene" "all created now")
run_game("opened 2 times so far")
