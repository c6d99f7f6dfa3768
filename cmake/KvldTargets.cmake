# Shared build settings and the helpers that make one library per Source folder
# and one test program per tests folder. Sources are collected by folder, so a new
# unit needs no edit here.

add_library(kvld_options INTERFACE)
target_compile_options(kvld_options INTERFACE -Wall -Wextra -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # gcc 12's optimiser takes the copies into a text's small inline buffer for copies
  # beyond it ("forming offset [32, N] is out of the bounds [0, 32]", "reading 25 bytes
  # from a region of size 24" of a std::string) wherever texts are joined; the checks
  # need the optimiser, so the debug build never makes them, and the sanitizer build
  # checks every access when the tests run. Its uninitialised-use check takes the
  # page heap's question where an object being built lies (its address, passed as a
  # pointer to const before anything in it is set) for a read of the unset object.
  target_compile_options(kvld_options INTERFACE -Wno-array-bounds -Wno-stringop-overread
                         -Wno-stringop-overflow -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(KVLD_WERROR)
  target_compile_options(kvld_options INTERFACE -Werror)
endif()
if(KVLD_SANITIZE)
  target_compile_options(kvld_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(kvld_options INTERFACE -fsanitize=address,undefined)
  if(KVLD_SHARED_LIBS)
    # Shared layers take the sanitizers' run-time from its shared library, as the
    # programs do, so that each layer's own link resolves every symbol it uses.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
                    OUTPUT_VARIABLE kvld_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(kvld_asan_runtime_dir ${kvld_asan_runtime} DIRECTORY)
    target_link_options(kvld_options INTERFACE -shared-libsan LINKER:-rpath,${kvld_asan_runtime_dir})
  endif()
endif()
if(KVLD_FUZZ)
  # Coverage for libFuzzer everywhere; only the entry points link its main.
  target_compile_options(kvld_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(kvld_options INTERFACE -fsanitize=address,undefined)
endif()

# kvld_library(<name> DIRS <folders...> [EXCLUDE <files...>] [LINK <targets...>] [PRIVATE <targets...>] [MOC])
# EXCLUDE: files of those folders that are not the library's (a program's main).
# LINK: what the target's users see too. PRIVATE: what only its own sources see
# (Qt behind the graphics layer's interface). MOC: the folders hold Qt classes with
# Q_OBJECT (moc runs for this target only).
function(kvld_library name)
  cmake_parse_arguments(ARG "MOC" "" "DIRS;LINK;PRIVATE;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    # A layer with no units yet still links its dependencies through.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/Source)
    target_link_libraries(${name} INTERFACE kvld_options ${ARG_LINK})
    return()
  endif()
  if(KVLD_SHARED_LIBS)
    add_library(${name} SHARED ${sources})
    # No export macro: the sources compile exactly as for the static layers.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    # A symbol the layer uses and neither it nor the layers below define fails its
    # own link, whichever linker, rather than the program's (or the first call).
    target_link_options(${name} PRIVATE LINKER:-z,defs)
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/Source)
  target_link_libraries(${name} PUBLIC kvld_options ${ARG_LINK} PRIVATE ${ARG_PRIVATE})
  if(ARG_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    kvld_precompile_headers(${name} ${kvld_std_headers} ${kvld_qt_widget_headers})
  else()
    kvld_precompile_headers(${name} ${kvld_std_headers})
  endif()
endfunction()

# The standard headers most units read: parsing them costs more than compiling most
# units, so each layer parses them once, precompiled. The widget layers add the Qt
# classes most forms use. Only the library's own units see them: what a unit uses it
# still includes itself.
set(kvld_std_headers <algorithm> <array> <cmath> <cstdint> <cstring> <exception> <filesystem>
    <functional> <limits> <map> <memory> <memory_resource> <optional> <set> <span> <stdexcept>
    <string> <string_view> <system_error> <unordered_map> <utility> <variant> <vector>)
set(kvld_qt_widget_headers <QAction> <QCheckBox> <QComboBox> <QDialog> <QHBoxLayout> <QLabel>
    <QLineEdit> <QPainter> <QPushButton> <QString> <QVBoxLayout> <QWidget>)

function(kvld_precompile_headers name)
  if(NOT KVLD_PRECOMPILED_HEADERS)
    return()
  endif()
  target_precompile_headers(${name} PRIVATE ${ARGN})
  kvld_cache_precompiled(${name})
endfunction()

# ccache keeps caching the units of a target with a precompiled header when it may
# trust the header's macros and times.
function(kvld_cache_precompiled name)
  if(CCACHE_PROGRAM)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE_PROGRAM}")
  endif()
endfunction()

# kvld_test(<name> DIR <folder> [EXCLUDE <folders...>] LINK <targets...> [PCH_FROM <test>]):
# one GoogleTest program of every *.cpp below the folder, except those below the
# excluded folders. PCH_FROM names a test program built with the same flags whose
# precompiled header this one reads instead of making its own.
function(kvld_test name)
  cmake_parse_arguments(ARG "" "DIR;PCH_FROM" "EXCLUDE;LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock kvld_test_main)
  target_compile_definitions(${name} PRIVATE KVLD_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
                                             KVLD_RESOURCES="${CMAKE_SOURCE_DIR}/Resources")
  if(KVLD_TEST_FILES_PER_RUN GREATER 0)
    kvld_add_test_runs(${name} ${KVLD_TEST_FILES_PER_RUN} "${sources}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  kvld_precompile_test_headers(${name} "${ARG_PCH_FROM}")
endfunction()

# GoogleTest's header is read by every test file and costs more than most of them:
# each test program reads it once, precompiled, with the standard headers.
function(kvld_precompile_test_headers name from)
  if(NOT KVLD_PRECOMPILED_HEADERS)
    return()
  endif()
  if(from)
    target_precompile_headers(${name} REUSE_FROM ${from})
  else()
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${kvld_std_headers})
  endif()
  kvld_cache_precompiled(${name})
endfunction()

# A checking build can run every case a second time, in other company and order.
option(KVLD_TEST_REORDERED "Run each test program's cases again, split into one run more and shuffled" OFF)
set(KVLD_TEST_REORDERED_SEED 1 CACHE STRING "GoogleTest's shuffle seed of the second runs (1 to 99999)")

# A checking build runs each test program in a few processes, each over its share of
# the cases (GoogleTest's sharding): one run per <files> test files, so that large
# programs spread over the cores. Death tests still fork their own child.
function(kvld_add_test_runs name files sources)
  list(LENGTH sources count)
  math(EXPR runs "(${count} + ${files} - 1) / ${files}")
  math(EXPR last "${runs} - 1")
  math(EXPR other_runs "${runs} + 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}.run${index} COMMAND ${name})
    set_tests_properties(${name}.run${index} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${runs};GTEST_SHARD_INDEX=${index}")
  endforeach()
  if(KVLD_TEST_REORDERED)
    # Every case once more, in one run more than above and in a shuffled order
    # (the same each time): a case that passes only beside the cases of its usual
    # run, or only after them, fails here.
    foreach(index RANGE ${runs})
      add_test(NAME ${name}.reordered${index} COMMAND ${name})
      set_tests_properties(${name}.reordered${index} PROPERTIES LABELS reordered ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${other_runs};GTEST_SHARD_INDEX=${index};GTEST_SHUFFLE=1;GTEST_RANDOM_SEED=${KVLD_TEST_REORDERED_SEED}")
    endforeach()
  endif()
endfunction()
