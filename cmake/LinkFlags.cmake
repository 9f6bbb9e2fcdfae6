# Programs that load no more than they use: symbols stay inside the program
# unless exported on purpose, a library is recorded as needed only if
# something in it is used, and the linker optimises the symbol tables it
# writes (which the dynamic loader searches at every start).
add_compile_options(-fvisibility=hidden -fvisibility-inlines-hidden)
add_link_options(LINKER:--as-needed LINKER:-O1)
