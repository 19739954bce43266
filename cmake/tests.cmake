harborlight_precompiled(test_headers <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

harborlight_sources(support_sources tests/support)
add_library(support OBJECT ${support_sources})
harborlight_expose(support tests/support)
target_link_libraries(support PUBLIC content GTest::gmock)
target_precompile_headers(support REUSE_FROM test_headers)

foreach(suite engine game play)
  set(program ${suite}_tests)
  harborlight_program(${program} FOLDER tests/${suite} HEADERS test_headers LAYERS engine game content support)
  target_link_libraries(${program} PRIVATE GTest::gmock_main)

  set(listing ${PROJECT_BINARY_DIR}/${program}.cmake)
  file(GENERATE OUTPUT ${listing} CONTENT
       "include(\"${PROJECT_SOURCE_DIR}/cmake/discover_tests.cmake\")\ndiscover_tests(\"$<TARGET_FILE:${program}>\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${listing})
endforeach()
target_link_libraries(engine_tests PRIVATE wrapped_libraries)

harborlight_program(benchmark FOLDER bench HEADERS test_headers LAYERS engine game content support)
target_link_libraries(benchmark PRIVATE wrapped_libraries)

# The real program in a virtual display, driven by mouse and keys.
add_test(NAME Window.FromTheSplashIntoTheCityAndOut
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/window/splash_to_city.sh $<TARGET_FILE:harborlight>)
set_tests_properties(Window.FromTheSplashIntoTheCityAndOut PROPERTIES LABELS whole TIMEOUT 600 SKIP_RETURN_CODE 77)
