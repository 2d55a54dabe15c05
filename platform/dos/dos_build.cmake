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
