# The open and save dialogs, the print window and printing.
target_sources(korvan_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DialogLists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DriveList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FolderList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form3.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form6.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathJoin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrintCommand.cpp)
