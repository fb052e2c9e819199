# The Windows programs are linked by LLVM's linker (lld) where it is installed. A change to
# one core file relinks leadergen.exe, both dialog programs and every test and bench
# program, each with the whole core in it; GNU ld takes over a second for leadergen.exe
# alone, lld a tenth of that, with the same debug information, imports and resources.
# The mingw-w64 GCC of Debian ignores -fuse-ld=lld: it runs the GNU linker it was built
# with through collect2. The driver looks for collect2 in a -B folder first, so that folder
# holds one that runs lld.
# The stand-in is a shell script: it serves the cross build on a POSIX host.
if(NOT CMAKE_CROSSCOMPILING OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  return()
endif()
find_program(LEADERS_LLD NAMES ld.lld ld.lld-14 NO_CMAKE_FIND_ROOT_PATH)
if(NOT LEADERS_LLD)
  message(STATUS "No ld.lld (Debian package lld): the Windows programs link with GNU ld, "
                 "more slowly (scripts/install-deps.sh windows installs it)")
  return()
endif()
set(leaders_lld_driver_dir ${CMAKE_BINARY_DIR}/lld-driver)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/collect2.in ${leaders_lld_driver_dir}/collect2
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
# ninja runs the links side by side already; lld's threads of its own cost more to start on
# every link than they gain on links this size (leadergen.exe links in half the time on one).
add_link_options(-B${leaders_lld_driver_dir}/ LINKER:--Xlink=-threads:1)
# GNU ld reserves 2 MiB of stack for a program's threads (those std::thread starts take the
# program's size too), lld 14 half of that: the programs keep the stack they were made with.
set(LEADERS_THREAD_STACK_BYTES 2097152)
add_link_options(LINKER:--stack=${LEADERS_THREAD_STACK_BYTES})
set(LEADERS_LINKS_WITH_LLD ON)
