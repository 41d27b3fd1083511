# The Windows build's programs under Wine, with what they need to start: the
# Qt and MinGW runtime DLLs on Wine's search path, Qt's plugins, and a Wine
# setup and home folder of their own in the build folder, so that nothing
# reaches the user's own ~/.wine or home. Writes wine-env.sh (to source) and
# wine-run (a program to run through) into the build folder and makes
# wine-run the emulator of the targets that follow.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()
set(KORVAN_WINE_PROGRAM ${CMAKE_CROSSCOMPILING_EMULATOR})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(KORVAN_MINGW_RUNTIME_DIR ${runtime_dll} DIRECTORY)
set(KORVAN_WINE_HOME ${PROJECT_BINARY_DIR}/wine-home)
# The DLLs of the libraries from scripts/build-windows-libs, as Wine names them.
set(KORVAN_WINE_LIBS_PATH "")
foreach(folder IN LISTS KORVAN_WINDOWS_LIBS)
    string(APPEND KORVAN_WINE_LIBS_PATH ";Z:${folder}/bin")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/wine-env.sh @ONLY CONTENT [=[
# Sourced by wine-run and by scripts/test-windows.
export HOME="@KORVAN_WINE_HOME@"
export WINEPREFIX="@KORVAN_WINE_HOME@/prefix"
export WINEARCH=win64 WINEDEBUG=-all
# Quiet: no .NET or browser add-ons to download, no menu entries on the desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH="Z:@KORVAN_WINDOWS_QT@/bin;Z:@KORVAN_MINGW_RUNTIME_DIR@;Z:/usr/@KORVAN_MINGW_TRIPLE@/lib@KORVAN_WINE_LIBS_PATH@"
export QT_PLUGIN_PATH="Z:@KORVAN_WINDOWS_QT@/plugins"
KORVAN_WINE="@KORVAN_WINE_PROGRAM@"
KORVAN_WINESERVER="$(dirname "$KORVAN_WINE")/wineserver"
mkdir -p "$WINEPREFIX"
]=])
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/wine-run @ONLY CONTENT [=[
#!/bin/sh
. "@PROJECT_BINARY_DIR@/wine-env.sh"
exec "$KORVAN_WINE" "$@"
]=])
file(CHMOD ${PROJECT_BINARY_DIR}/wine-run
    PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
        WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
