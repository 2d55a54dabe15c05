# The DOS build: the core and this backend compiled for real mode (-m16, a 386 or
# later), linked without any host runtime into small-model MZ executables; its release
# (dist/) and the test programs the DOSBox tests run (tests/dos/).
set(trel_backend_services console drives files heap program)
set(TREL_TESTS OFF CACHE BOOL "Build the tests" FORCE)
set(TREL_SANITIZE OFF CACHE BOOL "" FORCE)
set(TREL_FUZZ OFF CACHE BOOL "" FORCE)

# The compiler's flags for real mode, one per line in compile_flags.txt (which the
# real-mode check of scripts/freestanding-check.sh reads too).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/compile_flags.txt trel_dos_compile_flags REGEX "^-")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/compile_flags.txt)
add_compile_options(${trel_dos_compile_flags})
set(trel_dos_linker_script ${CMAKE_SOURCE_DIR}/platform/backends/dos/program/small_model.ld)
add_link_options(-m16 -nostdlib -static -no-pie -Wl,--gc-sections -Wl,--build-id=none
                 -Wl,-T,${trel_dos_linker_script})

# The release is dist/, made afresh at every build so that nothing else stays there;
# tests/ holds what the DOSBox tests run: the test programs and a copy of the release
# beside them, so that one folder serves them all.
set(trel_dos_dist ${CMAKE_BINARY_DIR}/dist)
set(trel_dos_tests ${CMAKE_BINARY_DIR}/test-programs)

# Links a DOS program and puts it into the given folders under its DOS name (NAME.EXE).
# The link makes an ELF file, turned into the MZ file's bytes (exe/NAME.EXE) by objcopy:
# ld drops no unused section (--gc-sections) when it writes the binary format itself.
# Its link map (maps/NAME.map) gives the segment sizes to bench/.
function(trel_dos_program_into target dos_name)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${trel_dos_linker_script})
  target_link_options(${target} PRIVATE -Wl,-Map=${CMAKE_BINARY_DIR}/maps/${dos_name}.map)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/maps)
  set(executable ${CMAKE_BINARY_DIR}/exe/${dos_name}.EXE)
  set(copies COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/exe
             COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:${target}> ${executable})
  foreach(folder ${ARGN})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${CMAKE_COMMAND} -E copy ${executable} ${folder}/${dos_name}.EXE)
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD ${copies} VERBATIM)
endfunction()

# The program's stack in bytes: it then holds no more memory than its image and that
# stack (see small_model.ld).
function(trel_dos_stack target bytes)
  target_link_options(${target} PRIVATE -Wl,--defsym=__stack_request=${bytes})
endfunction()

# A test program: into tests/ alone, never into the release.
function(trel_dos_program target dos_name)
  trel_dos_program_into(${target} ${dos_name} ${trel_dos_tests})
endfunction()

# A program of the release: into tests/ now and into dist/ by trel_dos_release.
function(trel_dos_release_program target dos_name)
  trel_dos_program_into(${target} ${dos_name} ${trel_dos_tests})
  set_property(GLOBAL APPEND PROPERTY trel_dos_release_files ${dos_name}.EXE ${CMAKE_BINARY_DIR}/exe/${dos_name}.EXE)
  set_property(GLOBAL APPEND PROPERTY trel_dos_release_targets ${target})
endfunction()

# The files of the release beside the programs: the message files made by the host
# build's catmake (DOS cannot run here), whose build folder TREL_HOST_MESSAGES names,
# their sources, a TRELCMDI.LNG naming ENGLISH.MSG and the README.TXT for DOS users.
# Without that folder the release holds the programs alone.
set(TREL_HOST_MESSAGES "" CACHE PATH "The host build folder holding english.msg and german.msg")
function(trel_dos_release_texts)
  if(TREL_HOST_MESSAGES STREQUAL "")
    return()
  endif()
  set(configuration ${CMAKE_BINARY_DIR}/TRELCMDI.LNG)
  file(WRITE ${configuration} "ENGLISH.MSG\r\n")
  set(files TRELCMDI.LNG ${configuration}
            README.TXT ${CMAKE_SOURCE_DIR}/platform/backends/dos/release/README.TXT)
  foreach(stem english german)
    string(TOUPPER ${stem} upper)
    list(APPEND files ${upper}.MSG ${TREL_HOST_MESSAGES}/${stem}.msg
                      ${upper}.LNG ${CMAKE_SOURCE_DIR}/messages/${stem}.lng)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY trel_dos_release_files ${files})
  set(outputs)
  while(files)
    list(POP_FRONT files name source)
    add_custom_command(OUTPUT ${trel_dos_tests}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${trel_dos_tests}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${trel_dos_tests}/${name}
      DEPENDS ${source} VERBATIM)
    list(APPEND outputs ${trel_dos_tests}/${name})
  endwhile()
  add_custom_target(dos_release_texts ALL DEPENDS ${outputs})
  set_property(GLOBAL APPEND PROPERTY trel_dos_release_targets dos_release_texts)
endfunction()

# dist/: the release programs of trel_dos_release_program and the texts, nothing more.
function(trel_dos_release)
  trel_dos_release_texts()
  get_property(files GLOBAL PROPERTY trel_dos_release_files)
  get_property(targets GLOBAL PROPERTY trel_dos_release_targets)
  set(copies)
  while(files)
    list(POP_FRONT files name source)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy ${source} ${trel_dos_dist}/${name})
  endwhile()
  add_custom_target(dos_release ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${trel_dos_dist}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${trel_dos_dist}
    ${copies} VERBATIM)
  add_dependencies(dos_release ${targets})
endfunction()

function(trel_backend_release)
  trel_dos_release_program(trelcmdi TRELCMDI)
  # The interpreter alone swaps itself out while a program runs: its ExecuteProgram
  # replaces the plain one, which stays every other program's.
  target_sources(trelcmdi PRIVATE ${CMAKE_SOURCE_DIR}/platform/backends/dos/program/interpreter/execute_swapped.cpp)
  trel_dos_release_program(catdump CATDUMP)
  trel_dos_release_program(catmake CATMAKE)
  trel_dos_release_program(setupgo SETUPGO)
  # The installer it starts must find nearly all memory free.
  trel_dos_stack(setupgo 1024)
  trel_dos_release()
endfunction()

function(trel_backend_tests)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/dos ${CMAKE_BINARY_DIR}/tests/dos)
  add_subdirectory(${CMAKE_SOURCE_DIR}/bench/dos ${CMAKE_BINARY_DIR}/bench/dos)
endfunction()
