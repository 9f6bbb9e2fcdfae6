// quorvel-assetgen <outdir>
// quorvel-assetgen --contact-sheet <file.png>
//
// Paints every picture of the program. The first form writes them under
// <outdir> (normally the repository's desktop/assets/ folder), each also at twice the
// size as name@2x.png or name@2x.jpg for high-density displays; the second
// lays the display-size pictures out on one sheet for review.
#include "ContactSheet.h"
#include "JpegEncoder.h"
#include "fonts/Typefaces.h"
#include "Painters.h"
#include "PictureComparison.h"
#include "SinglePictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    return !bytes.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath()) &&
           file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray encode(const QImage &image, const QString &path)
{
    if (path.endsWith(QLatin1String(".jpg")))
        return JpegEncoder::encode(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") ? bytes : QByteArray();
}

struct Tally
{
    int written = 0;
    int unchanged = 0;
    int failed = 0;
};

// A picture whose file already holds it within rounding is left alone, so
// repainting on another machine or build rewrites only what really changed.
void writePicture(const QImage &image, const QString &path, Tally &tally)
{
    if (!image.isNull() &&
        picturecomparison::differenceFromFile(image, fileBytes(path), path).isEmpty()) {
        ++tally.unchanged;
    } else if (!image.isNull() && writeBytes(encode(image, path), path)) {
        ++tally.written;
    } else {
        std::fprintf(stderr, "quorvel-assetgen: cannot write %s\n", qPrintable(path));
        ++tally.failed;
    }
}

int writeAll(const QString &outDir)
{
    Tally tally;
    for (const PictureJob &job : allPictureJobs())
        for (int scale : job.scales())
            writePicture(job.paint(scale), QDir(outDir).filePath(job.pathAt(scale)), tally);

    const QString svgPath = QDir(outDir).filePath(ScalableIconPath);
    const QByteArray svg = scalableIconSvg();
    if (fileBytes(svgPath) == svg) {
        ++tally.unchanged;
    } else if (writeBytes(svg, svgPath)) {
        ++tally.written;
    } else {
        std::fprintf(stderr, "quorvel-assetgen: cannot write %s\n", qPrintable(svgPath));
        ++tally.failed;
    }
    std::printf("quorvel-assetgen: %d pictures written, %d unchanged\n", tally.written,
                tally.unchanged);
    return tally.failed == 0 ? 0 : 1;
}

int usage()
{
    std::fprintf(stderr, "usage: quorvel-assetgen <outdir>\n"
                         "       quorvel-assetgen --contact-sheet <file.png>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    fonts::requireFiles("quorvel-assetgen", fonts::PainterFontFiles);

    if (args.size() == 2 && args[0] == QLatin1String("--contact-sheet"))
        return ContactSheet::paint(allPictureJobs()).save(args[1], "PNG") ? 0 : 1;
    if (args.size() == 1 && !args[0].startsWith(QLatin1String("--")))
        return writeAll(args[0]);
    return usage();
}
