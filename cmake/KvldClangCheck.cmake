# The sanitizer build (clang) leaves out the Qt layers, their tests, the programs
# and the benchmarks; with KVLD_CLANG_CHECK their sources are still compiled there
# for clang's diagnostics only (warnings as errors), so a change that clang refuses
# fails the same CI run. Nothing is linked: one object library per layer, each unit
# read once (-fsyntax-only) and cached by ccache: some 1200 units, the Qt layers'
# tests among them.

set(kvld_check_launcher ${CMAKE_SOURCE_DIR}/cmake/kvld-syntax-only)

# kvld_check_sources(<name> DIRS <folders...> LINK <targets...> [MOC] [PCH <headers...>])
function(kvld_check_sources name)
  cmake_parse_arguments(ARG "MOC" "" "DIRS;LINK;PCH" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC kvld_options ${ARG_LINK})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/Source)
  # The units need the headers of the layers they use, not those layers built.
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON AUTOGEN_ORIGIN_DEPENDS OFF)
  if(ARG_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(ARG_PCH)
    kvld_precompile_headers(${name} ${ARG_PCH})
  endif()
  get_target_property(launcher ${name} CXX_COMPILER_LAUNCHER)
  if(NOT launcher)
    set(launcher ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "${kvld_check_launcher};${launcher}")
endfunction()

set(src ${CMAKE_SOURCE_DIR}/Source)

if(NOT KVLD_WITH_UI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets OpenGL OpenGLWidgets PrintSupport Svg)
  find_package(spdlog REQUIRED)
  find_package(CURL REQUIRED)
  kvld_check_sources(kvld_check_PlatformUi DIRS ${src}/Platform/Ui LINK PlatformGraphics Qt6::Widgets Qt6::PrintSupport MOC
                     PCH ${kvld_std_headers} ${kvld_qt_widget_headers})
  kvld_check_sources(kvld_check_Forms DIRS ${src}/Forms
                     LINK BusiModel kvld_check_PlatformUi Qt6::OpenGLWidgets Qt6::PrintSupport Qt6::Svg
                          spdlog::spdlog CURL::libcurl
                     MOC PCH ${kvld_std_headers} ${kvld_qt_widget_headers})
  kvld_check_sources(kvld_check_App DIRS ${src}/App LINK kvld_check_Forms)
  target_compile_definitions(kvld_check_App PRIVATE KVLD_BUILD_DATA_FOLDER="${CMAKE_SOURCE_DIR}/Resources"
                                                    KVLD_BUILD_LIBRARY_ROOT="${CMAKE_BINARY_DIR}/Resources")
  kvld_check_sources(kvld_check_Reader DIRS ${src}/Reader LINK kvld_check_PlatformUi MOC)
  # The tests of the Qt layers, with the folders and programs they are given
  # (the values do not matter to a unit that is only read).
  find_package(Qt6 REQUIRED COMPONENTS Test)
  set(tests ${CMAKE_SOURCE_DIR}/tests)
  # The headers most of these units read, parsed once (a unit only read takes
  # from the precompiled header what it uses).
  set(kvld_check_tests_headers \"Forms/MainWindow/fmMain.h\" \"Forms/DrawingBoard/fmImage.h\"
      \"BusiModel/Project/unCaProject.h\" \"BusiModel/Components/unCaComponent.h\"
      \"BusiModel/ComponentSets/unCaComponentSet.h\" \"Platform/Ui/Grid/ThunderGrid.h\")
  kvld_check_sources(kvld_check_tests_Ui DIRS ${tests}/Platform/Ui ${tests}/Forms ${tests}/App
                     LINK kvld_check_App GTest::gtest GTest::gmock Qt6::Test
                     PCH <gtest/gtest.h> ${kvld_std_headers} ${kvld_qt_widget_headers} ${kvld_check_tests_headers})
  target_include_directories(kvld_check_tests_Ui PRIVATE ${tests})
  set(checked_folder "${CMAKE_BINARY_DIR}/tests")
  target_compile_definitions(kvld_check_tests_Ui PRIVATE KVLD_TEST_DATA="${tests}/data"
    KVLD_RESOURCES="${CMAKE_SOURCE_DIR}/Resources" KVLD_BUILD_RESOURCES="${KVLD_BUILD_RESOURCES_DIR}"
    KVLD_BUILD_REPORT_ROOT="${KVLD_BUILD_RESOURCES_DIR}/报表" KVLD_BILL_LIBRARY_FOLDER="${KVLD_BILL_LIBRARY_FOLDER}"
    KVLD_TEST_QDDE_LIBRARIES="${checked_folder}/qdde" KVLD_FAKE_NEWS_DIR="${checked_folder}/fakenews"
    KVLD_STORE_TOOLS_DIR="${checked_folder}/storetools" KVLD_IFC2JSON="${CMAKE_BINARY_DIR}/Source/Tools/ifc2json/ifc2json"
    KVLD_WORKBENCH="${CMAKE_BINARY_DIR}/Source/KVLD2010")
endif()

if(NOT KVLD_WITH_BENCH)
  find_package(benchmark REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MUPARSER REQUIRED IMPORTED_TARGET muparser)
  # The panels' benchmarks read the forms' headers, and with them Qt's.
  set(bench_forms)
  if(TARGET kvld_check_Forms)
    set(bench_forms kvld_check_Forms)
  elseif(TARGET Forms)
    set(bench_forms Forms)
  endif()
  kvld_check_sources(kvld_check_bench DIRS ${CMAKE_SOURCE_DIR}/bench
                     LINK BusiModel ${bench_forms} benchmark::benchmark PkgConfig::MUPARSER)
  # The spreadsheet export and bill search benchmarks read what the build makes.
  target_compile_definitions(kvld_check_bench PRIVATE KVLD_BUILD_LIBRARY_ROOT="${KVLD_BUILD_RESOURCES_DIR}"
    KVLD_BILL_DATABASE="${KVLD_BUILD_RESOURCES_DIR}/清单定额库/清单库/${KVLD_BILL_LIBRARY_FOLDER}/清单数据库.FDB")
  # The rule tree benchmark reads the shipped bill rules from the source tree.
  target_compile_definitions(kvld_check_bench PRIVATE KVLD_RESOURCES="${CMAKE_SOURCE_DIR}/Resources")
  # The recognition benchmark draws its floors with the tests' floor generator.
  target_include_directories(kvld_check_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The IFC conversion benchmark runs the IFC reader the build makes.
  if(TARGET ifc2json)
    target_compile_definitions(kvld_check_bench PRIVATE KVLD_IFC2JSON="$<TARGET_FILE:ifc2json>")
  endif()
endif()
