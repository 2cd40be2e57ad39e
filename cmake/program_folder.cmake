# Run first by `cmake --install`: where the program folder and the desktop's share folder are.
# TOVI_DEFAULT_PROGRAM_FOLDER is the build's default prefix.
#
# The default program folder, "~/Tovi", is taken in the home of whoever runs the install, at
# install time; any prefix beginning with "~/" is read the same way. With the default, the menu entries and icons go to the user's own
# share folder (XDG_DATA_HOME, else ~/.local/share), where the desktop finds them; with a prefix
# of one's own they go under the prefix's share/ folder.

set(tovi_prefix "${CMAKE_INSTALL_PREFIX}")
if(tovi_prefix MATCHES "^~(/|$)")
    if("$ENV{HOME}" STREQUAL "")
        message(FATAL_ERROR "HOME is not set: give the program folder with --prefix <folder>")
    endif()
    string(REGEX REPLACE "^~" "$ENV{HOME}" CMAKE_INSTALL_PREFIX "${tovi_prefix}")
endif()
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE)
string(REGEX REPLACE "(.)/$" "\\1" CMAKE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")

# Refused before anything is installed: a menu entry holds the folder on a line of its own, so a
# line break or another control character would make it say something else, and the quoted
# program path of its Exec line cannot hold a percent sign; CMake takes a backslash for a folder
# separator when it creates folders.
string(ASCII 1 tovi_first_control)
string(ASCII 31 tovi_last_control)
string(ASCII 127 tovi_delete)
if(CMAKE_INSTALL_PREFIX MATCHES "[${tovi_first_control}-${tovi_last_control}${tovi_delete}%\\]")
    message(FATAL_ERROR "The program folder's name holds a control character, a percent sign or "
                        "a backslash: choose another folder with --prefix <folder>")
endif()

if(tovi_prefix STREQUAL TOVI_DEFAULT_PROGRAM_FOLDER)
    set(tovi_data_home "$ENV{XDG_DATA_HOME}")
    if(NOT IS_ABSOLUTE "${tovi_data_home}")
        set(tovi_data_home "$ENV{HOME}/.local/share")
    endif()
    set(TOVI_SHARE_FOLDER "${tovi_data_home}")
else()
    set(TOVI_SHARE_FOLDER "${CMAKE_INSTALL_PREFIX}/share")
endif()
message(STATUS "Program folder: ${CMAKE_INSTALL_PREFIX}")
message(STATUS "Menu entries and icons: ${TOVI_SHARE_FOLDER}")
