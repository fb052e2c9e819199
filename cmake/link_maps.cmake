# Each program leaves its linker's map beside it (PROGRAM.map): what it was linked from,
# down to the archive members, for the test that every third-party part compiled into a
# program has its notice. The map changes nothing in the program's bytes. lld's own map
# names the members of an archive without the archive, so a Windows program linked by lld
# leaves a second map in the Windows linker's layout beside it (PROGRAM.members.map), whose
# members name their archive.
foreach(program IN ITEMS leadergen marvex kolbrin)
  if(TARGET ${program})
    target_link_options(${program} PRIVATE "LINKER:-Map=$<TARGET_FILE_DIR:${program}>/${program}.map")
    if(WIN32 AND LEADERS_LINKS_WITH_LLD)
      target_link_options(${program} PRIVATE
                          "LINKER:--Xlink=-map:$<TARGET_FILE_DIR:${program}>/${program}.members.map")
    endif()
  endif()
endforeach()
