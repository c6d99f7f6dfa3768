# The sanitizer build (clang) leaves out the Qt layers, the programs and the
# benchmarks; with KVLD_CLANG_CHECK their sources are still compiled there for
# clang's diagnostics only (warnings as errors), so a change that clang refuses
# fails the same CI run. Nothing is linked: one object library per layer, each unit
# read once (-fsyntax-only) and cached by ccache. About 300 units, some 15
# CPU-minutes cold. The tests of the Qt layers are left to gcc.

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
