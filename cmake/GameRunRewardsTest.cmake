# The daily rewards and the special offer in `game run`. A fresh folder's
# first day issues three rewards and opens no window; the next day opens the
# daily rewards window, which without a server hides its content and keeps
# the rows. Started twice in "Street", the second arrival shows the street's
# offer, and content/scripts/special_buy.input presses its buy button.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

run_game(first --clock 1700000000)
expect_none("${first}" "the daily rewards window switched on" "GetServerDate")
db_info(issued)
expect_in_order("${issued}" "DailyRewards: 3 rows")

run_game(next --clock 1700086400)
expect_in_order("${next}"
  "the daily rewards window switched on"
  "GetServerDate: ERROR"
  "DailyRewardWindow: no server date, content hidden"
  "arrived: 'SampleScene'")
db_info(kept)
expect_in_order("${kept}" "DailyRewards: 3 rows")
sqlite_value(ids "select group_concat(id || ':' || status, ' ') from DailyRewards")
if(SQLITE3 AND NOT ids STREQUAL "1:0 2:0 3:0")
  message(FATAL_ERROR "the rows after an opening without a server are '${ids}'\n${next}")
endif()

file(REMOVE_RECURSE "${DATA_DIR}")
run_game(street --clock 1700000000 --main-scenario 3)
expect_in_order("${street}" "active scene: Street" "opened 1 time so far")
expect_none("${street}" "SpecialWindow: offer")
run_game(offer --clock 1700000600 --main-scenario 3 --script "${SCRIPT}" --seconds 12)
expect_in_order("${offer}"
  "Special offer 1 for 'Street' at opening 2"
  "SpecialWindow: offer 1: Equipment/pistol, Equipment/helmet, Equipment/small_bag; 4.99 Currency -> 1.99 Currency, 23h 50m left"
  "SpecialWindow: offer 1 bought, window off"
  "EVENT: SpecialOfferEvent")
count_of(bought "${offer}" "EVENT: SpecialOfferEvent")
if(NOT bought EQUAL 1)
  message(FATAL_ERROR "the offer was bought ${bought} times\n${offer}")
endif()
