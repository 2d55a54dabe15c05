# The DOS build: the core and platform/dos/ compiled for real mode (-m16, a 386 or
# later), linked without any host runtime into small-model MZ executables.
set(TREL_TESTS OFF CACHE BOOL "Build the tests" FORCE)
set(TREL_SANITIZE OFF CACHE BOOL "" FORCE)
set(TREL_FUZZ OFF CACHE BOOL "" FORCE)

add_compile_options(-m16 -march=i386 -ffreestanding -fno-pic -fno-stack-protector
                    -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-use-cxa-atexit
                    -fno-asynchronous-unwind-tables -mpreferred-stack-boundary=2
                    -ffunction-sections -fdata-sections)
set(trel_dos_linker_script ${CMAKE_SOURCE_DIR}/platform/dos/programs/small_model.ld)
add_link_options(-m16 -nostdlib -static -no-pie -Wl,--gc-sections
                 -Wl,-T,${trel_dos_linker_script})

# Links a DOS program and puts it into dist/ under its DOS name (NAME.EXE).
# Its link map (NAME.map beside the build's files) gives the segment sizes to bench/.
function(trel_dos_program target dos_name)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${trel_dos_linker_script})
  target_link_options(${target} PRIVATE -Wl,-Map=${CMAKE_BINARY_DIR}/maps/${dos_name}.map)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/maps)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${CMAKE_BINARY_DIR}/dist/${dos_name}.EXE
    VERBATIM)
endfunction()

# The message files beside the programs: made by the host build's catmake (DOS cannot
# run here), whose build folder TREL_HOST_MESSAGES names, with a TRELCMDI.LNG naming
# ENGLISH.MSG. Without that folder dist/ holds the programs alone.
set(TREL_HOST_MESSAGES "" CACHE PATH "The host build folder holding english.msg and german.msg")
function(trel_dos_messages)
  if(TREL_HOST_MESSAGES STREQUAL "")
    return()
  endif()
  set(dist ${CMAKE_BINARY_DIR}/dist)
  set(configuration ${CMAKE_BINARY_DIR}/TRELCMDI.LNG)
  file(WRITE ${configuration} "ENGLISH.MSG\r\n")
  set(outputs ${dist}/TRELCMDI.LNG)
  add_custom_command(OUTPUT ${dist}/TRELCMDI.LNG
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
    COMMAND ${CMAKE_COMMAND} -E copy ${configuration} ${dist}/TRELCMDI.LNG
    DEPENDS ${configuration} VERBATIM)
  foreach(stem english german)
    string(TOUPPER ${stem} upper)
    add_custom_command(OUTPUT ${dist}/${upper}.MSG
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
      COMMAND ${CMAKE_COMMAND} -E copy ${TREL_HOST_MESSAGES}/${stem}.msg ${dist}/${upper}.MSG
      DEPENDS ${TREL_HOST_MESSAGES}/${stem}.msg VERBATIM)
    list(APPEND outputs ${dist}/${upper}.MSG)
  endforeach()
  add_custom_target(dos_messages ALL DEPENDS ${outputs})
endfunction()
