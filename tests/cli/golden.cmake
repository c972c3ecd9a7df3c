# Runs robomichi-cli once and compares its standard output, standard error and
# exit status with the expected files; also checks that the input file is left
# byte for byte as it was.
#   -DCLI=<program> -DARGS=<arguments separated by |> -DWORKDIR=<folder>
#   -DEXPECTED=<expected/name> (reads .out and, if present, .err)
#   -DSTATUS=<exit status> -DACTUAL=<where to leave the actual output>
#   -DINPUT=<input file, relative to WORKDIR, or empty>
#   -DFIFO=<name>: first makes WORKDIR and a named pipe of that name in it
#   -DSTDOUT=full|closed: the command's standard output is /dev/full (every
#    write fails: no space left) or closed; the expected .out is then empty
#   -DUPDATE=1 writes the expected files from the actual run instead.
# A command that has not ended after 120 s has hung, and fails.
string(REPLACE "|" ";" args "${ARGS}")
if(FIFO)
  file(MAKE_DIRECTORY "${WORKDIR}")
  file(REMOVE "${WORKDIR}/${FIFO}")
  execute_process(COMMAND mkfifo "${WORKDIR}/${FIFO}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the named pipe ${WORKDIR}/${FIFO}")
  endif()
endif()
if(INPUT AND EXISTS "${WORKDIR}/${INPUT}" AND NOT IS_DIRECTORY "${WORKDIR}/${INPUT}")
  file(SHA256 "${WORKDIR}/${INPUT}" before)
endif()
set(command "${CLI}" ${args})
if(STDOUT STREQUAL "full")
  set(command sh -c "exec \"$0\" \"$@\" >/dev/full" ${command})
elseif(STDOUT STREQUAL "closed")
  set(command sh -c "exec \"$0\" \"$@\" >&-" ${command})
endif()
execute_process(COMMAND ${command}
  WORKING_DIRECTORY "${WORKDIR}"
  TIMEOUT 120
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)

if(UPDATE)
  file(WRITE "${EXPECTED}.out" "${out}")
  if(err)
    file(WRITE "${EXPECTED}.err" "${err}")
  else()
    file(REMOVE "${EXPECTED}.err")
  endif()
  message(STATUS "updated ${EXPECTED} (exit status ${status})")
  return()
endif()

set(failures "")
file(READ "${EXPECTED}.out" expectedOut)
if(NOT out STREQUAL expectedOut)
  file(WRITE "${ACTUAL}.out" "${out}")
  string(APPEND failures "standard output differs: diff ${EXPECTED}.out ${ACTUAL}.out\n")
endif()
set(expectedErr "")
if(EXISTS "${EXPECTED}.err")
  file(READ "${EXPECTED}.err" expectedErr)
endif()
if(NOT err STREQUAL expectedErr)
  file(WRITE "${ACTUAL}.err" "${err}")
  string(APPEND failures "standard error differs: diff ${EXPECTED}.err ${ACTUAL}.err\n")
endif()
if(NOT status STREQUAL STATUS)
  string(APPEND failures "exit status ${status}, expected ${STATUS}\n")
endif()
if(DEFINED before)
  file(SHA256 "${WORKDIR}/${INPUT}" after)
  if(NOT before STREQUAL after)
    string(APPEND failures "the input file ${INPUT} was changed\n")
  endif()
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
