# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Package folders that "sudo ./Setup" inside installs for real:
# ${CMAKE_BINARY_DIR}/packages/<program>/ with Setup, Uninstall, the program, its
# files and a Setup.ini naming them. Assembled afresh on every build, so files
# added to the sample folder later are picked up.
function(quendrix_package program)
    cmake_parse_arguments(arg "" "NAME;DESCRIPTION;AUTOSTART;FILES_FROM" "" ${ARGN})
    set(folder ${CMAKE_BINARY_DIR}/packages/${program})
    add_custom_target(package_${program} ALL
        COMMAND ${CMAKE_COMMAND}
            -D FOLDER=${folder}
            -D PROGRAM=${program}
            -D NAME=${arg_NAME}
            -D DESCRIPTION=${arg_DESCRIPTION}
            -D AUTOSTART=${arg_AUTOSTART}
            -D FILES_FROM=${arg_FILES_FROM}
            -D SETUP=$<TARGET_FILE:Setup>
            -D UNINSTALL=$<TARGET_FILE:Uninstall>
            -D PROGRAM_FILE=$<TARGET_FILE:${program}>
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_package.cmake
        DEPENDS Setup Uninstall ${program}
        COMMENT "Package folder ${folder}"
        VERBATIM)
endfunction()

quendrix_package(Geburtstage
    NAME Geburtstage
    DESCRIPTION "Erinnert an Geburtstage und Jahrestage"
    AUTOSTART EIN
    FILES_FROM ${CMAKE_SOURCE_DIR}/resources/sample)
quendrix_package(Wecker
    NAME Wecker
    DESCRIPTION "Wecker mit Wochenplan"
    AUTOSTART EIN)
