# The shop played by touch on a fresh data folder, then read back:
# content/scripts/shop.input walks a new game into the shop's zone, which
# opens the shop window with the canned food chosen; three worn items free a
# backpack cell, two cans are bought at 3 x 3 each (money 100 -> 91 -> 82),
# joining the kit's can in one row, one is eaten by a double tap and the
# row's other two are sold at 3 each (82 -> 88), which removes the row. A
# second run on the same folder, without input, ends with the same closing
# "inventory:" line.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

# The closing line, read as one string (its semicolons would split a list).
set(closing "inventory: items 1=1 5=1 6=1 7=1 11=1 12=1 13=1 14=1 15=1 92=1; rows by placement 0=6 2=1 3=1 4=1 9=1; money 88; gold 3")

run_game(played --seconds 32 --script "${SCRIPT}")
expect_in_order("${played}"
  "inventory row 7: item 4, count 1, placement 0"
  "money: 100"
  "ZoneEvent status: Reached   zonePointType: 1   zonePointID: 4"
  "shop window asked: shop 6 type 6"
  "SHOW INVENTORY Enable"
  "inventory row 3: item 11, count 1, placement 2"
  "inventory row 4: item 12, count 1, placement 3"
  "inventory row 5: item 13, count 1, placement 4"
  "BUY 4"
  "inventory row 7: item 4, count 2, placement 0"
  "money: 100 -> 91"
  "BUY 4"
  "inventory row 7: item 4, count 3, placement 0"
  "money: 91 -> 82"
  "DoubleClick"
  "inventory row 7: item 4, count 2, placement 0"
  "HeroEvent status: GetMoney   victimID: 0   invokerName:    value: 6 "
  "inventory row 7: gone (item 4)"
  "money: 82 -> 88")
count_of(balances "${played}" "money: [0-9]+ -> ")
count_of(rows "${played}" "inventory row 7: ")
if(NOT balances EQUAL 3 OR NOT rows EQUAL 5)
  message(FATAL_ERROR "the shop changed the money ${balances} times and the cans' row ${rows} "
                      "times, not 3 and 5\n${played}")
endif()
expect_line("${played}" "inventory: items " "${closing}")

run_game(again --seconds 6)
expect_line("${again}" "inventory: items " "${closing}")
