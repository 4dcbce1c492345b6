# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix).
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MingwToolchain.cmake \
#         -DMORVELLAN_NATIVE_TOOLS=<a Linux build folder>
#
# The build-time tools (the resource compiler, the picture and icon drawers) run on this machine,
# so they come from a Linux build of the same sources; see MORVELLAN_NATIVE_TOOLS.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MORVELLAN_MINGW_PREFIX x86_64-w64-mingw32)
# The posix flavour: its C++ library has std::thread and std::mutex.
set(CMAKE_C_COMPILER ${MORVELLAN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MORVELLAN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MORVELLAN_MINGW_PREFIX}-windres)
set(CMAKE_ASM_COMPILER ${MORVELLAN_MINGW_PREFIX}-gcc-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${MORVELLAN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs under wine, so that ctest runs the cross-built tests on this machine.
find_program(MORVELLAN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(MORVELLAN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MORVELLAN_WINE})
endif()

# -O2 rather than -O3: at -O3 this compiler (GCC 12) warns falsely of overlapping copies inside
# its own std::string.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds")
