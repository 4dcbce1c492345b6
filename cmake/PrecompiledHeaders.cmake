# Most of the compile time of a host or test file goes to parsing the standard library's
# headers (over 100,000 lines for a suite file); each target parses them once instead.
option(MORVELLAN_PRECOMPILED_HEADERS "Precompile the standard headers of the host and tests" ON)

set(MORVELLAN_STANDARD_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstring> <deque> <filesystem>
  <fstream> <functional> <limits> <map> <memory> <optional> <ostream> <set> <span> <sstream>
  <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
  <vector>)

# Precompiles the standard headers, and the further headers given, for the target.
function(morvellan_precompile target)
  if(MORVELLAN_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${MORVELLAN_STANDARD_HEADERS} ${ARGN})
  endif()
endfunction()

# The same for test code, with GoogleTest, when clang compiles it (the sanitizer build). GCC 12
# compiling test code against a precompiled standard library warns falsely from inside the
# library (array bounds of inlined string copies), which the library's own headers would have
# kept quiet.
function(morvellan_precompile_tests target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    morvellan_precompile(${target} <gtest/gtest.h>)
  endif()
endfunction()
