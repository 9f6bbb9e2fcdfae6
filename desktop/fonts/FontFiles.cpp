#include "fonts/FontFiles.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <future>

namespace fonts {
namespace {

struct FileEntry
{
    FontFile file;
    const char *path; // under the font folder
    const char *family;
    const char *package;
};

// clang-format off
constexpr std::array<FileEntry, 7> Files = {{
    {FontFile::LiberationSans,       "liberation2/LiberationSans-Regular.ttf", "Liberation Sans", "fonts-liberation2"},
    {FontFile::LiberationSansBold,   "liberation2/LiberationSans-Bold.ttf",    "Liberation Sans", "fonts-liberation2"},
    {FontFile::LiberationSansItalic, "liberation2/LiberationSans-Italic.ttf",  "Liberation Sans", "fonts-liberation2"},
    {FontFile::NanumGothic,          "nanum/NanumGothic.ttf",                  "NanumGothic",     "fonts-nanum"},
    {FontFile::NanumGothicBold,      "nanum/NanumGothicBold.ttf",              "NanumGothic",     "fonts-nanum"},
    {FontFile::NanumMyeongjo,        "nanum/NanumMyeongjo.ttf",                "NanumMyeongjo",   "fonts-nanum"},
    {FontFile::NanumMyeongjoBold,    "nanum/NanumMyeongjoBold.ttf",            "NanumMyeongjo",   "fonts-nanum"},
}};
// clang-format on
static_assert(
    [] {
        for (std::size_t i = 0; i < Files.size(); ++i) {
            if (Files[i].file != static_cast<FontFile>(i))
                return false;
        }
        return true;
    }(),
    "Files lists the font files in the order of FontFile");

const FileEntry &entry(FontFile file)
{
    return Files[static_cast<std::size_t>(file)];
}

std::future<void> &configurationRead()
{
    // A future from std::async waits for its thread when it is destroyed, so
    // a program that ends early never ends with the reader still running.
    static std::future<void> reading;
    return reading;
}

} // namespace

void startReadingConfiguration()
{
    std::future<void> &reading = configurationRead();
    if (!reading.valid())
        reading = std::async(std::launch::async, [] { FcInit(); });
}

QString family(FontFile file)
{
    return QString::fromLatin1(entry(file).family);
}

QString registerFiles(std::initializer_list<FontFile> files)
{
    // Fontconfig builds its configuration once per process; Qt's font
    // database would start a second one if the reader were still at it.
    if (const std::future<void> &reading = configurationRead(); reading.valid())
        reading.wait();
    // Registering a file twice would list its faces twice.
    static std::array<bool, Files.size()> registered{};
    for (FontFile file : files) {
        const FileEntry &wanted = entry(file);
        bool &done = registered[static_cast<std::size_t>(file)];
        if (done)
            continue;
        const QString path = QStringLiteral(QUORVEL_FONT_DIR "/") + QLatin1String(wanted.path);
        if (QFontDatabase::addApplicationFont(path) < 0)
            return QStringLiteral("cannot load the font %1 (install the Debian package %2)")
                .arg(path, QLatin1String(wanted.package));
        done = true;
    }
    return {};
}

void requireFiles(const char *program, std::initializer_list<FontFile> files)
{
    const QString why = registerFiles(files);
    if (why.isEmpty())
        return;
    std::fprintf(stderr, "%s: %s\n", program, why.toLocal8Bit().constData());
    std::fflush(stderr);
    // Before anything is drawn; nothing needs to be cleaned up.
    std::_Exit(1);
}

} // namespace fonts
