# Run last by `cmake --install`: the menu entries, pointing at the installed programs, and the
# icons of the hicolor theme, into the share folder program_folder.cmake chose. TOVI_BUILD_SHARE
# is the build's share folder: the entries' templates and the icon theme the build laid out.

# A string value of a desktop entry: a backslash is written doubled.
function(tovi_entry_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text inside a double-quoted argument of an Exec line: ", `, $ and \ take a backslash; then the
# line is a string value. (A percent sign, which has no spelling inside quotes, never gets here.)
function(tovi_exec_quoted out text)
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" text "${text}")
    tovi_entry_string(text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The templates say Exec="@TOVI_EXEC_FOLDER@/program", TryExec=@TOVI_FOLDER@/program and
# Path=@TOVI_FOLDER@.
tovi_entry_string(TOVI_FOLDER "${CMAKE_INSTALL_PREFIX}")
tovi_exec_quoted(TOVI_EXEC_FOLDER "${CMAKE_INSTALL_PREFIX}")

# Each install writes its entries in a folder of its own, removed once they are installed, so
# installs into two folders at once never mix them up.
string(SHA1 tovi_key "${CMAKE_INSTALL_PREFIX}")
set(tovi_entries "${TOVI_BUILD_SHARE}/entries/${tovi_key}")
file(GLOB tovi_templates "${TOVI_BUILD_SHARE}/applications/*.desktop.in")
foreach(tovi_template IN LISTS tovi_templates)
    get_filename_component(tovi_entry "${tovi_template}" NAME_WLE)
    file(READ "${tovi_template}" tovi_text)
    string(CONFIGURE "${tovi_text}" tovi_text @ONLY)
    file(WRITE "${tovi_entries}/${tovi_entry}" "${tovi_text}")
    file(INSTALL DESTINATION "${TOVI_SHARE_FOLDER}/applications" TYPE FILE
         FILES "${tovi_entries}/${tovi_entry}")
endforeach()
file(REMOVE_RECURSE "${tovi_entries}")
file(INSTALL DESTINATION "${TOVI_SHARE_FOLDER}/icons" TYPE DIRECTORY
     FILES "${TOVI_BUILD_SHARE}/icons/hicolor")
