// The window's typefaces, pinned to font files we know the metrics of, so that
// every machine lays the fixed-size window out with the same pixels.
#pragma once

#include <QFont>

namespace fonts {

// Registers the bundled font files with the application (once; later calls
// do nothing). Every font below calls it, so callers never have to.
void registerFontFiles();

// The face the window's own captions use: a small sans at 11 pixels.
QFont windowFont();

// "Arial" at the given character height in pixels; Hangul falls back to a
// Korean sans of the same weight.
QFont arial(int pixelSize, bool bold = false, bool underline = false);

} // namespace fonts
