# `game run` of 60 s in "Street" (main scenario 3) with the recorded walk into
# "Waypoint3" and back out, on a fresh data folder: the wolf's patrol legs,
# each begun with its turn, 20 s apart; on the player's entry the zone event
# of barrier zone 3, then the player's Reached; the zombie wave's first route
# 20 s later, guarding zone 3; and Leaved as the walk goes out; the barrel
# broken by the angler worm's spits at the waiting player. Nothing goes wrong
# on the way.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(COMMAND "${GAME}" run --data-dir "${DATA_DIR}" --seed 7 --main-scenario 3
                        --seconds 60 --script "${SCRIPT}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "game run with the street walk exited with ${rc}\n${out}\n${err}")
endif()
foreach(bad "] error: " "] warning: " "errors were caught")
  string(FIND "${out}${err}" "${bad}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "game run with the street walk printed '${bad}'\n${out}\n${err}")
  endif()
endforeach()

# The seconds of the first line matching `pattern` into `var`; fails without one.
function(seconds_of var pattern)
  string(REGEX MATCH "\\[ *([0-9]+\\.[0-9]+)s\\] ${pattern}" line "${out}")
  if(NOT line)
    message(FATAL_ERROR "the street walk showed no line matching '${pattern}'\n${out}")
  endif()
  set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The wolf's legs end at the points of its circle, on the ground; the spawned
# zombies turn toward points higher up.
string(REGEX MATCHALL "RotateToThePoint: \\([-0-9.]+, 0, " turns "${out}")
list(LENGTH turns legs)
if(legs LESS 2 OR legs GREATER 3)
  message(FATAL_ERROR "the wolf walked ${legs} legs in 60 s, resting 20 s between them\n${out}")
endif()
seconds_of(zone "EVENT: ZoneEvent status: Reached   zonePointType: 3   zonePointID: 3")
seconds_of(reached "EVENT: WaypointEvent status: Reached   waypointID: 3   characterID: 0")
seconds_of(wave "EVENT: RouteEvent phase: Began   friendlyRouteID: 0   enemiesRouteID: 1 [^\n]*permanentPatrolZoneID: 3")
seconds_of(leaved "EVENT: WaypointEvent status: Leaved   waypointID: 3   characterID: 0")
# The angler worm beside the waypoint spits at the waiting player; its spits break the barrel.
seconds_of(blast "EVENT: HeroEvent status: BarrelExplode [^\n]*invokerName: Barrel ")
string(FIND "${out}" "EVENT: ZoneEvent status: Reached" zoneAt)
string(FIND "${out}" "EVENT: WaypointEvent status: Reached   waypointID: 3" reachedAt)
if(reachedAt LESS zoneAt)
  message(FATAL_ERROR "the player's Reached came before the zone event\n${out}")
endif()
# Hundredths of a second, for whole-number arithmetic.
foreach(t reached wave leaved)
  string(REPLACE "." "" ${t} "${${t}}")
endforeach()
math(EXPR waveAfter "${wave} - ${reached}")
if(waveAfter LESS 1990 OR waveAfter GREATER 2010)
  message(FATAL_ERROR "the wave's first route came ${waveAfter} hundredths of a second after the entry, not 20 s\n${out}")
endif()
if(leaved LESS wave)
  message(FATAL_ERROR "the player left before the wave began\n${out}")
endif()
