# `game run` of 27 s on the device clock with the recorded raid there and
# back, on a fresh data folder: the player's body leaves the base through its
# Raid gate, which starts a raid, and comes back in through its Base gate,
# which ends it with its figures; the results window shows them with the
# stars they earn and the prizes credited, and the tap on the prizes, once
# they are out, closes it; nothing goes wrong on the way.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(out --seconds 27 --clock 1700000000 --script "${SCRIPT}")
string(FIND "${out}" "RAID STARTED, " started)
string(REGEX MATCH "RAID ENDED, money [0-9]+, exp [0-9]+, wasted hp [0-9]+, killed [0-9]+, time [0-9]+ s"
       ended "${out}")
string(FIND "${out}" "RAID ENDED, " endedAt)
if(started EQUAL -1 OR NOT ended OR endedAt LESS started)
  message(FATAL_ERROR "the walk out and back showed no raid started, then ended with its figures\n${out}")
endif()
count_of(count "${out}" "RAID STARTED, ")
if(NOT count EQUAL 1)
  message(FATAL_ERROR "one walk out started ${count} raids\n${out}")
endif()
# Nothing earned in 3 s: no star, nothing credited, and the prizes come out at once.
expect_in_order("${out}" "RAID ENDED, money 0, exp 0, wasted hp 0, killed 0, time 3 s"
                "RAID RESULTS: kills 0, wasted hp 0, time 3 s, stars 0; credited xp 0, money 0"
                "RAID RESULTS: the prizes are out" "EVENT: UpdateStatusEvent type: RaidEndedClose")
count_of(closed "${out}" "type: RaidEndedClose")
if(NOT closed EQUAL 1)
  message(FATAL_ERROR "the results window closed ${closed} times, not once\n${out}")
endif()
