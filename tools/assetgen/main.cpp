// quorvel-assetgen <outdir>
// quorvel-assetgen --contact-sheet <file.png>
//
// Paints every picture of the program. The first form writes them under
// <outdir> (normally the repository's assets/ folder), each also at twice the
// size as name@2x.png or name@2x.jpg for high-density displays; the second
// lays the display-size pictures out on one sheet for review.
#include "ContactSheet.h"
#include "JpegEncoder.h"
#include "PainterFonts.h"
#include "Painters.h"
#include "SinglePictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The order here is the order in which pictures are written and handed to the contact sheet.
std::vector<PictureJob> allJobs()
{
    std::vector<PictureJob> jobs = sizeDrawingJobs();
    for (auto more : {photographJobs(), singlePictureJobs()})
        jobs.insert(jobs.end(), more.begin(), more.end());
    return jobs;
}

// Creates missing folders on the way. Only a path ending in ".jpg" goes through JpegEncoder; any
// other is saved as PNG, whatever its extension.
bool writePicture(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (path.endsWith(QLatin1String(".jpg"))) {
        const QByteArray bytes = JpegEncoder::encode(image);
        QFile file(path);
        // An empty encoding stops the chain before the file is opened, so an existing picture is
        // not truncated for nothing.
        return !bytes.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    return image.save(path, "PNG");
}

// Carries on after a failure, so that one run reports every picture that could not be written; a
// single failure still makes the exit code 1.
int writeAll(const QString &outDir)
{
    int failures = 0;
    for (const PictureJob &job : allJobs()) {
        for (int scale : job.scales()) {
            const QString path = QDir(outDir).filePath(job.pathAt(scale));
            if (!writePicture(job.paint(scale), path)) {
                std::fprintf(stderr, "quorvel-assetgen: cannot write %s\n", qPrintable(path));
                ++failures;
            }
        }
    }
    // The scalable icon is text, not a QImage, so it is written here instead of through a job.
    const QString svgPath = QDir(outDir).filePath(ScalableIconPath);
    QFile svg(svgPath);
    const QByteArray text = scalableIconSvg();
    if (!QDir().mkpath(QFileInfo(svgPath).absolutePath()) ||
        !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(text) != text.size()) {
        std::fprintf(stderr, "quorvel-assetgen: cannot write %s\n", qPrintable(svgPath));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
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
    // Has to come before the QGuiApplication, which picks its platform plugin when constructed.
    // Offscreen lets the tool run without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!painterfonts::registerFonts())
        return 1;

    if (args.size() == 2 && args[0] == QLatin1String("--contact-sheet"))
        return ContactSheet::paint(allJobs()).save(args[1], "PNG") ? 0 : 1;
    // An argument starting with "--" is not taken as a folder, so "--contact-sheet" without a file
    // name ends in the usage text.
    if (args.size() == 1 && !args[0].startsWith(QLatin1String("--")))
        return writeAll(args[0]);
    return usage();
}
