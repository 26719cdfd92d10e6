# Sets `result` to the C++ sources under the given folders.
function(quav_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quav_layer(name FOLDERS folder... USES target...)
# One layer of the game, on top of the layers it uses. Its objects go into quav_game.
function(quav_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
  quav_sources(sources ${LAYER_FOLDERS})
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  target_sources(quav_game PRIVATE $<TARGET_OBJECTS:${name}>)
endfunction()

# quav_tests(name FOLDERS folder... USES target...)
# A GoogleTest program whose cases CTest runs one by one, each in a process of its own.
function(quav_tests name)
  cmake_parse_arguments(TESTS "" "" "FOLDERS;USES" ${ARGN})
  quav_sources(sources ${TESTS_FOLDERS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${TESTS_USES} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
