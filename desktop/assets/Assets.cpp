#include "Assets.h"

#include "ImageList.h"
#include "JpegDecoder.h"
#include "PictureLibrary.h"
#include "PngDecoder.h"

#include "catalogue/PictureFile.h"
#include "catalogue/catalogue.h"

#include <QPixmap>
#include <QResource>
#include <QSize>
#include <QtDebug>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace assets {
namespace {

using catalogue::ImageListEntry;

QSize pictureSize(const ImageListEntry &entry)
{
    const catalogue::PictureSize size = catalogue::PictureSizeOf(entry.content);
    return {size.width, size.height};
}

enum class Source { Bitmap, Jpeg, TitlePicture };

struct HolderEntry
{
    std::string_view holder;
    Source source;
    std::string_view file; // under :/assets/pictures/
};

constexpr std::array<HolderEntry, 11> Holders = {{
    {"DouglasFir", Source::Jpeg, "DouglasFir.jpg"},
    {"HemFir", Source::Jpeg, "HemFir.jpg"},
    {"SprucePineFir", Source::Jpeg, "SprucePineFir.jpg"},
    {"RedCedar", Source::Jpeg, "RedCedar.jpg"},
    {"WhiteOak", Source::Jpeg, "WhiteOak.jpg"},
    {"EngelmannSpruce", Source::Jpeg, "EngelmannSpruce.jpg"},
    {"noimage", Source::Jpeg, "noimage.jpg"},
    {"ImageAddr", Source::Bitmap, "ImageAddr.png"},
    {"Image2", Source::TitlePicture, ""},
    {"Image3", Source::Bitmap, "ImageAddr.png"},
    {"Image4", Source::Bitmap, "Image4.png"},
}};

QString resourcePath(const QString &relative)
{
    return QStringLiteral(":/assets/") + relative;
}

// The mapped bytes themselves, not a copy: the resources are stored
// uncompressed and live as long as the program.
QByteArray readResource(const QString &relative)
{
    static const bool registered = (registerPictures(), true);
    (void)registered;
    const QResource resource(resourcePath(relative));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        qWarning("assets: %s is not compiled in", qPrintable(relative));
        return {};
    }
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   qsizetype(resource.size()));
}

QString atScale(const QString &relative, int scale)
{
    return QString::fromStdString(catalogue::FileAtScale(relative.toStdString(), scale));
}

// The image list stands in for a picture that is missing or of the wrong size.
QImage listPicture(const ImageListEntry &entry, int index, int scale)
{
    const QString relative = atScale(
        QStringLiteral("lists/%1/%2.png").arg(QString::fromUtf8(entry.name)).arg(index), scale);
    QImage picture = PngDecoder::decode(readResource(relative));
    const QSize size = pictureSize(entry) * scale;
    if (!picture.isNull() && picture.size() != size)
        qWarning("assets: %s is not %dx%d", qPrintable(relative), size.width(), size.height());
    return picture;
}

// Only the pictures asked for are decoded, so the start screen costs one
// photograph, not a whole list.
std::unique_ptr<ImageList> loadList(const ImageListEntry &entry)
{
    return std::make_unique<ImageList>(
        QString::fromUtf8(entry.name), pictureSize(entry), entry.count,
        [entry](int index, int scale) { return listPicture(entry, index, scale); });
}

QImage loadHolder(const HolderEntry &entry, int scale)
{
    const QString relative =
        atScale(QStringLiteral("pictures/") + QString::fromUtf8(entry.file), scale);
    QImage picture;
    switch (entry.source) {
    case Source::Jpeg:
        picture = JpegDecoder::decode(readResource(relative));
        break;
    case Source::Bitmap:
        picture = PngDecoder::decode(readResource(relative)).convertToFormat(QImage::Format_RGB32);
        break;
    case Source::TitlePicture:
        // A 24-bit bitmap carries the colours of the list picture, not its mask.
        if (const ImageList *list = imageList("ImageListAWS"))
            picture = list->picture(0, scale).convertToFormat(QImage::Format_RGB32);
        break;
    }
    if (!picture.isNull())
        picture.setDevicePixelRatio(scale);
    return picture;
}

// Pictures are decoded on first use and kept; the window reaches them from
// the one GUI thread only.
std::map<std::string_view, std::unique_ptr<ImageList>> &loadedLists()
{
    static std::map<std::string_view, std::unique_ptr<ImageList>> lists;
    return lists;
}

// Keyed by holder name and scale.
std::map<std::pair<std::string_view, int>, QImage> &loadedHolders()
{
    static std::map<std::pair<std::string_view, int>, QImage> holders;
    return holders;
}

} // namespace

const ImageList *imageList(std::string_view name)
{
    const ImageListEntry *entry = catalogue::FindImageList(name);
    if (!entry)
        return nullptr;
    std::unique_ptr<ImageList> &list = loadedLists()[entry->name];
    if (!list)
        list = loadList(*entry);
    return list.get();
}

QStringList imageListNames()
{
    QStringList names;
    for (const ImageListEntry &entry : catalogue::ImageLists())
        names << QString::fromUtf8(entry.name);
    return names;
}

QImage holderPicture(std::string_view holder, int scale)
{
    scale = scale == 2 ? 2 : 1;
    for (const HolderEntry &entry : Holders) {
        if (entry.holder != holder)
            continue;
        auto &holders = loadedHolders();
        const std::pair key(entry.holder, scale);
        auto found = holders.find(key);
        if (found == holders.end())
            found = holders.emplace(key, loadHolder(entry, scale)).first;
        return found->second;
    }
    return {};
}

QImage doubledPixels(const QImage &picture)
{
    QImage big = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    big.setDevicePixelRatio(2);
    return big;
}

QStringList holderNames()
{
    QStringList names;
    for (const HolderEntry &entry : Holders)
        names << QString::fromUtf8(entry.holder);
    return names;
}

QIcon applicationIcon()
{
    // Built on demand rather than kept: an icon's pixmaps must not outlive the
    // application object. Every size is a painted bitmap, decoded here: an
    // icon built from file names looks for icon-engine plugins, and rendering
    // the scalable design would load the SVG libraries at every start.
    QIcon icon;
    for (int side : {32, 48, 64, 128, 256}) {
        const QImage picture =
            PngDecoder::decode(readResource(QStringLiteral("icons/quorvel-%1.png").arg(side)));
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace assets
