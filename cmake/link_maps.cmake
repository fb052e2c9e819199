# Each program leaves its linker's map beside it (PROGRAM.map): what it was linked from,
# down to the archive members, for the test that every third-party part compiled into a
# program has its notice. The map changes nothing in the program's bytes.
foreach(program IN ITEMS leadergen marvex kolbrin)
  if(TARGET ${program})
    target_link_options(${program} PRIVATE "LINKER:-Map=$<TARGET_FILE_DIR:${program}>/${program}.map")
  endif()
endforeach()
