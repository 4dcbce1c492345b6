# Resources carried inside a library's file. On Windows, rescomp writes a resource script that
# windres compiles into the DLL's resource section. Elsewhere, as a DLL carries them: rescomp
# compiles a JSON manifest into a resource table, and a generated assembly file places that table
# in an allocated, read-only ".rsrc" section. Hosts read the section from the file (it survives
# strip) without loading the library.
#
#   morvellan_target_resources(<target> MANIFEST <manifest.json>
#                              [SEARCH_DIRS <dir>...] [DEPENDS <file-or-target>...])
#
# SEARCH_DIRS are where relative file names of the manifest are looked up after the manifest's
# own folder (e.g. the folder a generated bitmap lands in). DEPENDS are the targets or files that
# produce such files; rescomp re-runs when the manifest or any file it read changes.
function(morvellan_target_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MANIFEST" "SEARCH_DIRS;DEPENDS")
  if(NOT arg_MANIFEST OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "morvellan_target_resources(${target} MANIFEST <file> ...): bad arguments")
  endif()
  # The linker would concatenate two tables into one unreadable section.
  get_target_property(existing ${target} MORVELLAN_RESOURCE_MANIFEST)
  if(existing)
    message(FATAL_ERROR "${target} already carries the resources of ${existing}")
  endif()
  set_target_properties(${target} PROPERTIES MORVELLAN_RESOURCE_MANIFEST ${arg_MANIFEST})

  cmake_path(ABSOLUTE_PATH arg_MANIFEST BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(table ${dir}/resources.bin)
  set(search_args)
  foreach(search_dir IN LISTS arg_SEARCH_DIRS)
    list(APPEND search_args -I ${search_dir})
  endforeach()

  if(WIN32)
    set(script ${dir}/resources.rc)
    file(MAKE_DIRECTORY ${dir})
    add_custom_command(
      OUTPUT ${script}
      COMMAND rescomp ${search_args} --depfile ${script}.d --rc ${arg_MANIFEST} ${script}
      DEPENDS rescomp ${arg_MANIFEST} ${arg_DEPENDS}
      DEPFILE ${script}.d
      COMMENT "Compiling the resources of ${target}"
      VERBATIM)
    target_sources(${target} PRIVATE ${script})
    return()
  endif()

  add_custom_command(
    OUTPUT ${table}
    COMMAND rescomp ${search_args} --depfile ${table}.d ${arg_MANIFEST} ${table}
    DEPENDS rescomp ${arg_MANIFEST} ${arg_DEPENDS}
    DEPFILE ${table}.d
    COMMENT "Compiling the resources of ${target}"
    VERBATIM)

  # Preprocessed assembly (.S): compilers then use the definitions and dependency flags that CMake
  # passes to every source instead of warning about them.
  set(asm ${dir}/resources.S)
  file(CONFIGURE OUTPUT ${asm} CONTENT [[
/* Generated: the resource table of @target@, read by hosts from the library file. */
	.section .rsrc,"a",@progbits
	.balign 4
	.incbin "@table@"
	.section .note.GNU-stack,"",@progbits
]] @ONLY)
  # The assembler does not report .incbin files as dependencies.
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${table})
  target_sources(${target} PRIVATE ${asm} ${table})
endfunction()
