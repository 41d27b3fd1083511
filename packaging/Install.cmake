# Desktop integration on freedesktop systems: the menu entry and the icon in
# the hicolor theme. korvan and korvan-cli install themselves.
if(UNIX AND NOT APPLE)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/korvan.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/pictures/korvan.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
endif()

# The generator of the two pictures; not built by default. Run it and commit
# what it writes into packaging/pictures.
if(KORVAN_BUILD_QT)
    add_executable(korvan_make_pictures EXCLUDE_FROM_ALL
        ${CMAKE_CURRENT_LIST_DIR}/pictures/MakePictures.cpp)
    target_link_libraries(korvan_make_pictures PRIVATE Qt6::Gui)
endif()
