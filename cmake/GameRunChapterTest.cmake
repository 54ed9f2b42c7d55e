# The chapter screen, played by content/scripts/chapter_restart.input on a
# fresh data folder that starts at the story's last scenario: the screen
# comes and fits itself, difficulty 2 is picked, and the restart empties the
# tasks and the popups shown and loads "SampleScene", where the level start
# begins the story again with its intro popup. The metrics file keeps the
# difficulty and the story's first scenario.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

run_game(run --main-scenario 4 --script "${SCRIPT}" --seconds 40)
expect_in_order("${run}"
  "active scene: ContinueGame"
  "canvasWidth: 1080"
  "ChapterSwitcher: difficulty 2 asked, 2 selected"
  "ChapterSwitcher: the story begins again at difficulty 2"
  "active scene: SampleScene"
  "PopupEvent action: Request   popupID: 1"
  "PopupEvent action: Show   popupID: 1"
  "ScenarioEvent phase: Began   scenarioID: 1"
  "story: main 1, extra 0 | tasks none done, none open | popups shown 1 | queue 1")
sqlite_value(stored "select name, number from Variables where name in ('diff_level', 'main_scenario_id') order by name")
if(SQLITE3 AND NOT stored STREQUAL "diff_level|2\nmain_scenario_id|1")
  message(FATAL_ERROR "the metrics file holds '${stored}' after the restart\n${run}")
endif()
