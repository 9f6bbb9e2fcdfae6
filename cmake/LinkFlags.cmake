# Programs that load no more than they use: symbols stay inside the program
# unless exported on purpose, a library is recorded as needed only if
# something in it is used, and the linker optimises the symbol tables it
# writes (which the dynamic loader searches at every start).
add_compile_options(-fvisibility=hidden -fvisibility-inlines-hidden)
add_link_options(LINKER:--as-needed LINKER:-O1)

# LLVM's linker, where it is installed, links several times faster than GNU
# ld, which spends most of its time on the debug information; a build links
# every test as a program of its own. QUORVEL_LINK_WITH_LLD=OFF keeps the
# compiler's default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUORVEL_LLD_WORKS)
option(QUORVEL_LINK_WITH_LLD "Link with lld where it is installed" ${QUORVEL_LLD_WORKS})
if(QUORVEL_LINK_WITH_LLD AND QUORVEL_LLD_WORKS)
  add_link_options(-fuse-ld=lld)
endif()
