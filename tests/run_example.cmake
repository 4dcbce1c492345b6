# Runs one example script in a folder of its own and checks what it leaves:
#   cmake -DHOST=<morvellan-host> -DPLUGINS=<folder> -DSCRIPT=<script> -DWORK=<folder>
#         [-DEMULATOR=<wine>] [-DPICTURES=OFF] -P run_example.cmake
# A host built without pictures runs the script without its PNG commands (export png, render).
# The script must succeed. When it wrote before.json and after.json (dumps of a document before
# it was saved and after it was opened again), the two must be equal but for the names of
# unlabelled objects, which are new objects after opening.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(DEFINED PICTURES AND NOT PICTURES)
  file(READ ${SCRIPT} text)
  string(REGEX REPLACE "\n[ \t]*(export[ \t]+png|render)[ \t][^\n]*" "\n" text "\n${text}")
  get_filename_component(name ${SCRIPT} NAME)
  set(SCRIPT ${WORK}/${name})
  file(WRITE ${SCRIPT} "${text}")
endif()
execute_process(
  COMMAND ${EMULATOR} ${HOST} --plugins ${PLUGINS} ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${result}):\n${errors}\n${output}")
endif()
if(EXISTS ${WORK}/before.json AND EXISTS ${WORK}/after.json)
  file(READ ${WORK}/before.json before)
  file(READ ${WORK}/after.json after)
  string(REGEX REPLACE "\"#[0-9]+\"" "\"#\"" before "${before}")
  string(REGEX REPLACE "\"#[0-9]+\"" "\"#\"" after "${after}")
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "the document opened again differs from the one saved")
  endif()
endif()
