# Each third-party library is included only by the module that wraps it:
# Bullet by engine/physics, Recast/Detour by engine/navigation, SQLite by
# engine/sql, cpp-httplib by engine/net (and by tests, for loopback servers).
# The build enforces most of it (those libraries are linked privately), but
# headers installed in the system's include folder are found from anywhere,
# so this reads every header of the project, and the sources of the folders
# named in SOURCE_FOLDERS, for includes that cross a wall.
# Called by ctest with -DSOURCE_DIR=<project root>. A folder that is missing
# fails the check: a scan that reads nothing must not pass.

set(HEADER_FOLDERS engine game content app tests/support)
set(SOURCE_FOLDERS engine game content app)

# <name>: <include pattern> and the folders allowed to include it.
set(BULLET_PATTERN "^(bt[A-Za-z0-9_]*\\.h|LinearMath/|BulletCollision/|BulletDynamics/|BulletSoftBody/|bullet/)")
set(BULLET_ALLOWED engine/physics)
set(RECAST_PATTERN "^(Detour[A-Za-z0-9_]*\\.h|DetourCrowd/|DetourTileCache/|Recast[A-Za-z0-9_]*\\.h|recastnavigation/)")
set(RECAST_ALLOWED engine/navigation)
set(SQLITE_PATTERN "^(SQLiteCpp/|sqlite3\\.h|sqlite3ext\\.h)")
set(SQLITE_ALLOWED engine/sql)
set(HTTPLIB_PATTERN "^httplib\\.h")
set(HTTPLIB_ALLOWED engine/net tests)
set(LIBRARIES BULLET RECAST SQLITE HTTPLIB)

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR '${SOURCE_DIR}' is not a folder")
endif()

function(collect_files out extension)
  set(files)
  foreach(folder IN LISTS ARGN)
    if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
      message(FATAL_ERROR "no folder ${SOURCE_DIR}/${folder} to read")
    endif()
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*${extension}")
    if(NOT found)
      message(FATAL_ERROR "no ${extension} file under ${SOURCE_DIR}/${folder}")
    endif()
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

collect_files(headers ".h" ${HEADER_FOLDERS})
collect_files(sources ".cpp" ${SOURCE_FOLDERS})

set(breaches)
set(read 0)
foreach(file IN LISTS headers sources)
  math(EXPR read "${read} + 1")
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" path "${line}")
    foreach(library IN LISTS LIBRARIES)
      if(NOT path MATCHES "${${library}_PATTERN}")
        continue()
      endif()
      set(allowed FALSE)
      foreach(folder IN LISTS ${library}_ALLOWED)
        string(FIND "${file}" "${folder}/" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        list(JOIN ${library}_ALLOWED " or " owners)
        list(APPEND breaches "${file}: ${path} (only ${owners} may include it)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "includes that cross a library's wall:\n  ${text}")
endif()
message(STATUS "${read} files read, every library included only behind its wrapper")
