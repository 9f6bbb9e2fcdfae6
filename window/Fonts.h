// The window's typefaces, pinned to font files we know the metrics of, so that
// every machine lays the fixed-size window out with the same pixels.
#pragma once

#include "fonts/FontFiles.h"

#include <QFont>

namespace fonts {

// The files the window draws with: Liberation Sans and NanumGothic, regular
// and bold.
inline constexpr std::initializer_list<FontFile> WindowFontFiles = {
    FontFile::LiberationSans, FontFile::LiberationSansBold, FontFile::NanumGothic,
    FontFile::NanumGothicBold};

// Registers the window's font files with the application (once; later calls
// do nothing); a missing file is reported as a warning. Every font below calls
// it, so callers never have to; a program checks the files at its start with
// requireFiles(program, WindowFontFiles).
void registerFontFiles();

// The face the window's own captions use: a small sans at 11 pixels.
QFont windowFont();

struct FontOptions
{
    bool bold = false;
    bool underline = false;
};

// "Arial" at the given character height in pixels; Hangul falls back to a
// Korean sans of the same weight. fonts::arial(15, {.underline = true})
QFont arial(int pixelSize, FontOptions options = {});

} // namespace fonts
