# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Assembles one package folder; run by the package_<program> targets (cmake -P).
# FOLDER, PROGRAM, NAME, DESCRIPTION, AUTOSTART, FILES_FROM (may be empty or
# missing), SETUP, UNINSTALL, PROGRAM_FILE.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(COPY ${SETUP} ${UNINSTALL} ${PROGRAM_FILE} DESTINATION ${FOLDER})

set(files "")
if(FILES_FROM AND IS_DIRECTORY ${FILES_FROM})
    file(GLOB_RECURSE files RELATIVE ${FILES_FROM} LIST_DIRECTORIES false ${FILES_FROM}/*)
    list(SORT files)
    foreach(file IN LISTS files)
        get_filename_component(sub ${file} DIRECTORY)
        file(COPY ${FILES_FROM}/${file} DESTINATION ${FOLDER}/${sub})
    endforeach()
endif()

set(size 0)
file(GLOB_RECURSE everything ${FOLDER}/*)
foreach(file IN LISTS everything)
    file(SIZE ${file} bytes)
    math(EXPR size "${size} + ${bytes}")
endforeach()
math(EXPR size "(${size} + 1023) / 1024")

# Setup.ini is single-byte text with CR LF line ends; the names here are ASCII.
# Plain strings, not lists: the LINK line holds ";".
set(crlf "\r\n")
set(text "PROGRAMMNAME=${NAME}${crlf}PROGRAMMEXE=${PROGRAM}${crlf}PROGRAMMORDNER=${PROGRAM}${crlf}")
string(APPEND text "VERSION=1.0${crlf}BESCHREIBUNG=${DESCRIPTION}${crlf}GROESSE=${size}${crlf}")
string(APPEND text "AUTOSTART=${AUTOSTART}${crlf}")
foreach(file IN LISTS files)
    string(APPEND text "DATEI=${file}${crlf}")
endforeach()
string(APPEND text "LINK=${NAME} entfernen>Uninstall;${PROGRAM};${NAME} deinstallieren${crlf}")
file(WRITE ${FOLDER}/Setup.ini "${text}")
