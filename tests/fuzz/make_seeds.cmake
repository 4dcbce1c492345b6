# Makes the seeds of the document reader and the shell:
#   cmake -DHOST=<morvellan-host> -DSEEDS=<folder> -DDOCUMENT_SCRIPTS=<scripts>
#         -DSHELL_SCRIPTS=<scripts> -P make_seeds.cmake
# Each document script runs in a folder of its own, with no plug-ins, and every document it
# saves becomes a seed of the document reader. Every script is a seed of the shell.
file(REMOVE_RECURSE ${SEEDS}/document_reader ${SEEDS}/shell_script ${SEEDS}/work)
file(MAKE_DIRECTORY ${SEEDS}/document_reader ${SEEDS}/shell_script ${SEEDS}/work/plugins)
foreach(script IN LISTS DOCUMENT_SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  set(work ${SEEDS}/work/${name})
  file(MAKE_DIRECTORY ${work})
  execute_process(
    COMMAND ${HOST} --plugins ${SEEDS}/work/plugins ${script}
    WORKING_DIRECTORY ${work}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed (${result}):\n${errors}\n${output}")
  endif()
  file(GLOB saved ${work}/*.mvd)
  foreach(document IN LISTS saved)
    get_filename_component(file ${document} NAME)
    file(COPY_FILE ${document} ${SEEDS}/document_reader/${name}-${file})
  endforeach()
endforeach()
file(REMOVE_RECURSE ${SEEDS}/work)
foreach(script IN LISTS SHELL_SCRIPTS)
  if(script STREQUAL "")
    continue()
  endif()
  get_filename_component(name ${script} NAME)
  file(COPY_FILE ${script} ${SEEDS}/shell_script/${name})
endforeach()
file(TOUCH ${SEEDS}/document_reader.stamp ${SEEDS}/shell_script.stamp)
