# The programs' icons and menu entries. Each icon is drawn by hand as an SVG; the build makes its
# PNG sizes from it, builds them into the program as Qt resources and lays them out with the SVG
# in a hicolor theme under build/share/, beside the menu entries' templates; the install step
# copies both to the desktop's share folder (desktop_entries.cmake).

find_program(TOVI_RSVG_CONVERT rsvg-convert)
if(NOT TOVI_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing (Debian package librsvg2-bin): run scripts/deps.sh")
endif()
set(TOVI_BUILD_SHARE ${CMAKE_BINARY_DIR}/share)
set(TOVI_ICON_SIZES 16 22 24 32 48 64 128 256)

# tovi_app_icon(<target> <name> <svg>): the icon <name> in the theme, and built into <target> as
# the resources ":/icons/<name>/<size>.png".
function(tovi_app_icon target name svg)
    cmake_path(ABSOLUTE_PATH svg)
    set(theme ${TOVI_BUILD_SHARE}/icons/hicolor)
    set(pngs)
    foreach(size IN LISTS TOVI_ICON_SIZES)
        set(folder ${theme}/${size}x${size}/apps)
        add_custom_command(OUTPUT ${folder}/${name}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${TOVI_RSVG_CONVERT} --width ${size} --height ${size}
                    --output ${folder}/${name}.png ${svg}
            DEPENDS ${svg}
            COMMENT "Drawing the ${size} x ${size} icon ${name}.png"
            VERBATIM)
        set_source_files_properties(${folder}/${name}.png PROPERTIES QT_RESOURCE_ALIAS ${size}.png)
        list(APPEND pngs ${folder}/${name}.png)
    endforeach()
    set(scalable ${theme}/scalable/apps/${name}.svg)
    add_custom_command(OUTPUT ${scalable}
        COMMAND ${CMAKE_COMMAND} -E copy ${svg} ${scalable}
        DEPENDS ${svg}
        VERBATIM)
    target_sources(${target} PRIVATE ${scalable})
    qt_add_resources(${target} ${name}_icon PREFIX /icons/${name} FILES ${pngs})
endfunction()

# tovi_menu_entry(<template>): a menu entry, <name>.desktop.in, for the install step.
function(tovi_menu_entry template)
    get_filename_component(name ${template} NAME)
    configure_file(${template} ${TOVI_BUILD_SHARE}/applications/${name} COPYONLY)
endfunction()
