# Desktop integration on freedesktop systems: the menu entry, the icon in the
# hicolor theme's sizes, the AppStream metadata and the copyright file.
# korvan and korvan-cli install themselves.
if(UNIX AND NOT APPLE)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/korvan.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/pictures/korvan.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
    foreach(size 16 22 24 48 64 128 256)
        install(FILES ${CMAKE_CURRENT_LIST_DIR}/pictures/icons/korvan-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME korvan.png)
    endforeach()

    # The newest release in the metadata is this version.
    configure_file(${CMAKE_CURRENT_LIST_DIR}/io.github.korvan.Korvan.metainfo.xml.in
        ${PROJECT_BINARY_DIR}/packaging/io.github.korvan.Korvan.metainfo.xml @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/io.github.korvan.Korvan.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvan)
endif()

# The generator of the pictures; not built by default. Run it and commit what
# it writes into packaging/pictures.
if(KORVAN_BUILD_QT)
    add_executable(korvan_make_pictures EXCLUDE_FROM_ALL
        ${CMAKE_CURRENT_LIST_DIR}/pictures/MakePictures.cpp)
    target_link_libraries(korvan_make_pictures PRIVATE Qt6::Gui)
endif()
