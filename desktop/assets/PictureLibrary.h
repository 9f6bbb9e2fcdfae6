// The shared library that holds the bytes of every picture as one compiled Qt
// resource under :/assets/, so that the programs share one copy on disk.
#pragma once

#include <QtGlobal>

namespace assets {

// Registers the pictures (again is harmless: they register as the library
// loads) and ties the program to the library, which the linker would
// otherwise drop as unused.
Q_DECL_EXPORT void registerPictures();

} // namespace assets
