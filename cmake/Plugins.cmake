# Plug-in libraries as a host finds them: "<name>.aip" in a plug-in folder, exporting PluginMain
# alone, with no undefined symbols.
#
#   morvellan_plugin_library(<target> OUTPUT_NAME <name> FOLDER <plug-in folder>)
#
# On Windows the file is a DLL that stands alone, as users copy it into the application's plug-in
# folder: the compiler's runtime is linked in, not left to DLLs beside it.
function(morvellan_plugin_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME;FOLDER" "")
  if(NOT arg_OUTPUT_NAME OR NOT arg_FOLDER OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "morvellan_plugin_library(${target} OUTPUT_NAME <name> FOLDER <dir>)")
  endif()
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${arg_OUTPUT_NAME}
    PREFIX ""
    SUFFIX ".aip"
    LIBRARY_OUTPUT_DIRECTORY ${arg_FOLDER}
    RUNTIME_OUTPUT_DIRECTORY ${arg_FOLDER}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(WIN32)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/plugin_exports.def)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  else()
    set(exports ${PROJECT_SOURCE_DIR}/cmake/plugin_exports.map)
    target_link_options(${target} PRIVATE -Wl,--version-script=${exports})
    # A plug-in needs nothing from the host's program. Clang's sanitizer runtimes are the
    # exception: they live in the program that loads the plug-in, not in a library of their own.
    if(NOT (MORVELLAN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
      target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports})
  endif()
endfunction()
