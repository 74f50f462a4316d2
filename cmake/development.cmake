# What our own builds have and a user's has not.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror)

if(QUELM_SANITIZE)
  add_compile_options(-g -fsanitize=${QUELM_SANITIZE} -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${QUELM_SANITIZE})
endif()
if(QUELM_BUILD STREQUAL "fuzzers")
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

add_library(syntax_support STATIC rust_syntax/tests/support.cpp)
target_link_libraries(syntax_support PUBLIC rust_syntax)

# One test program for each library, from the files in its tests directory.
macro(add_unit_tests)
  enable_testing()
  find_package(GTest REQUIRED)
  foreach(library rust_syntax plyset_derive_impl quelm_macro_utils quelm_plyset_derive)
    file(GLOB sources CONFIGURE_DEPENDS "${library}/tests/*_test.cpp")
    add_executable(${library}_test ${sources})
    target_link_libraries(${library}_test PRIVATE ${library} syntax_support GTest::gmock_main)
    add_test(NAME ${library} COMMAND ${library}_test
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/${library}/tests")
    set_tests_properties(${library} PROPERTIES TIMEOUT 300)
  endforeach()

  # The C++ side as a shared object, for the test that unloads it and loads it again.
  add_library(loadable MODULE quelm_plyset_derive/tests/loadable.cpp)
  target_link_libraries(loadable PRIVATE quelm_plyset_derive)
  target_link_options(loadable PRIVATE LINKER:--exclude-libs,ALL)
  add_dependencies(quelm_plyset_derive_test loadable)
  target_compile_definitions(quelm_plyset_derive_test PRIVATE LOADABLE="$<TARGET_FILE:loadable>")
endmacro()
