# The Debian package (cpack, or scripts/package): whatever the project
# installs, under /usr. The version is the project's; the dependencies are
# worked out from the installed binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvan)
set(CPACK_PACKAGE_VENDOR "TALMERO Brindlecraft")
set(CPACK_PACKAGE_CONTACT "TALMERO Brindlecraft")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan how rectangular plates are cut from master plates")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvan plans how rectangular plates are cut from stock sheets, the master "
    "plates: type the plate list, set the master plate's size, the blade "
    "thickness and whether plates may turn, and get a to-scale layout, sheet by "
    "sheet, ready to print. korvan-cli does the same for layout files without a "
    "window.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/korvan/korvan)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
