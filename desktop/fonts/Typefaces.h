// The faces every program draws its text with: each built from the font files
// whose metrics we know and asked for with one set of named options, so a bold
// or an underline is spelt the same way in the window, the printed chart and
// the picture painters. The three differ only in how their text is rendered.
#pragma once

#include "fonts/FontFiles.h"

#include <QFont>

namespace fonts {

// fonts::liberationSans(12, {.bold = true})
struct Style
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The files each program draws with. A program checks them at its start with
// requireFiles(program, WindowFontFiles) and so on.
inline constexpr std::initializer_list<FontFile> WindowFontFiles = {
    FontFile::LiberationSans, FontFile::LiberationSansBold, FontFile::NanumGothic,
    FontFile::NanumGothicBold};
inline constexpr std::initializer_list<FontFile> ChartFontFiles = {
    FontFile::LiberationSans, FontFile::LiberationSansBold, FontFile::LiberationSansItalic,
    FontFile::NanumGothic, FontFile::NanumGothicBold};
inline constexpr std::initializer_list<FontFile> PainterFontFiles = {
    FontFile::LiberationSans,  FontFile::LiberationSansBold, FontFile::NanumGothic,
    FontFile::NanumGothicBold, FontFile::NanumMyeongjo,      FontFile::NanumMyeongjoBold};

// The window: fully hinted pixel sizes, so that every machine lays the
// fixed-size window out with the same pixels.

// Registers WindowFontFiles with the application (once; later calls do
// nothing); a missing file is reported as a warning. The window's faces call
// it, so their callers never have to.
void registerWindowFontFiles();

// The face of the window's own captions: a small sans at 11 pixels.
QFont windowFont();

// Liberation Sans at a character height in pixels, with Hangul falling back to
// NanumGothic. It stands in for the window's Arial, whose metrics it shares.
QFont liberationSans(int pixelSize, Style style = {});

// The printed chart: the same families at a point size, unhinted, because the
// page is scaled to the paper.
QFont chartFont(qreal points, Style style = {});

// The pictures: one face each, unhinted, antialiased and never merged with
// another, so that repainting gives the same pixels on every machine.
QFont paintedSans(int pixelSize, Style style = {});     // Liberation Sans
QFont paintedGothic(int pixelSize, Style style = {});   // NanumGothic, for Hangul
QFont paintedMyeongjo(int pixelSize, Style style = {}); // NanumMyeongjo, for Hangul

} // namespace fonts
