# The story's first steps, played by content/scripts/story_road.input on a
# fresh data folder: the intro and the trader's popups are tapped, the player
# walks into Waypoint1 at the gate before the trader, which completes the
# first task and moves the story to the zombies; the trader's own arrival a
# moment later switches nothing. A second run on the same folder opens
# "Street" where the story stands, announces step 3 again and shows no popup.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")

run_game(first --seconds 60 --script "${SCRIPT}")
expect_in_order("${first}"
  "PopupEvent action: Show   popupID: 1"
  "ScenarioEvent phase: Began   scenarioID: 1"
  "PopupEvent action: Close   popupID: 1"
  "ScenarioEvent phase: Ended   scenarioID: 1"
  "TargetEvent status: New   targetID: 1"
  "ScenarioEvent phase: Began   scenarioID: 2"
  "PopupEvent action: Show   popupID: 2"
  "PopupEvent action: Close   popupID: 2"
  "WaypointEvent status: Reached   waypointID: 1   characterID: 0"
  "TargetEvent status: Completed   targetID: 1"
  "ScenarioEvent phase: Ended   scenarioID: 2"
  "TargetEvent status: New   targetID: 5"
  "PopupEvent action: Show   popupID: 3"
  "ScenarioEvent phase: Began   scenarioID: 3"
  "WaypointEvent status: Reached   waypointID: 1   characterID: 3   friendlyRouteID: 1"
  "main scenario already current; no switch, 3"
  "PopupEvent action: Close   popupID: 3"
  "story: main 3, extra 0 | tasks 1 done, 5 open | popups shown 1, 2, 3 | queue 0")
count_of(began3 "${first}" "ScenarioEvent phase: Began   scenarioID: 3")
if(NOT began3 EQUAL 1)
  message(FATAL_ERROR "the story began step 3 ${began3} times on the first run\n${first}")
endif()

run_game(second --seconds 5)
expect_in_order("${second}"
  "active scene: Street"
  "ScenarioEvent phase: Began   scenarioID: 3   scenarioType: Main   popupID: 0"
  "story: main 3, extra 0 | tasks 1 done, 5 open | popups shown 1, 2, 3 | queue 0")
expect_none("${second}" "PopupEvent action: Request" "PopupEvent action: Show")

# Started at step 3 on a fresh folder: the step is announced without its
# popup, and only the street's own two routes bring characters.
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(third --main-scenario 3 --seconds 10)
expect_in_order("${third}"
  "active scene: Street"
  "ScenarioEvent phase: Began   scenarioID: 3   scenarioType: Main   popupID: 0")
expect_none("${third}" "PopupEvent action: Request" "PopupEvent action: Show")
count_of(routes "${third}" "route began: ")
if(NOT routes EQUAL 2)
  message(FATAL_ERROR "a run started at step 3 began ${routes} routes, not the street's two\n${third}")
endif()
