# The trader's first task played by touch: content/scripts/trader_tasks.input
# on a fresh data folder walks a new game into the trader's zone, whose
# greeting opens the characters' tasks panel on task 16. Its first opening
# plays the finger-hint lesson: popup 27 queued behind the greeting, the hand
# at the scrap's cell, then at the drop place, then gone. The scrap dragged
# onto the drop place completes the task and unlocks its prizes; their tap
# grants a can of food and 100 money and brings task 17, which the panel then
# shows. The HUD's tasks button opens the tasks window over the open tasks,
# and its close button closes it. The metrics file holds one opening of the
# panel, task 16 done with its prize taken and task 17 open. A second round
# on a fresh folder prints the same.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
list(APPEND GAME_RUN_FORBIDDEN "] warning: ")

set(run_args --clock 1700000000 --seconds 90 --script "${SCRIPT}")
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(first ${run_args})
expect_in_order("${first}"
  "(first run)"
  "PopupEvent action: Close   popupID: 2"
  "PopupEvent action: Close   popupID: 3"
  "ZoneEvent status: Reached   zonePointType: 2   zonePointID: 2"
  "PopupEvent action: Request   popupID: 5"
  "PopupEvent action: Show   popupID: 5"
  "TargetEvent status: New   targetID: 16"
  "showCharTasksWindow, trader"
  "characters/ trader"
  "TARGET TYPE: , 33, 16, 3"
  "TutorialManager: lesson for task 16, popup 27 queued"
  "PopupEvent action: Close   popupID: 5"
  "TutorialManager: the hand points at the cell of item 92"
  "PopupEvent action: Show   popupID: 27"
  "PopupEvent action: Close   popupID: 27"
  "TutorialManager: the hand points at \"DropPlace\""
  "TutorialManager: the lesson is over"
  "OnDropEquipment, "
  "DROP EQUIP , Scrap, 1"
  "count after the drop, 0"
  "PrizeEvent phase: Unlocked   targetID: 3   dictTargetID: 16"
  "TargetEvent status: Completed   targetID: 16"
  "inventory row 9: gone (item 92)"
  "PrizeEvent phase: Received   targetID: 3   dictTargetID: 16   prizes: List(2)"
  "TargetEvent status: New   targetID: 17"
  "HeroEvent status: GetItem   victimID: 0   invokerName:    value: 4 "
  "HeroEvent status: GetMoney   victimID: 0   invokerName:    value: 100 "
  "inventory row 7: item 4, count 2, placement 0"
  "money: 100 -> 200"
  "TARGET TYPE: , 31, 17, 4"
  "tasks window: main tasks 1, 5; additional tasks 17"
  "WINDOW OPENED"
  "WINDOW CLOSED"
  "story: main 3, extra 0 | tasks 16 done, 1, 5, 17 open | popups shown 1, 2, 3, 5, 27 | queue 0"
  "inventory: items 1=1 4=2 5=1 6=1 7=1 11=1 12=1 13=1 14=1 15=1; ")
foreach(once "PopupEvent action: Show   popupID: 27" "TutorialManager: lesson for task"
             "PrizeEvent phase: Unlocked" "PrizeEvent phase: Received" "money: [0-9]+ -> "
             "WINDOW OPENED" "WINDOW CLOSED")
  count_of(times "${first}" "${once}")
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "'${once}' came ${times} times, not once\n${first}")
  endif()
endforeach()
expect_none("${first}" "popupID: 28" "a lesson runs already")

db_info(info)
if(NOT info MATCHES "Targets: 4 rows")
  message(FATAL_ERROR "the metrics file does not hold the four tasks handed out\n${info}")
endif()
sqlite_value(counter "SELECT number FROM Variables WHERE name = 'chars_tasks_wnd_counter'")
sqlite_value(tasks "SELECT target_dict_id || ':' || completed || ':' || got_prize FROM Targets
                    WHERE target_dict_id IN (16, 17) ORDER BY target_dict_id")
if(SQLITE3 AND (NOT counter STREQUAL "1" OR NOT tasks STREQUAL "16:1:1\n17:0:0"))
  message(FATAL_ERROR "the metrics file holds openings '${counter}' and tasks '${tasks}', "
                      "not one opening, task 16 done with its prize and task 17 open")
endif()

# The same round again on a fresh folder: the same lines.
expect_repeated("${first}" ${run_args})
