# GoogleTest for a cross build: Debian's googletest package ships the sources, built here with
# the cross compiler. Its own build names the targets as find_package(GTest) does.
set(googletest_source /usr/src/googletest)
if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
  message(FATAL_ERROR "${googletest_source} is missing: run scripts/install-deps")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(library gtest gtest_main gmock gmock_main)
  # Its sources are not ours to keep free of warnings.
  target_compile_options(${library} PRIVATE -w)
endforeach()
