# Shared build helpers: one library target per source folder, one test
# executable per test folder. Sources are picked up by folder so that adding a
# file needs no build-script edit; what would otherwise be skipped without a
# word (a folder without CMakeLists.txt or without sources, a misspelt library
# name) stops the configuration with a message naming it.

find_package(PkgConfig REQUIRED)

# The project's own libraries, lowest layer first. Every list of them (the
# benchmarks', the fuzz targets') comes from here.
set(PM_LIBRARIES platform_runtime platform_grid web_text web_regex web_http web_query platform_ui compose app_lib)
# The names of the project's own targets: a dependency of this form must name
# one, so that a misspelt name fails here instead of at link time.
set(PM_OWN_TARGET_PATTERN "^(platform_[a-z_]+|web_[a-z_]+|compose|app_lib|test_support|page_assets)$")

# Adds the given sub-folders of the current folder; each must have a CMakeLists.txt.
function(pm_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "${folder}: the folder has no CMakeLists.txt (or does not exist)")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# Fails when a folder below <root> holds C++ sources but no CMakeLists.txt:
# its files would otherwise be left out of the build without a word.
function(pm_check_folders root)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
  foreach(source IN LISTS sources)
    get_filename_component(dir ${source} DIRECTORY)
    if(NOT EXISTS ${dir}/CMakeLists.txt)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
      message(FATAL_ERROR "${folder}: the folder holds C++ sources but no CMakeLists.txt")
    endif()
  endforeach()
endfunction()

# The project's libraries this configuration builds (the Qt ones only with PAGE_MOCKUP_QT).
function(pm_built_libraries out)
  set(built "")
  foreach(lib IN LISTS PM_LIBRARIES)
    if(TARGET ${lib})
      list(APPEND built ${lib})
    endif()
  endforeach()
  set(${out} ${built} PARENT_SCOPE)
endfunction()

# Fails on a dependency that looks like one of the project's targets but names none.
function(pm_check_dependencies)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "${PM_OWN_TARGET_PATTERN}" AND NOT TARGET ${dep})
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
      string(REPLACE ";" ", " libraries "${PM_LIBRARIES}")
      message(FATAL_ERROR "${folder}: '${dep}' names no target of the project (its libraries: ${libraries}; "
                          "a library must be added before the folders that use it)")
    endif()
  endforeach()
endfunction()

# The folder's .cpp files (all but main.cpp); <what> names what they build, for the error.
function(pm_folder_sources out what)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    message(FATAL_ERROR "${folder}: the folder has no .cpp files to build ${what} from")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# pm_add_library(<target> [QT] [DEPS <libs>...]) builds the folder's .cpp files
# (all but main.cpp) into a static library whose headers are included as
# "<folder path>/<name>.h".
function(pm_add_library target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  pm_folder_sources(sources "the library ${target}")
  pm_check_dependencies(${ARG_DEPS})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# pm_add_tests(<target> [DEPS <libs>...] [QT]) builds the folder's *_test.cpp
# files into one GoogleTest executable and registers its tests with CTest.
# QT gives it the widget tests' main (tests/support/qt_test_main.cpp), which
# puts it on Qt's offscreen platform however it is started.
function(pm_add_tests target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  pm_folder_sources(sources "the tests ${target}")
  pm_check_dependencies(${ARG_DEPS})
  add_executable(${target} ${sources})
  set(main GTest::gtest_main)
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    set(main "")
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock ${main})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  if(ARG_QT)
    # The whole executable, started by hand with no display and no platform
    # named: it must run as its tests do one by one under CTest. Alone, so that
    # no copy of one of its tests runs beside it.
    add_test(NAME ${target}_run_alone
             COMMAND env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY $<TARGET_FILE:${target}> --gtest_brief=1)
    set_tests_properties(${target}_run_alone PROPERTIES RUN_SERIAL ON)
  endif()
endfunction()
