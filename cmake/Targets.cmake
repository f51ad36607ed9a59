# One target a folder. A folder's CMakeLists.txt is one call of a function below; its sources are the files in it.
# A target is named after its folder: src/app/score/play is `app_score_play`, and its tests are `app_score_play_tests`.

set(precompiled_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory>
    <mutex> <numeric> <optional> <random> <ranges> <set> <span> <string> <string_view> <thread> <unordered_map>
    <unordered_set> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A precompiled header serves only sources that are compiled with its own options, so there are three.
foreach(kind plain hot tests)
  add_library(precompiled_${kind} OBJECT ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
  target_link_libraries(precompiled_${kind} PRIVATE lib::fmt)
  target_precompile_headers(precompiled_${kind} PRIVATE ${precompiled_headers})
endforeach()
target_compile_options(precompiled_hot PRIVATE -O2)
target_compile_options(precompiled_tests PRIVATE -O0)
target_precompile_headers(precompiled_tests PRIVATE <gmock/gmock.h> <gtest/gtest.h>)

# Adds every folder under `area` that has a CMakeLists.txt.
function(strumbook_add_folders area)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${area}/CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# The sources under `folder`, but for those in sub-folders that are targets themselves.
function(strumbook_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB_RECURSE lists ${folder}/CMakeLists.txt)
  list(REMOVE_ITEM lists ${folder}/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH nested)
    file(GLOB_RECURSE nested_sources ${nested}/*.cpp)
    list(REMOVE_ITEM sources ${nested_sources})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(strumbook_folder_name result)
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^(src|tests)/" "" name ${name})
  string(REPLACE / _ name ${name})
  set(${result} ${name} PARENT_SCOPE)
endfunction()

function(strumbook_configure target precompiled)
  strumbook_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE lib::fmt Threads::Threads)
  target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:precompiled_${precompiled},COMPILE_OPTIONS>)
  target_precompile_headers(${target} REUSE_FROM precompiled_${precompiled})
endfunction()

# strumbook_library([HOT] [FEATURE] USES <targets>...)
#   HOT      optimised in every preset, for code that runs per sample or per vertex
#   FEATURE  linked into the app without being named there: templates find its components by name
#
# Whoever uses a library links all of its objects, so what a source file registers at start-up is never dropped.
function(strumbook_library)
  cmake_parse_arguments(arg "HOT;FEATURE" "" "USES" ${ARGN})
  strumbook_folder_name(name)
  add_library(${name}_objects OBJECT)
  if(arg_HOT)
    strumbook_configure(${name}_objects hot)
  else()
    strumbook_configure(${name}_objects plain)
  endif()

  set(system ${arg_USES})
  list(FILTER system INCLUDE REGEX "^lib::")
  target_link_libraries(${name}_objects PRIVATE ${system})

  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} INTERFACE ${arg_USES})
  if(arg_FEATURE)
    set_property(GLOBAL APPEND PROPERTY strumbook_features ${name})
  endif()
endfunction()

# Gathers the FEATURE libraries into the target `features`.
function(strumbook_link_features)
  get_property(features GLOBAL PROPERTY strumbook_features)
  add_library(features INTERFACE)
  target_link_libraries(features INTERFACE ${features})
endfunction()

# strumbook_program(<name> USES <targets>...)
function(strumbook_program name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  add_executable(${name})
  strumbook_configure(${name} plain)
  target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# strumbook_tests(USES <targets>...): every test runs in a process of its own.
function(strumbook_tests)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  strumbook_folder_name(name)
  add_executable(${name}_tests)
  strumbook_configure(${name}_tests tests)
  target_link_libraries(${name}_tests PRIVATE ${arg_USES} lib::gtest)
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-bin)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# strumbook_generator(<program> <what it does> USES <targets>...): builds the program and runs it on the generated folder.
function(strumbook_generator program comment)
  strumbook_program(${program} ${ARGN})
  set(done ${CMAKE_CURRENT_BINARY_DIR}/${program}.done)
  add_custom_command(OUTPUT ${done} DEPENDS ${program} COMMENT ${comment}
                     COMMAND ${program} ${STRUMBOOK_GENERATED} COMMAND ${CMAKE_COMMAND} -E touch ${done})
  add_custom_target(run-${program} ALL DEPENDS ${done})
  add_dependencies(packaged_data run-${program})
endfunction()
