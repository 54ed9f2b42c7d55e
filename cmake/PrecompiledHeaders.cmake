# Precompiled headers: the standard library headers most used, glm and, for
# every target that builds on engine/core, its World header (which brings in
# most of the kernel). Two donor targets compile them once each; every module,
# its tests, the app and the benchmarks reuse one of the two, so the build
# parses them twice instead of once per source file.
#
# The World header goes only to a target that links engine_core, so a
# precompiled header shows no target a header that its include root hides.
# The donors have no sources of their own and use the flags of every other
# target, which GCC needs to accept a header precompiled elsewhere.

# Run as a script (cmake -DGCH=<header>.gch -P PrecompiledHeaders.cmake), it
# writes the checksum of a precompiled header next to it, in <header>.gch.sum.
if(CMAKE_SCRIPT_MODE_FILE)
  file(SHA256 "${GCH}" checksum)
  file(WRITE "${GCH}.sum" "${checksum}\n")
  return()
endif()

# CMake opens each precompiled header with a pragma that makes every header in
# it a system header. That would hide the warnings of our own headers from
# every file above them, and with g++ 12 it also shifts which false warnings
# the optimiser reports; without it a file compiles to the same diagnostics
# with or without the precompiled header.
set(CMAKE_PCH_PROLOGUE "")

set(GAME_PCH_STANDARD
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <functional> <map>
  <memory> <optional> <string> <string_view> <tuple> <utility> <vector>)
set(GAME_PCH_GLM <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# game_pch_donors(): called before the layers, whose modules reuse the donors.
function(game_pch_donors)
  if(NOT GAME_PCH)
    return()
  endif()
  set(empty "${CMAKE_BINARY_DIR}/pch/empty.cpp")
  file(CONFIGURE OUTPUT "${empty}" CONTENT "")
  add_library(game_pch_base OBJECT "${empty}")
  target_link_libraries(game_pch_base PRIVATE engine_system)
  target_precompile_headers(game_pch_base PRIVATE ${GAME_PCH_STANDARD} ${GAME_PCH_GLM})
  add_library(game_pch_world OBJECT "${empty}")
  target_link_libraries(game_pch_world PRIVATE engine_root)
  target_precompile_headers(game_pch_world PRIVATE ${GAME_PCH_STANDARD} ${GAME_PCH_GLM}
    [["engine/core/World.h"]])
  # A precompiled header is a file of some 100 MB, which ccache would hash
  # again for every source compiled with it: more than a warm build takes
  # without one. Told to (pch_external_checksum), ccache hashes the checksum
  # next to it instead, written once each time the header is built and before
  # any source that uses it is compiled.
  if(CCACHE_PROGRAM)
    foreach(donor game_pch_base game_pch_world)
      set(gch "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${donor}.dir/cmake_pch.hxx.gch")
      add_custom_command(OUTPUT "${gch}.sum"
        COMMAND "${CMAKE_COMMAND}" "-DGCH=${gch}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
        DEPENDS "${gch}"
        VERBATIM)
      add_custom_target(${donor}_sum DEPENDS "${gch}.sum")
      add_dependencies(${donor}_sum ${donor})
    endforeach()
  endif()
endfunction()

# game_links_core(<target> <result>): whether engine_core is among the
# libraries that <target> links, directly or through others.
function(game_links_core target result)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      list(APPEND links ${direct})
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    list(APPEND links ${interface})
    foreach(link ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link STREQUAL "engine_core")
        set(${result} TRUE PARENT_SCOPE)
        return()
      endif()
      if(TARGET ${link} AND NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# game_precompile(<target>...): gives each target that compiles sources the
# precompiled header it may see.
function(game_precompile)
  if(NOT GAME_PCH)
    return()
  endif()
  foreach(target ${ARGN})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    game_links_core(${target} above_core)
    if(above_core)
      set(donor game_pch_world)
    else()
      set(donor game_pch_base)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donor})
    if(TARGET ${donor}_sum)
      add_dependencies(${target} ${donor}_sum)
    endif()
  endforeach()
endfunction()
