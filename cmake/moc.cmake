# The meta-object code of the program's QObject classes, made by moc without
# CMake's AUTOMOC. AUTOMOC hands moc every include folder of the target, so moc
# preprocesses Qt's headers behind each of ours (two thirds of a second a
# header, and a scanning pass per target, for each of some seventy targets);
# moc needs none of that for our classes, and alone on the file it takes a few
# milliseconds.
#
# robomichi_moc(<target>)
#   Call after every source is added. At build time, each of the target's
#   headers that declares a Q_OBJECT, Q_GADGET or Q_NAMESPACE gets its
#   moc_<name>.cpp, all compiled together as one file of the target, and each
#   such .cpp its <name>.moc, which the .cpp includes at its end. The files are
#   looked at again whenever one of them changes, so a class that gains or
#   loses Q_OBJECT needs no new configure run; what moc writes replaces a file
#   only when it differs, so an edit that changes no class compiles nothing more.
#
# Run as a script (cmake -P), it does that work: MOC, OUT (the folder) and
# SOURCES (the target's source files, ';' replaced by '|').

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" sources "${SOURCES}")
  file(MAKE_DIRECTORY "${OUT}")  # the Makefile generator does not make an output's folder
  set(includes "")
  foreach(src IN LISTS sources)
    file(STRINGS "${src}" declares REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
    if(NOT declares)
      continue()
    endif()
    get_filename_component(ext "${src}" LAST_EXT)
    get_filename_component(base "${src}" NAME_WLE)
    if(ext STREQUAL ".h")
      set(out "${OUT}/moc_${base}.cpp")
      string(APPEND includes "#include \"moc_${base}.cpp\"\n")
    else()
      set(out "${OUT}/${base}.moc")
    endif()
    execute_process(COMMAND "${MOC}" "${src}" -o "${out}.new" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "moc failed on ${src}")
    endif()
    file(COPY_FILE "${out}.new" "${out}" ONLY_IF_DIFFERENT)
    file(REMOVE "${out}.new")
  endforeach()
  file(CONFIGURE OUTPUT "${OUT}/mocs.cpp" CONTENT "// Made at build time by cmake/moc.cmake.\n${includes}")
  return()
endif()

set(ROBOMICHI_MOC_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(robomichi_moc target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files "")
  foreach(src IN LISTS sources)
    if(src MATCHES "\\.(h|cpp)$")
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir})
      list(APPEND files ${src})
    endif()
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  string(REPLACE ";" "|" joined "${files}")
  add_custom_command(
    OUTPUT ${out}/mocs.cpp
    COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt6::moc> -DOUT=${out} "-DSOURCES=${joined}"
            -P ${ROBOMICHI_MOC_SCRIPT}
    DEPENDS ${files} ${ROBOMICHI_MOC_SCRIPT} Qt6::moc
    COMMENT "Meta-object code of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out}/mocs.cpp)
  target_include_directories(${target} PRIVATE ${out})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()
