# zorvik_sanitizer_defaults(<target>)
# The leak checker's suppressions for system libraries, built into a program.
function(zorvik_sanitizer_defaults target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
endfunction()

# zorvik_library(<name> [DEPS <targets>...])
# A static library of every .cpp in the calling folder; an interface library
# while the folder has no sources yet. Headers are included as "<folder>/x.h"
# from src/.
function(zorvik_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zorvik_test(<name> [DEPS <targets>...])
# One test program of every .cpp in the calling folder, each case a CTest test.
function(zorvik_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  zorvik_sanitizer_defaults(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ZORVIK_TEST_TMP="${CMAKE_CURRENT_BINARY_DIR}/tmp")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "ZORVIK_TEST_OUT=${PROJECT_BINARY_DIR}/test-output")
endfunction()

# The library folders from the bottom up; a folder includes only folders below it that it
# declares. tools/<x> and portal/<x> sit on top of all of them.
set(ZORVIK_LAYERS platform gfx ui session panels dialogs shell)

# zorvik_write_layer_manifest(<file>)
# Writes one line per folder of src/, tools/ and portal/ that holds targets:
# "<folder>:<declared folder>..." where the declared folders are those of the targets the
# folder's own targets link (a folder's subfolders count as the folder). The layering test
# reads it beside the sources.
function(zorvik_write_layer_manifest file)
  # Every source directory CMake processed, from the top down.
  set(dirs "")
  set(queue ${PROJECT_SOURCE_DIR})
  while(queue)
    list(POP_FRONT queue dir)
    list(APPEND dirs ${dir})
    get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND queue ${subs})
  endwhile()

  set(folders "")
  foreach(dir ${dirs})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    if(NOT rel MATCHES "^(src|tools|portal)/([^/]+)")
      continue()
    endif()
    set(folder "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND folders ${folder})
    list(APPEND targets_of_${folder} ${targets})
    foreach(t ${targets})
      set(folder_of_${t} ${folder})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)

  set(text "")
  foreach(folder ${folders})
    set(declared "")
    foreach(t ${targets_of_${folder}})
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
      else()
        get_target_property(links ${t} LINK_LIBRARIES)
      endif()
      if(NOT links)
        continue()
      endif()
      foreach(l ${links})
        if(DEFINED folder_of_${l} AND NOT folder_of_${l} STREQUAL folder)
          list(APPEND declared ${folder_of_${l}})
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES declared)
    list(JOIN declared " " declared)
    string(APPEND text "${folder}:${declared}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
