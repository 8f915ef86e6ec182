# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -P starts_from_desktop_entry.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(entry ${prefix}/share/applications/quotes.desktop)
foreach(file bin/quotes share/applications/quotes.desktop share/icons/hicolor/256x256/apps/quotes.png
             share/quotes/Info.json share/quotes/tour.json share/quotes/fonts/fonts.json
             share/quotes/assets/homebg.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} ${entry} RESULT_VARIABLE status OUTPUT_VARIABLE problems
                  ERROR_VARIABLE problems)
  if(NOT status EQUAL 0 OR NOT problems STREQUAL "")
    message(FATAL_ERROR "the desktop entry is not valid:\n${problems}")
  endif()
endif()

file(STRINGS ${entry} exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=" "" exec "${exec}")
separate_arguments(command UNIX_COMMAND "${exec}")
if(NOT command STREQUAL "${prefix}/bin/quotes")
  message(FATAL_ERROR "the entry starts '${exec}', not the installed program")
endif()

# Nothing of the build tree may help it: no bundle from the environment, a display nobody has.
file(MAKE_DIRECTORY ${WORK_DIR}/tmp ${WORK_DIR}/config)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QUOTES_BUNDLE --unset=DISPLAY --unset=WAYLAND_DISPLAY
          TMPDIR=${WORK_DIR}/tmp XDG_CONFIG_HOME=${WORK_DIR}/config ${command}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${status}):\n${output}")
endif()
file(GLOB shots ${WORK_DIR}/tmp/quotes-tour.*/*.png)
list(LENGTH shots count)
if(count EQUAL 0)
  message(FATAL_ERROR "the installed program showed nothing:\n${output}")
endif()
message(STATUS "started from ${entry}: ${count} screenshots")
