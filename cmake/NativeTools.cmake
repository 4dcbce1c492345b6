# Build-time tools in a cross build. They must run on the build machine, so they come from a
# native build of the same sources, which writes morvellan-tools.cmake into its folder; including
# that file defines the tools under their usual target names.
set(MORVELLAN_NATIVE_TOOLS "" CACHE PATH
  "A native build folder of these sources, whose build-time tools this cross build runs")
set(tools_file ${MORVELLAN_NATIVE_TOOLS}/morvellan-tools.cmake)
if(NOT MORVELLAN_NATIVE_TOOLS OR NOT EXISTS ${tools_file})
  message(FATAL_ERROR "A cross build needs -DMORVELLAN_NATIVE_TOOLS=<a native build folder>, "
                      "configured from these sources; no ${tools_file}")
endif()
include(${tools_file})
