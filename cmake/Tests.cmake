# One test program per room, each linked with the whole game and the playtest driver.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/fixtures ${PROJECT_BINARY_DIR}/fixtures SYMBOLIC)

# Tests have a precompiled header of their own, with GoogleTest in it.
file(GLOB support CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test-support STATIC ${support})
target_link_libraries(test-support PUBLIC common app GTest::gmock GTest::gtest_main)
get_target_property(headers precompiled PRECOMPILE_HEADERS)
target_precompile_headers(test-support PRIVATE ${headers} <gtest/gtest.h> <gmock/gmock.h>)

foreach(room IN LISTS rooms ITEMS content)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${room}/*.cpp)
  if(sources)
    add_executable(${room}-tests ${sources})
    target_link_libraries(${room}-tests PRIVATE test-support playtest devserver)
    target_precompile_headers(${room}-tests REUSE_FROM test-support)
    add_dependencies(${room}-tests art)
    gtest_discover_tests(${room}-tests TEST_PREFIX ${room}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
  endif()
endforeach()

add_test(NAME art-bake COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/bake/test_bake.py)
# A server that resets when its last client leaves drops the connections it has not answered yet, a dialog's among them;
# on a desktop other clients always stay connected.
set(in_a_window xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24 -noreset" ${Python3_EXECUTABLE}
    ${PROJECT_SOURCE_DIR}/tests/window/test_window.py ${PROJECT_BINARY_DIR})
add_test(NAME real-window COMMAND ${in_a_window} WindowTest)
add_test(NAME installed COMMAND ${in_a_window} InstallTest)
set_tests_properties(real-window installed PROPERTIES RUN_SERIAL ON)

# Playing every level takes an optimised build.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_test(NAME levels.bot-wins COMMAND zestora-playtest levels)
  add_test(NAME levels.idle-loses COMMAND zestora-playtest levels --player idle --seeds 1)
  add_test(NAME levels.upgrades-matter COMMAND zestora-playtest levels --kitchen bare)
  add_test(NAME campaign.whole COMMAND zestora-playtest campaign)
  add_test(NAME campaign.restarts COMMAND zestora-playtest campaign --until 2-5 --restart between-levels)
endif()
add_test(NAME monkey COMMAND zestora-playtest monkey --steps $<IF:$<CONFIG:Release>,100000,16000>)

# Every screen and panel in three screen shapes: in every language where the build is optimised, else in English.
file(GLOB languages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets/texts ${PROJECT_SOURCE_DIR}/assets/texts/*)
foreach(language IN LISTS languages)
  if(language STREQUAL "English" OR CMAKE_BUILD_TYPE STREQUAL "Release")
    add_test(NAME gallery.${language} COMMAND zestora-playtest gallery --language ${language})
  endif()
endforeach()

# The leak checker must get through a thread-local block where it could misread one.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=[a-z,]*address")
  add_library(thread-block MODULE tests/sanitizers/ThreadBlock.cpp)
  add_executable(ends-with-a-thread-block tests/sanitizers/EndsWithAThreadBlock.cpp)
  target_link_libraries(ends-with-a-thread-block PRIVATE ${CMAKE_DL_LIBS})
  add_test(NAME leak-check.thread-block COMMAND ends-with-a-thread-block $<TARGET_FILE:thread-block>)
endif()
