# Adds every direct subfolder of DIR that has a CMakeLists.txt, in name order.
function(pofo_add_subdirs dir)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

set(POFO_TEST_OPT -O1 CACHE STRING "Optimization of the test binaries' own sources (not in Debug builds)")

# pofo_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l])
# One GoogleTest executable registered with CTest; runs from the build folder with
# POFO_SOURCE_DIR pointing at the checkout (for fixtures).
function(pofo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE POFO_SOURCE_DIR="${POFO_ROOT}")
  # The code under test comes optimized from its libraries; the test files themselves (long
  # tables of cases, many small lambdas) compile at -O1, which takes up to half the time of -O2.
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${POFO_TEST_OPT}>)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;POFO_SOURCE_DIR=${POFO_ROOT}"
    TIMEOUT 600)
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# pofo_add_minigame(NAME SOURCES a.cpp ... [LIBS ...]): one game folder's library. Games register
# themselves from static initializers, so the app links these libraries whole (see app/).
function(pofo_add_minigame name)
  cmake_parse_arguments(G "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${G_SOURCES})
  target_link_libraries(${name} PUBLIC pofo_minigame_framework ${G_LIBS})
  set_property(GLOBAL APPEND PROPERTY POFO_MINIGAME_LIBS ${name})
endfunction()

# Links every registered minigame library whole into TARGET.
function(pofo_link_minigames target)
  get_property(games GLOBAL PROPERTY POFO_MINIGAME_LIBS)
  if(games)
    string(REPLACE ";" "," list "${games}")
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${list}>")
  endif()
endfunction()

# Unity builds: each target compiles its sources in batches, so the heavy headers (gtest,
# nlohmann/json, the standard library) are parsed once per batch rather than once per file.
# This roughly halves the clean build. It applies to every target made after this point.
# Names in a file's anonymous namespace share the batch with its neighbours, so they must not
# clash; where a file cannot take part, set SKIP_UNITY_BUILD_INCLUSION on it, or UNITY_BUILD OFF
# on its target. -DPOFO_UNITY_BUILD=OFF builds file by file (e.g. to check a file's includes);
# -DPOFO_UNITY_BATCH=0 puts each target in one batch, which shows every clash at once.
option(POFO_UNITY_BUILD "Compile each target's sources in batches" ON)
set(POFO_UNITY_BATCH 8 CACHE STRING "Source files per unity batch (0: the whole target)")
set(CMAKE_UNITY_BUILD ${POFO_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${POFO_UNITY_BATCH})
if(POFO_UNITY_BUILD)
    # GCC takes a batched .cpp for a header and warns about every anonymous-namespace type its
    # classes use; in a batch that is expected, not a fault.
    add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
endif()
