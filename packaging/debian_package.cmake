# `cpack -G DEB` in the build folder: a Debian package of what `cmake --install` puts
# under /usr, its library dependencies found by dpkg-shlibdeps, the programs stripped.
set(TREL_PACKAGE_MAINTAINER "Trel interpreter team <trel@example.org>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_NAME trelcmdi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TREL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small DOS command interpreter with its message tools")
# The synopsis is the summary above; CPack indents these lines and turns the empty
# one into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "trelcmdi is an interactive DOS command interpreter: a prompt, built-in
commands such as DIR, COPY, MOVE, DEL and LANG, programs and batch files.
On Linux it plays DOS and the PC screen: drives are folders and the screen
is drawn on the terminal in the PC's colours. Almost every text it shows
comes from a message file, so it can speak any language.

catdump and catmake turn a message file into editable text and back;
setupgo starts an installer in the parent folder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION otherosfs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Folders as Debian makes them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
include(CPack)
