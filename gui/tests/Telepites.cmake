# Installs the build tree BUILD into the fresh prefix PREFIX and fails unless zorvanto-gui,
# its desktop entry and its icon land in the standard places, the entry starting the
# installed program by name and naming the icon.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(f bin/zorvanto-gui share/applications/zorvanto-gui.desktop
          share/icons/hicolor/scalable/apps/zorvanto-gui.svg)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/zorvanto-gui.desktop" entry)
foreach(line "[Desktop Entry]" "\nType=Application\n" "\nExec=zorvanto-gui\n" "\nIcon=zorvanto-gui\n" "\nName=")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/zorvanto-gui.svg" icon)
if(NOT icon MATCHES "<svg[^>]*viewBox=")
  message(FATAL_ERROR "the icon is no scalable SVG")
endif()
file(REMOVE_RECURSE "${PREFIX}")
