# `game run --seconds 60` with the recorded walk round the wall of
# "SampleScene", on a fresh data folder: nothing goes wrong on the way, and
# the run's last lines have the zombie attacking, within its reach (1.5 and
# its offset of 0.2) of the player.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(out --seconds 60 --script "${SCRIPT}")
if(NOT out MATCHES "character Zombie: attackEnemy, hp [0-9.]+, ([0-9]+\\.[0-9]+) from the player")
  message(FATAL_ERROR "the zombie did not end the run attacking the player\n${out}")
endif()
if(CMAKE_MATCH_1 GREATER 1.7)
  message(FATAL_ERROR "the zombie ended the run ${CMAKE_MATCH_1} from the player, out of its reach")
endif()
