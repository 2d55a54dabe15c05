# The Linux backend: its service folders, its release (the message files, made by the
# build's own catmake, and the install rules with the Debian package, packaging/) and
# its test library (testing/), which only test programs and fuzzers link.
set(trel_backend_services console drives files heap program)

function(trel_backend_release)
  add_subdirectory(${CMAKE_SOURCE_DIR}/messages ${CMAKE_BINARY_DIR}/messages)
  include(${CMAKE_SOURCE_DIR}/packaging/install.cmake)
endfunction()

function(trel_backend_tests)
  if(TREL_TESTS OR TREL_FUZZ)
    add_subdirectory(${CMAKE_SOURCE_DIR}/platform/backends/host/testing
                     ${CMAKE_BINARY_DIR}/platform/backends/host/testing)
  endif()
endfunction()
