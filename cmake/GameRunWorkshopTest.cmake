# `game run --seconds 15` with the walk into the workshop's zone of
# "SampleScene", on a fresh data folder: the router reads the zone's building
# and opens its production window on the workshop's recipes; the
# workshop's metrics row is then built and unlocked. The closing lines show
# the profile panel as drawn and the advertising network left off without a
# key; with a key in the device file it starts without consent.
# Called by ctest with -DGAME=<game executable> -DSCRIPT=<walk file>
# -DDATA_DIR=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/GameRunSupport.cmake)
file(REMOVE_RECURSE "${DATA_DIR}")
run_game(out --seconds 15 --script "${SCRIPT}")
expect_in_order("${out}"
  "hasConsent: False"
  "advertising off: no application key"
  "POrB: 1 = 1 ZT 1 ZPID: 1"
  "SHOW INVENTORY Enable"
  "SEL 1"
  "DRAWING PRODUCT CREATE 1"
  "panel: health "
  "adverts: disable my_target, disable mobvista\n")
if(NOT out MATCHES "panel: health [0-9]+ \\(bar -?[0-9.]+\\), food [0-9]+ \\(bar -?[0-9.]+\\), air bar -?[0-9.]+, cells [0-9]+ of 13, level [0-9]+ lvl, experience [0-9]+/[0-9]+, money [0-9.]+, gold [0-9.]+")
  message(FATAL_ERROR "the panel's closing line is not as drawn\n${out}")
endif()
db_info(rows)
if(NOT rows MATCHES "Buildings row 1: is_built 1, is_production_unlocked 1")
  message(FATAL_ERROR "game db info shows no built and unlocked workshop row\n${rows}")
endif()

file(WRITE "${DATA_DIR}-device.txt" "ads_android_key = a-key-of-the-device\nads_testing = 0\n")
run_game(keyed --seconds 2 --device "${DATA_DIR}-device.txt")
expect_in_order("${keyed}" "hasConsent: False"
  "adverts: disable my_target, disable mobvista, initialise 3 no-consent, testing off")
expect_none("${keyed}" "a-key-of-the-device")
