# Cross build for 64-bit Windows with Debian's mingw-w64 compilers (the POSIX
# thread model, for std::thread and std::mutex); the programs run under Wine:
#   cmake -S . -B build/windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake \
#       -DKORVAN_BUILD_QT=OFF -DKORVAN_BUILD_BENCH=OFF
# With the Qt that scripts/build-windows-qt makes, the window too:
#   -DKORVAN_WINDOWS_QT=QT-FOLDER (and KORVAN_BUILD_QT=ON)
# With the libraries that scripts/build-windows-libs makes (parts and stock
# lists, QR codes), their folders as a list:
#   -DKORVAN_WINDOWS_LIBS="$(scripts/build-windows-libs | paste -sd';')"
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORVAN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVAN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVAN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVAN_MINGW_TRIPLE}-windres)

set(KORVAN_WINDOWS_QT "" CACHE PATH "Qt built for Windows (scripts/build-windows-qt)")
set(KORVAN_WINDOWS_LIBS "" CACHE STRING
    "Folders of the libraries built for Windows (scripts/build-windows-libs)")
set(CMAKE_FIND_ROOT_PATH /usr/${KORVAN_MINGW_TRIPLE} ${KORVAN_WINDOWS_QT} ${KORVAN_WINDOWS_LIBS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs that need no MinGW runtime DLLs beside them. With Qt's DLLs, which
# use the shared C++ runtime, the programs share it, so that one runtime
# holds the exceptions and allocations that cross between them.
if(KORVAN_WINDOWS_QT)
    list(APPEND CMAKE_PREFIX_PATH ${KORVAN_WINDOWS_QT})
else()
    set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()

# ctest starts the programs through Wine.
find_program(KORVAN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KORVAN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVAN_WINE})
endif()
