# `game run --seconds 14` with content/scripts/research.input on a fresh data
# folder: the HUD's upgrade button opens the research window, the pistol is
# bought for 50 (money 100 -> 50, its research row stored), and the equip
# that follows is refused with its log line, since a new game's kit fills
# the backpack past its eight cells and the worn weapon has nowhere to go.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(out --seconds 14 --script "${SCRIPT}")
expect_in_order("${out}" "POPUP closed" "POPUP closed"
                "EVENT: HeroEvent status: GetMoney   victimID: 0   invokerName:    value: -50"
                "money: 100 -> 50"
                "RESEARCH: no room in the backpack for what is worn in placement 9; nothing equipped")
count_of(paid "${out}" "money: [0-9]+ -> ")
if(NOT paid EQUAL 1)
  message(FATAL_ERROR "the research window changed the money ${paid} times, not once\n${out}")
endif()
db_info(info)
if(NOT info MATCHES "EquipmentUnlock: 1 rows")
  message(FATAL_ERROR "the bought pistol left no research row\n${info}")
endif()
