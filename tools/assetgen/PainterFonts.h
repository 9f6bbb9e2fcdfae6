// The font files every painter draws with, pinned so that the pictures come
// out the same on every machine that regenerates them.
#pragma once

#include <QFont>

namespace painterfonts {

// Registers the pinned font files with the application once; needs a
// QGuiApplication. False when a file is missing: the pictures would differ.
bool registerFonts();

QFont sans(int pixelSize, bool bold = false);     // Liberation Sans
QFont gothic(int pixelSize, bool bold = false);   // NanumGothic, for Hangul
QFont myeongjo(int pixelSize, bool bold = false); // NanumMyeongjo, for Hangul

} // namespace painterfonts
