# Holds the engine's modules to their declared dependencies. For every file of a module under
# <root>/platform/<module>/:
#   - an include of "platform/<other>/..." needs <other> among the module's DEPENDS;
#   - nothing reaches into another module's `private` folder;
#   - no include names code outside the engine (the engine never includes game code);
#   - a public header (directly in the module's folder) includes none of the module's private headers.
# The declared dependencies must name modules and form no cycle.
#
# Included from CMake, it offers dressup_declare_module and dressup_check_modules (run at configure
# time). Run as a script, it checks a tree against a module table:
#   cmake -DROOT=<src> -DTABLE=<table.cmake> -P ModuleCheck.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(dressup_declare_module name deps)
  set_property(GLOBAL APPEND PROPERTY DRESSUP_MODULES ${name})
  set_property(GLOBAL PROPERTY DRESSUP_MODULE_DEPS_${name} "${deps}")
endfunction()

# Sets `out` to the problems found, one per list item. `modules` is the list of modules; each
# module's dependencies are in the variable DEPS_<module>.
function(_dressup_module_problems root modules out)
  set(problems "")
  foreach(m IN LISTS modules)
    foreach(d IN LISTS DEPS_${m})
      if(NOT d IN_LIST modules)
        list(APPEND problems "the module ${m} depends on ${d}, which is no module")
      endif()
    endforeach()
    # Everything reachable from the module; the module itself among it is a cycle.
    set(reached "")
    set(work ${DEPS_${m}})
    while(work)
      list(POP_FRONT work d)
      if(d IN_LIST reached)
        continue()
      endif()
      list(APPEND reached ${d})
      list(APPEND work ${DEPS_${d}})
    endwhile()
    if(m IN_LIST reached)
      list(JOIN reached ", " through)
      list(APPEND problems "the module ${m} depends on itself through ${through}: break the cycle")
    endif()

    set(dir "${root}/platform/${m}")
    file(GLOB_RECURSE files "${dir}/*.h" "${dir}/*.cpp")
    file(GLOB private_headers RELATIVE "${dir}/private" "${dir}/private/*.h")
    set(allowed ${m} ${DEPS_${m}})
    foreach(f IN LISTS files)
      file(RELATIVE_PATH rel "${root}/.." "${f}")
      get_filename_component(f_dir "${f}" DIRECTORY)
      set(is_public_header FALSE)
      if(f MATCHES "\\.h$" AND f_dir STREQUAL dir)
        set(is_public_header TRUE)
      endif()
      file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
        if(inc MATCHES "^platform/([^/]+)/")
          set(other ${CMAKE_MATCH_1})
          if(inc MATCHES "^platform/[^/]+/private/")
            list(APPEND problems "${rel} includes ${inc}: private headers are their module's own, so include a public header or make the header public")
          elseif(NOT other IN_LIST allowed)
            list(APPEND problems "${rel} includes ${inc}, but the ${m} module does not depend on ${other}: add ${other} to its DEPENDS in src/CMakeLists.txt, or move the code")
          endif()
        elseif(inc MATCHES "/")
          list(APPEND problems "${rel} includes ${inc}, which is not engine code: the engine never includes the game")
        elseif(is_public_header AND inc IN_LIST private_headers)
          list(APPEND problems "${rel} is a public header but includes the private ${inc}: public headers must stand alone")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

function(_dressup_report problems)
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "engine module boundaries broken:\n  ${text}")
  endif()
endfunction()

# Checks the declared modules now and writes their table for the test that checks them again.
function(dressup_check_modules source_dir)
  get_property(modules GLOBAL PROPERTY DRESSUP_MODULES)
  set(table "set(MODULES ${modules})\n")
  foreach(m IN LISTS modules)
    get_property(DEPS_${m} GLOBAL PROPERTY DRESSUP_MODULE_DEPS_${m})
    string(APPEND table "set(DEPS_${m} ${DEPS_${m}})\n")
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/dressup_modules.cmake" "${table}")
  _dressup_module_problems("${source_dir}/src" "${modules}" problems)
  _dressup_report("${problems}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  include("${TABLE}")
  get_filename_component(ROOT "${ROOT}" ABSOLUTE)
  _dressup_module_problems("${ROOT}" "${MODULES}" problems)
  _dressup_report("${problems}")
endif()
