# Makes the menu file with the desktop's verbs and compares it with the golden.
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "webgolden failed: ${failed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${GOLDEN} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${OUT} differs from ${GOLDEN}: the desktop's Save As no longer writes the golden bytes")
endif()
