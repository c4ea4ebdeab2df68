# zelvane_fuzz_target(<folder>)
# fuzz/<folder>/ holds one target: its entry point (*.cpp), corpus/ (seed inputs), findings/
# (inputs that once failed) and, where it helps, <folder>.dict.
# An ordinary build makes fuzz_replay_<folder>, a test that replays corpus/ and findings/;
# a ZELVANE_FUZZ build (clang with libFuzzer: `make fuzz`) makes the fuzzer fuzz_<folder>.
function(zelvane_fuzz_target name)
  set(dir "${CMAKE_SOURCE_DIR}/fuzz/${name}")
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(ZELVANE_FUZZ)
    set(target fuzz_${name})
    add_executable(${target} ${sources})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz ${target})
  else()
    set(target fuzz_replay_${name})
    add_executable(${target} ${sources} "${CMAKE_SOURCE_DIR}/fuzz/support/FuzzReplay.cpp")
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE ZELVANE_FUZZ_TARGET_FOLDER="${dir}")
    add_test(NAME fuzz_replay_${name} COMMAND ${target})
  endif()
  zelvane_link_whole(${target} app fuzz_support)
endfunction()
