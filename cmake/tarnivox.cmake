# Settings every Tarnivox target shares, applied per target.
function(tarnivox_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # The code of the modules and of the window program, each function in a section of its own,
  # so that the window program's link can place the functions a start runs side by side
  # (app/CMakeLists.txt). Calls into shared libraries go through the global offset table
  # instead of stubs in a procedure linkage table, which would lie apart from that code and
  # cost a start pages of their own.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" OR target STREQUAL "tarnivox")
    target_compile_options(${target} PRIVATE -ffunction-sections -fno-plt)
  endif()
  if(TARNIVOX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A QtTest suite: <suite>_test.cpp of the calling folder (plus SOURCES), linked with LIBRARIES
# and Qt Test, run offscreen as the CTest test <module>.<suite>.
function(tarnivox_qt_test module suite)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${suite}_test ${CMAKE_CURRENT_SOURCE_DIR}/${suite}_test.cpp ${arg_SOURCES})
  tarnivox_defaults(${suite}_test)
  target_link_libraries(${suite}_test PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${module}.${suite} COMMAND ${suite}_test)
  set_tests_properties(${module}.${suite} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
