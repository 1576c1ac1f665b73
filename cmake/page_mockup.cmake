# Shared build helpers: one library target per source folder, one test
# executable per test folder. Sources are picked up by folder so that adding a
# file needs no build-script edit.

find_package(PkgConfig REQUIRED)

# Adds every existing sub-folder of the current folder that has a CMakeLists.txt.
function(pm_add_existing_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Keeps the given dependencies minus the project's own libraries that are not
# built (yet): a folder can name its neighbours before they have their first file.
function(pm_present_dependencies out)
  set(kept "")
  foreach(dep IN LISTS ARGN)
    if(TARGET ${dep} OR NOT dep MATCHES "^(platform_|web$|compose$|app_lib$|test_support$|page_assets$)")
      list(APPEND kept ${dep})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# pm_add_library(<target> [QT] [DEPS <libs>...]) builds the folder's .cpp files
# (all but main.cpp) into a static library whose headers are included as
# "<folder path>/<name>.h".
function(pm_add_library target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  pm_present_dependencies(deps ${ARG_DEPS})
  target_link_libraries(${target} PUBLIC ${deps})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# pm_add_tests(<target> [DEPS <libs>...] [QT]) builds the folder's *_test.cpp
# files into one GoogleTest executable and registers its tests with CTest.
# QT runs them on Qt's offscreen platform.
function(pm_add_tests target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  pm_present_dependencies(deps ${ARG_DEPS})
  target_link_libraries(${target} PRIVATE ${deps} GTest::gtest GTest::gmock GTest::gtest_main)
  set(env "")
  if(ARG_QT)
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${env}")
endfunction()
