# Fails unless the library exports exactly one symbol: PluginMain.
#   cmake -DLIBRARY=<file> [-DWINDOWS=ON -DOBJDUMP=<objdump of the cross tools>] -P check_exports.cmake
if(WINDOWS)
  # A DLL's export table, as objdump prints its names: "\t[   0] PluginMain".
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${LIBRARY}")
  endif()
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t\\[ *[0-9]+\\] [^\n]*\n)*" table
    "${dump}")
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" names "${table}")
  list(TRANSFORM names REPLACE "^\t\\[ *[0-9]+\\] " "")
  if(NOT names STREQUAL "PluginMain")
    message(FATAL_ERROR "expected PluginMain alone, found:\n${table}")
  endif()
  return()
endif()
execute_process(COMMAND nm -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(STRIP "${symbols}" symbols)
string(REGEX REPLACE "\n" ";" lines "${symbols}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT symbols MATCHES " T PluginMain$")
  message(FATAL_ERROR "expected PluginMain alone, found:\n${symbols}")
endif()
