# What `cmake --install` puts under the prefix: the four programs in bin/, the message
# files and their sources in share/trelcmdi/, the manual pages in share/man/man1/ and
# the README with the package's copyright and changelog in share/doc/trelcmdi/.
include(GNUInstallDirs)
set(trel_data_folder ${CMAKE_INSTALL_DATADIR}/trelcmdi)
set(trel_doc_folder ${CMAKE_INSTALL_DATAROOTDIR}/doc/trelcmdi)

# The installed interpreter is a program of its own: it alone looks for english.msg in
# the data folder, found from its own folder, so the build tree's trelcmdi behaves as
# before and any prefix given at install time works.
file(RELATIVE_PATH trel_data_from_bin /${CMAKE_INSTALL_BINDIR} /${trel_data_folder})
add_executable(trelcmdi_installed shell/trelcmdi_main.cpp
               platform/backends/host/installed/installed_data_folder.cpp)
target_link_libraries(trelcmdi_installed PRIVATE shell)
set_source_files_properties(platform/backends/host/installed/installed_data_folder.cpp PROPERTIES
  COMPILE_DEFINITIONS "TREL_INSTALLED_DATA_FOLDER=\"${trel_data_from_bin}\"")
set_target_properties(trelcmdi_installed PROPERTIES
  OUTPUT_NAME trelcmdi RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/installed)

install(TARGETS trelcmdi_installed catdump catmake setupgo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/english.msg ${CMAKE_BINARY_DIR}/german.msg
              messages/english.lng messages/german.lng
        DESTINATION ${trel_data_folder})

# Manual pages go in compressed, as Debian wants them; man -l reads them so.
set(trel_pages)
foreach(page trelcmdi catdump catmake setupgo)
  set(source ${CMAKE_SOURCE_DIR}/packaging/man/${page}.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n < '${source}' > '${compressed}'"
    DEPENDS ${source} VERBATIM)
  list(APPEND trel_pages ${compressed})
endforeach()
set(compressed_changelog ${CMAKE_BINARY_DIR}/man/changelog.gz)
add_custom_command(OUTPUT ${compressed_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND sh -c "gzip -9n < '${CMAKE_SOURCE_DIR}/packaging/changelog' > '${compressed_changelog}'"
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(manual_pages ALL DEPENDS ${trel_pages} ${compressed_changelog})
install(FILES ${trel_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md packaging/copyright ${compressed_changelog} DESTINATION ${trel_doc_folder})

include(packaging/debian_package.cmake)
