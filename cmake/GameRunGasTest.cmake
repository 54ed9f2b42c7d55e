# `game run --main-scenario 3 --seconds 130` with the street's gas script, on a
# fresh data folder: the game opens "Street"; the script presses and lets go
# of the attack button, then walks the player to the end; the gas, 10 every
# 10 s without a mask, kills the player once; the router sends "AttackUp" and
# counts the death; the profile panel's health bar follows the gas down, 10 at
# a time, under the radiation warning; the closing line finds the dead body
# where it fell, inactive, with its saved health full again.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<script file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(out --main-scenario 3 --seconds 130 --script "${SCRIPT}")

foreach(line "active scene: Street" "BUTTON DOWN" "BUTTON UP"
             "EVENT: UpdateStatusEvent type: AttackDown" "showGameOverWindow : 1")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "game run on the street printed no '${line}'\n${out}")
  endif()
endforeach()
count_of(deaths "${out}" "EVENT: HeroEvent status: Died")
if(NOT deaths EQUAL 1)
  message(FATAL_ERROR "game run on the street raised ${deaths} deaths, not one\n${out}")
endif()
# The router's "AttackUp" comes right after the death: the button's own comes before it.
if(NOT out MATCHES "EVENT: HeroEvent status: Died[^\n]*\n([^\n]*\n)?[^\n]*EVENT: UpdateStatusEvent type: AttackUp")
  message(FATAL_ERROR "game run on the street sent no AttackUp on the death\n${out}")
endif()
if(NOT out MATCHES "player body: died at (\\([^)]*\\)), now at (\\([^)]*\\)), isActive false, saved health ([0-9.]+) of ([0-9.]+)")
  message(FATAL_ERROR "game run on the street printed no line of the dead body\n${out}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "the dead body moved from ${CMAKE_MATCH_1} to ${CMAKE_MATCH_2}\n${out}")
endif()
if(NOT CMAKE_MATCH_3 STREQUAL CMAKE_MATCH_4)
  message(FATAL_ERROR "the saved health ${CMAKE_MATCH_3} is not the maximum ${CMAKE_MATCH_4}\n${out}")
endif()
# The panel draws every step of the gas (bar x = health / 100 * 442 - 436)
# with the radiation warning on.
expect_in_order("${out}"
  "panel health: 100 (bar 6.0), radiation shown"
  "panel health: 90 (bar -38.2), radiation shown"
  "panel health: 80 (bar -82.4), radiation shown"
  "panel health: 70 (bar -126.6), radiation shown"
  "panel health: 60 (bar -170.8), radiation shown"
  "panel health: 50 (bar -215.0), radiation shown"
  "panel health: 40 (bar -259.2), radiation shown"
  "panel health: 30 (bar -303.4), radiation shown"
  "panel health: 20 (bar -347.6), radiation shown"
  "panel health: 10 (bar -391.8), radiation shown"
  "panel health: 0 (bar -436.0), radiation shown")
expect_none("${out}" "radiation hidden")
