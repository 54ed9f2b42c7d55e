# `game run --seconds 60` with the recorded walk round the wall of
# "SampleScene", on a fresh data folder: nothing goes wrong on the way, and
# the run's last lines have the zombie attacking, within its reach (1.5 and
# its offset of 0.2) of the player.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(COMMAND "${GAME}" run --data-dir "${DATA_DIR}" --seed 7 --seconds 60
                        --script "${SCRIPT}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "game run with the walk round the wall exited with ${rc}\n${out}\n${err}")
endif()
foreach(bad "] error: " "errors were caught")
  string(FIND "${out}${err}" "${bad}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "game run with the walk round the wall printed '${bad}'\n${out}\n${err}")
  endif()
endforeach()
if(NOT out MATCHES "character Zombie: attackEnemy, hp [0-9.]+, ([0-9]+\\.[0-9]+) from the player")
  message(FATAL_ERROR "the zombie did not end the run attacking the player\n${out}")
endif()
if(CMAKE_MATCH_1 GREATER 1.7)
  message(FATAL_ERROR "the zombie ended the run ${CMAKE_MATCH_1} from the player, out of its reach")
endif()
