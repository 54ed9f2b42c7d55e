# One static library per layer (target <layer>_lib), made of every source file under its folder.
# Each layer is reachable by includes of the form "<layer>/..." only through a
# private include root that holds a link to that layer alone, so a header of a
# layer that is not linked cannot be found: a wrong arrow fails the build.
function(game_layer name)
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${name}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${name}" "${root}/${name}" SYMBOLIC)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/${name}/*.cpp")
  if(NOT sources)
    set(stub "${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp")
    file(WRITE "${stub}" "// This layer has no sources yet.\n")
    set(sources "${stub}")
  endif()
  add_library(${name}_lib STATIC ${sources})
  target_include_directories(${name}_lib PUBLIC "${root}")
endfunction()

# A test executable made of every test source under one folder of tests/.
function(game_test_executable name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
