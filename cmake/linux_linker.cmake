# The Linux programs are linked by LLVM's linker (lld) where it is installed. A change to
# one core file relinks the three programs and every test and bench program: GNU ld takes
# half a second for the Qt window's program with its debug information, lld a third of
# that, with the same hardening (relro, now, PIE) and a build ID of its own kind.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld LEADERS_HAVE_LLD_LINKER)
if(NOT LEADERS_HAVE_LLD_LINKER)
  message(STATUS "No ld.lld (Debian package lld): the programs link with GNU ld, more slowly")
  return()
endif()
# ninja runs the links side by side already; lld's threads of its own cost more to start on
# every link than they gain on links this size.
add_link_options(-fuse-ld=lld LINKER:--threads=1)
set(LEADERS_LINKS_WITH_LLD ON)
