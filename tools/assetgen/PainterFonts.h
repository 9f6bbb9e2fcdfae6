// The font files every painter draws with, pinned so that the pictures come
// out the same on every machine that regenerates them.
#pragma once

#include "fonts/FontFiles.h"

#include <QFont>

namespace painterfonts {

inline constexpr std::initializer_list<fonts::FontFile> PainterFontFiles = {
    fonts::FontFile::LiberationSans, fonts::FontFile::LiberationSansBold,
    fonts::FontFile::NanumGothic,    fonts::FontFile::NanumGothicBold,
    fonts::FontFile::NanumMyeongjo,  fonts::FontFile::NanumMyeongjoBold};

// Registers the pinned font files with the application once; needs a
// QGuiApplication. Empty, or why a file is missing: the pictures would differ.
QString registerFonts();

enum class Weight { Regular, Bold };

// painterfonts::sans(15, Weight::Bold)
QFont sans(int pixelSize, Weight weight = Weight::Regular);     // Liberation Sans
QFont gothic(int pixelSize, Weight weight = Weight::Regular);   // NanumGothic, for Hangul
QFont myeongjo(int pixelSize, Weight weight = Weight::Regular); // NanumMyeongjo, for Hangul

} // namespace painterfonts
