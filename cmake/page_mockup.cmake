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

# pm_add_library(<target> [DEPS <libs>...]) builds the folder's .cpp files into
# a static library whose headers are included as "<folder path>/<name>.h".
function(pm_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# pm_add_tests(<target> [DEPS <libs>...] [QT]) builds the folder's *_test.cpp
# files into one GoogleTest executable and registers its tests with CTest.
# QT runs them on Qt's offscreen platform.
function(pm_add_tests target)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(env "")
  if(ARG_QT)
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${env}")
endfunction()
