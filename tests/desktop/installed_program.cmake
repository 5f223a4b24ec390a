# Installs the build into a fresh prefix, checks that everything a desktop
# needs is in its place, and starts the installed program: it must find its
# recordings and pictures in share/wortlinde and run until it is stopped.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -P installed_program.cmake
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${out}")
endif()

set(app_id io.github.wortlinde.Wortlinde)
foreach(file
        bin/wortlinde
        share/wortlinde/Sound/gtune.wav
        share/wortlinde/Sound/Blank.wav
        share/applications/${app_id}.desktop
        share/metainfo/${app_id}.metainfo.xml
        share/icons/hicolor/scalable/apps/${app_id}.svg
        share/icons/hicolor/48x48/apps/${app_id}.png
        share/icons/hicolor/128x128/apps/${app_id}.png
        share/icons/hicolor/256x256/apps/${app_id}.png
        share/man/man6/wortlinde.6)
    if(NOT EXISTS ${PREFIX}/${file})
        message(SEND_ERROR "not installed: ${file}")
    endif()
endforeach()
# The games that load pictures by name may not all be there yet: the folder is.
if(NOT IS_DIRECTORY ${PREFIX}/share/wortlinde/Pictures)
    message(SEND_ERROR "not installed: share/wortlinde/Pictures")
endif()
# Nothing of the build folder's layout travels along.
if(EXISTS ${PREFIX}/bin/Sound OR EXISTS ${PREFIX}/bin/Pictures)
    message(SEND_ERROR "Sound or Pictures installed beside the program")
endif()

# Headless: the splash shows for 2.5 s, then the menu; the program would run
# until its window is closed, so being stopped by the time-out is success.
execute_process(COMMAND ${PREFIX}/bin/wortlinde
    WORKING_DIRECTORY ${PREFIX}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 5)
if(NOT status MATCHES "timeout")
    message(SEND_ERROR "the installed program ended by itself (${status}):\n${out}${err}")
endif()
if(err MATCHES "found no")
    message(SEND_ERROR "the installed program did not find its folders:\n${err}")
endif()
