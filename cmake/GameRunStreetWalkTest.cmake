# `game run` of 60 s in "Street" (main scenario 3) with the recorded walk into
# "Waypoint3" and back out, on a fresh data folder: the wolf's patrol legs,
# each begun with its turn, 20 s apart; on the player's entry the zone event
# of barrier zone 3, then the player's Reached; the zombie wave's first route
# 20 s later, guarding zone 3; and Leaved as the walk goes out; the barrel
# broken by the angler worm's spits at the waiting player. Nothing goes wrong
# on the way.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
list(APPEND GAME_RUN_FORBIDDEN "] warning: ")
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(out --main-scenario 3 --seconds 60 --script "${SCRIPT}")

# The wolf's legs end at the points of its circle, on the ground; the spawned
# zombies turn toward points higher up.
count_of(legs "${out}" "RotateToThePoint: \\([-0-9.]+, 0, ")
if(legs LESS 2 OR legs GREATER 3)
  message(FATAL_ERROR "the wolf walked ${legs} legs in 60 s, resting 20 s between them\n${out}")
endif()
seconds_of(zone "${out}" "EVENT: ZoneEvent status: Reached   zonePointType: 3   zonePointID: 3")
seconds_of(reached "${out}" "EVENT: WaypointEvent status: Reached   waypointID: 3   characterID: 0")
seconds_of(wave "${out}" "EVENT: RouteEvent phase: Began   friendlyRouteID: 0   enemiesRouteID: 1 [^\n]*permanentPatrolZoneID: 3")
seconds_of(leaved "${out}" "EVENT: WaypointEvent status: Leaved   waypointID: 3   characterID: 0")
# The angler worm beside the waypoint spits at the waiting player; its spits break the barrel.
seconds_of(blast "${out}" "EVENT: HeroEvent status: BarrelExplode [^\n]*invokerName: Barrel ")
string(FIND "${out}" "EVENT: ZoneEvent status: Reached" zoneAt)
string(FIND "${out}" "EVENT: WaypointEvent status: Reached   waypointID: 3" reachedAt)
if(reachedAt LESS zoneAt)
  message(FATAL_ERROR "the player's Reached came before the zone event\n${out}")
endif()
math(EXPR waveAfter "${wave} - ${reached}")
if(waveAfter LESS 1990 OR waveAfter GREATER 2010)
  message(FATAL_ERROR "the wave's first route came ${waveAfter} hundredths of a second after the entry, not 20 s\n${out}")
endif()
if(leaved LESS wave)
  message(FATAL_ERROR "the player left before the wave began\n${out}")
endif()
