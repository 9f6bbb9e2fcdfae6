// The font files every program draws with, registered from their files rather
// than looked up by name, so that fontconfig's choices on one machine or
// another cannot swap them for something else: Liberation Sans has Arial's
// metrics, NanumGothic and NanumMyeongjo supply the Hangul that Liberation
// lacks. Each file comes with a Debian package; a program that misses one
// says which package to install instead of drawing with another face.
#pragma once

#include <QString>

#include <initializer_list>

namespace fonts {

enum class FontFile {
    LiberationSans,
    LiberationSansBold,
    LiberationSansItalic,
    NanumGothic,
    NanumGothicBold,
    NanumMyeongjo,
    NanumMyeongjoBold,
};

// Starts reading the system's font configuration on a thread of its own. A
// program calls it first thing, before its application object, so that the
// configuration is read while the application connects to the display rather
// than when the first text is measured. registerFiles() waits for it.
void startReadingConfiguration();

// The family name the file registers.
QString family(FontFile file);

// Registers the files with the application's font database, each file once
// per run; needs a QGuiApplication. Returns an empty string, or for the first
// file that cannot be registered: "cannot load the font <path> (install the
// Debian package <package>)".
QString registerFiles(std::initializer_list<FontFile> files);

// The same at a program's start: a file that cannot be registered ends the
// program with status 1 after "<program>: <why>" on standard error.
void requireFiles(const char *program, std::initializer_list<FontFile> files);

} // namespace fonts
