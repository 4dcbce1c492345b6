# In a cross build, the header-only libraries come from the build machine's Debian packages. Only
# their own folders are put on the include path, never /usr/include itself, whose C library
# headers belong to the build machine.
set(header_root ${CMAKE_BINARY_DIR}/header-only)
foreach(folder nlohmann CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps")
  endif()
  file(MAKE_DIRECTORY ${header_root})
  file(CREATE_LINK /usr/include/${folder} ${header_root}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${header_root})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${header_root})
