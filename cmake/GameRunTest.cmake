# `game run` on a fresh data folder reaches the first scene and exits 0; a second
# run on the same folder reuses the metrics file and counts a second opening; a
# run of a set game time stays in the first scene until then; every run ends
# with the quit notices; a folder without the packaged data is refused. The
# player's state starts on the first run (the starting kit handed out once,
# its first save and stats request) and is kept on the next. The base's
# bridge makes its progress row on the first run and is restored from it on
# the next.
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

# db_info(<output variable>): what `game db info` prints of the metrics file.
function(db_info result)
  execute_process(COMMAND "${GAME}" db info "${DATA_DIR}/metrics.db"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "game db info exited with ${rc}\n${out}\n${err}")
  endif()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

# game_start_time(<output variable>): the stored start of the game, read with
# the sqlite3 shell when the machine has one (empty otherwise).
find_program(SQLITE3 sqlite3)
function(game_start_time result)
  set(${result} "" PARENT_SCOPE)
  if(SQLITE3)
    execute_process(COMMAND "${SQLITE3}" "${DATA_DIR}/metrics.db"
      "select number from Variables where name = 'game_start_time'"
      OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE TIMEOUT 60)
    set(${result} "${out}" PARENT_SCOPE)
  endif()
endfunction()

run_game(0 first)
expect_in("${first}" "all created now" "AMMO VALUES: 299 : 3000 : 3000"
  "EVENT: DressingEvent" "EVENT: UpdateStatusEvent type: Profile" "STATS SENT: NoConnection"
  "scene unloaded: LoadingScene" "arrived: 'SampleScene'" "opened 1 time so far"
  "PlayerData: final save" "] quit")
expect_in("${first}" "BRIDGE ROW ADDED, SampleScene452, 1")
db_info(kit)
expect_in("${kit}" "Inventory: 11 rows" "GenericChestsOpenTime: 1 rows")
game_start_time(started)

run_game(0 second)
expect_in("${second}" "BRIDGE RESTORED FROM ITS ROW, SampleScene452, 0, 0" "opened 2 times so far"
  "] quit")
db_info(kept)
expect_in("${kept}" "Inventory: 11 rows" "GenericChestsOpenTime: 1 rows")
game_start_time(restarted)
if(NOT started STREQUAL restarted)
  message(FATAL_ERROR "the second run changed game_start_time from '${started}' to '${restarted}'")
endif()

run_game(0 timed --seconds 6)
expect_in("${timed}" "opened 3 times so far" " 6.00s] quit")
string(FIND "${timed}" "scene unloaded: SampleScene" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "the timed run left the first scene\n${timed}")
endif()

run_game(0 saved --seconds 70)
expect_in("${saved}" " 60.0" "CHECK GIVE ENERGY" " 70.00s" "PlayerData: final save" " quit")

run_game(2 unpacked --bundled-data "${DATA_DIR}/no-packaged-data")
expect_in("${unpacked}" "the packaged database ${DATA_DIR}/no-packaged-data/dictionary.db is missing")
