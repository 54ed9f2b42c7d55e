# The code is split into layers (engine, game, content), and each layer into
# modules: one folder with a CMakeLists.txt that calls game_module(). A module
# is a static library named <layer>_<module>; <layer>_lib links every module of
# the layer. Includes have the form "<layer>/<module>/File.h" and are found
# through a private include root that holds a link to that layer alone, so a
# header of a layer that is not linked cannot be found: a wrong arrow fails the
# build.

include("${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cmake")

# game_layer(<layer> [BELOW <lower-layer-lib> ...])
function(game_layer layer)
  cmake_parse_arguments(L "" "" "BELOW" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/include/${layer}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${layer}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${layer}" "${root}/${layer}" SYMBOLIC)
  endif()
  add_library(${layer}_root INTERFACE)
  target_include_directories(${layer}_root INTERFACE "${root}")
  target_link_libraries(${layer}_root INTERFACE ${L_BELOW})
  add_library(${layer}_lib INTERFACE)
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/${layer}/*")
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
  get_property(modules GLOBAL PROPERTY ${layer}_MODULES)
  target_link_libraries(${layer}_lib INTERFACE ${layer}_root ${modules})
  # Only now are all the layer's modules known, and with them what each links.
  foreach(module ${modules})
    game_precompile(${module})
    if(TARGET ${module}_tests)
      game_precompile(${module}_tests)
    endif()
  endforeach()
endfunction()

# game_module(<layer> <module> [DEPS <targets>...] [PRIVATE <targets>...])
# Builds every .cpp under the module folder, and every .cpp under
# tests/<layer>/<module>/ into the test executable <layer>_<module>_tests.
# DEPS are the modules it builds on, handed on to whoever uses it; PRIVATE
# are the third-party libraries it wraps, whose headers only the module and
# its own tests can include.
function(game_module layer module)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE" ${ARGN})
  set(target ${layer}_${module})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${layer}_root ${M_DEPS})
    target_link_libraries(${target} PRIVATE ${M_PRIVATE})
  elseif(M_PRIVATE)
    message(FATAL_ERROR "${target}: a module without sources cannot wrap a library")
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${layer}_root ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ${layer}_MODULES ${target})

  set(tdir "${CMAKE_SOURCE_DIR}/tests/${layer}/${module}")
  file(GLOB_RECURSE tsources CONFIGURE_DEPENDS "${tdir}/*.cpp")
  if(GAME_BUILD_TESTS AND tsources)
    add_executable(${target}_tests ${tsources})
    target_link_libraries(${target}_tests PRIVATE ${target} ${M_PRIVATE} test_support
      GTest::gtest GTest::gmock GTest::gtest_main)
    # gtest_discover_tests hands every list item on as an argument of its own,
    # so a two-item ENVIRONMENT would lose its second variable: each folder
    # goes in a property of its own instead.
    gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                 ENVIRONMENT_MODIFICATION "GAME_BUILD_DIR=set:${CMAKE_BINARY_DIR}")
  endif()
endfunction()
