# The backpack played by touch on a fresh data folder, then read back:
# content/scripts/inventory.input taps the HUD's throw button, which opens
# the inventory window over a new game's kit, drags the body armour onto
# its slot, wears the gas mask by a double tap, drags the rifle out of
# weapon slot 9 into the backpack and closes the window (the taps on the
# armour afterwards find no window and take nothing off). Each of the
# three moves is one row line, written at once; a second run on the same
# folder, without input, ends with the same closing "inventory:" line.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

# The closing line, read as one string (its semicolons would split a list).
set(closing "inventory: items 1=1 4=1 5=1 6=1 7=1 11=1 12=1 13=1 14=1 15=1 92=1; rows by placement 0=9 2=1 3=1; money 100; gold 3")

run_game(played --seconds 13 --script "${SCRIPT}")
expect_in_order("${played}"
  "inventory row 1: item 14, count 1, placement 9"
  "inventory row 3: item 11, count 1, placement 0"
  "inventory row 4: item 12, count 1, placement 0"
  "SHOW INVENTORY Enable"
  "SET PLACEMENT :2 FOR Body armour"
  "inventory row 3: item 11, count 1, placement 2"
  "DoubleClick"
  "inventory row 4: item 12, count 1, placement 3"
  "inventory row 1: item 14, count 1, placement 0")
expect_line("${played}" "inventory: items " "${closing}")
string(FIND "${played}" "SHOW INVENTORY Enable" opened)
string(SUBSTRING "${played}" ${opened} -1 inWindow)
count_of(moves "${inWindow}" "inventory row [0-9]+: ")
count_of(openings "${played}" "SHOW INVENTORY Enable")
if(NOT moves EQUAL 3 OR NOT openings EQUAL 1)
  message(FATAL_ERROR "the window opened ${openings} times and changed ${moves} rows, not once "
                      "and 3\n${played}")
endif()
expect_none("${played}" "money: 100 -> " "gold: 3 -> ")

run_game(again --seconds 6)
expect_line("${again}" "inventory: items " "${closing}")
