# `game run` of the two touch games on fresh data folders, each run twice to
# the same bytes. The machine gun of "MedicineAria" at main scenario 14: the
# gates stand open from the start, the walk into "Waypoint17" mans the gun
# (20 zombies to kill, one may get through), the drags aim it, bullets fly
# while the finger is down and one zombie dies; the next zombie that reaches
# "Waypoint18" loses the game and the player dies. The tram of "Street-part3"
# at main scenario 28, begun from the command line: driven and braked in its
# window it is done with popup 103; driven on past 95 % it fails and the
# player dies.
# Called by ctest with -DGAME=<game executable> -DSCRIPTS=<content/scripts>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)

# run_twice(<output variable> <argument>...): two runs on fresh folders that
# must print the same.
function(run_twice result)
  file(REMOVE_RECURSE "${DATA_DIR}")
  run_game(first ${ARGN})
  expect_repeated("${first}" ${ARGN})
  set(${result} "${first}" PARENT_SCOPE)
endfunction()

run_twice(gun --first-scene MedicineAria --main-scenario 14 --seconds 90
          --script "${SCRIPTS}/medical_gun.input")
expect_in_order("${gun}" "staged scene: MedicalGates open" "arrived: 'MedicineAria'"
                "camera: MachinegunCamera on" "held" "gun: started left 20 limit 1"
                "gun: aim yaw" "gun: bullet" "gun: kill left 19" "gun: lost"
                "HeroEvent status: Died" "isActive false")
expect_none("${gun}" "gun: won" "popup requested: 82")
count_of(aims "${gun}" "gun: aim yaw [-0-9.]+ pitch [-0-9.]+")
if(aims LESS 100)
  message(FATAL_ERROR "the aim followed ${aims} frames of the drag, not the 6 s held\n${gun}")
endif()

foreach(script tram_stop tram_overshoot)
  run_twice(${script} --first-scene Street-part3 --main-scenario 28 --begin-scenario 28
            --seconds 60 --script "${SCRIPTS}/${script}.input")
  expect_in_order("${${script}}" "player placed at TramStart" "begin scenario: 28"
                  "staged scene: StartTram" "held" "camera: TrainCamera on" "tram: progress 0.04"
                  "tram: check")
endforeach()
expect_in_order("${tram_stop}" "tram: check" "staged scene: StopTram" "released" "tram: done"
                "popup requested: 103" "isActive true")
expect_none("${tram_stop}" "tram: failed" "HeroEvent status: Died")
expect_in_order("${tram_overshoot}" "tram: check" "tram: failed" "HeroEvent status: Died"
                "isActive false")
expect_none("${tram_overshoot}" "tram: done" "popup requested: 103")
