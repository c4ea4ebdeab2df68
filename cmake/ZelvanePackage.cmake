# Every package the build knows, lowest first; executables link all of them whole.
set_property(GLOBAL PROPERTY ZELVANE_PACKAGES "")

# zelvane_package(<folder> [DEPS <targets>...])
# One static library named after the folder, built from every .cpp below it.
# A package without sources yet becomes an interface library so dependants still link.
function(zelvane_package name)
  cmake_parse_arguments(PKG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${name}/*.cpp")
  set(deps)
  foreach(dep IN LISTS PKG_DEPS)
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    endif()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${deps})
    set_property(GLOBAL APPEND PROPERTY ZELVANE_PACKAGES ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# Packages register components and types from static initialisers that nothing references,
# so an executable takes every package's object files directly; the archives then add nothing.
function(zelvane_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  get_property(packages GLOBAL PROPERTY ZELVANE_PACKAGES)
  foreach(lib IN LISTS packages)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
  endforeach()
endfunction()

# zelvane_tests(<folder> [DEPS <targets>...])
# One GoogleTest program per package, from every .cpp below tests/<folder>.
function(zelvane_tests name)
  cmake_parse_arguments(TST "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target ${name}_tests)
  add_executable(${target} ${sources})
  zelvane_link_whole(${target} ${name} test_support ${TST_DEPS})
  target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ZELVANE_CONTENT=${CMAKE_SOURCE_DIR}/content")
endfunction()
