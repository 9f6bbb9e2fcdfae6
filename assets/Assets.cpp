/*
 * Serves the pictures built into the program as Qt resources: numbered picture lists, single named
 * pictures and the window icon. A lookup by name walks a fixed table, then a cache that is filled
 * from the resources on the first request. One named picture is cut from a list, so holderPicture
 * can lead through loadHolder into imageList and fill both caches. A missing resource gives a
 * warning and a transparent or null picture, so callers carry on. The caches have no lock, and the
 * icon is read anew on each call.
 */
#include "Assets.h"

#include "ImageList.h"
#include "JpegDecoder.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QtDebug>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace assets {
namespace {

struct ListSpec
{
    // Both the lookup key and the folder under lists/. The comparison is exact, so "ImagelistEl"
    // is found just by that spelling.
    std::string_view name;
    QSize size;
    // The files run from 0.png to count - 1, so 14 means 0.png to 13.png.
    int count;
};

constexpr QSize TypePhotograph(220, 239);
constexpr QSize SizeDrawing(116, 107);

// The length is written out: a row removed without lowering it would leave an entry with an empty
// name, which imageListNames would then list.
constexpr std::array<ListSpec, 21> Lists = {{
    {"ImageListAWS", TypePhotograph, 14}, {"ImageListINTE", TypePhotograph, 11},
    {"ImageListAw", SizeDrawing, 4},      {"ImageListCa", SizeDrawing, 4},
    {"ImagelistEl", SizeDrawing, 5},      {"ImageListFx", SizeDrawing, 17},
    {"ImageListHL", SizeDrawing, 7},      {"ImageListPa", SizeDrawing, 6},
    {"ImageListPic", SizeDrawing, 6},     {"ImageListSH", SizeDrawing, 18},
    {"ImageListSL", SizeDrawing, 15},     {"ImageList1", SizeDrawing, 2},
    {"ImageListIAWN", SizeDrawing, 4},    {"ImageListICA", SizeDrawing, 6},
    {"ImageListICAW", SizeDrawing, 4},    {"ImageListIDH", SizeDrawing, 13},
    {"ImageListIPic", SizeDrawing, 5},    {"ImageListIFR", SizeDrawing, 5},
    {"ImageListISL", SizeDrawing, 12},    {"ImageListIRT", SizeDrawing, 3},
    {"ImageListIPA", SizeDrawing, 3},
}};

// Decides in loadHolder how a picture is made; TitlePicture reads no file of its own.
enum class Source { Bitmap, Jpeg, TitlePicture };

struct HolderSpec
{
    std::string_view holder;
    Source source;
    std::string_view file; // under :/assets/pictures/
};

// ImageAddr and Image3 share a file but are cached apart, since the cache goes by holder name.
constexpr std::array<HolderSpec, 11> Holders = {{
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

// A missing file comes back as no bytes, which the PNG readers below turn into a null image.
QByteArray readResource(const QString &relative)
{
    QFile file(resourcePath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("assets: %s is not compiled in", qPrintable(relative));
        return {};
    }
    return file.readAll();
}

// The length is passed along because a string_view need not end in a zero byte.
QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A picture that is missing from the build shows as fully masked, so drawing
// it leaves the target as it was instead of failing.
QImage listPicture(const ListSpec &spec, int index)
{
    const QString relative = QStringLiteral("lists/%1/%2.png").arg(toQString(spec.name)).arg(index);
    QImage picture = QImage::fromData(readResource(relative), "PNG");
    // A null image has no size, so this one test catches missing and wrongly sized pictures. The
    // warning inside is for the wrong size; readResource has already reported a missing file.
    if (picture.size() != spec.size) {
        if (!picture.isNull())
            qWarning("assets: %s is not %dx%d", qPrintable(relative), spec.size.width(),
                     spec.size.height());
        picture = QImage(spec.size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels until it is filled.
        picture.fill(Qt::transparent);
    }
    return picture.convertToFormat(QImage::Format_ARGB32);
}

std::unique_ptr<ImageList> loadList(const ListSpec &spec)
{
    std::vector<QImage> pictures;
    pictures.reserve(std::size_t(spec.count));
    // The order of loading sets the index, so i.png becomes picture i.
    for (int i = 0; i < spec.count; ++i)
        pictures.push_back(listPicture(spec, i));
    return std::make_unique<ImageList>(toQString(spec.name), spec.size, std::move(pictures));
}

QImage loadHolder(const HolderSpec &spec)
{
    switch (spec.source) {
    case Source::Jpeg:
        return JpegDecoder::decode(
            readResource(QStringLiteral("pictures/") + toQString(spec.file)));
    case Source::Bitmap:
        // RGB32 has no alpha, so whatever transparency the PNG carried is dropped.
        return QImage::fromData(readResource(QStringLiteral("pictures/") + toQString(spec.file)),
                                "PNG")
            .convertToFormat(QImage::Format_RGB32);
    case Source::TitlePicture:
        // A 24-bit bitmap carries the colours of the list picture, not its mask.
        if (const ImageList *list = imageList("ImageListAWS"))
            return list->picture(0).convertToFormat(QImage::Format_RGB32);
        return {};
    }
    return {};
}

// Pictures are decoded on first use and kept; the window reaches them from
// the one GUI thread only.
std::map<std::string_view, std::unique_ptr<ImageList>> &loadedLists()
{
    // A map's entries stay in place when others are added, so references and list pointers handed
    // out earlier remain valid.
    static std::map<std::string_view, std::unique_ptr<ImageList>> lists;
    return lists;
}

std::map<std::string_view, QImage> &loadedHolders()
{
    static std::map<std::string_view, QImage> holders;
    return holders;
}

} // namespace

const ImageList *imageList(std::string_view name)
{
    for (const ListSpec &spec : Lists) {
        if (spec.name != name)
            continue;
        // The key is the table's own name, not the caller's: the map keeps just a view, and the
        // caller's text may be gone later. A new entry starts as null, which is what triggers the
        // load. The cache owns the list, so callers must not delete it.
        std::unique_ptr<ImageList> &list = loadedLists()[spec.name];
        if (!list)
            list = loadList(spec);
        return list.get();
    }
    return nullptr;
}

QStringList imageListNames()
{
    QStringList names;
    for (const ListSpec &spec : Lists)
        names << toQString(spec.name);
    return names;
}

QImage holderPicture(std::string_view holder)
{
    for (const HolderSpec &spec : Holders) {
        if (spec.holder != holder)
            continue;
        auto &holders = loadedHolders();
        // Looked up with find, not by testing for a null picture: a failed load is kept as a null
        // image too, so it is tried and reported once.
        auto found = holders.find(spec.holder);
        if (found == holders.end())
            found = holders.emplace(spec.holder, loadHolder(spec)).first;
        return found->second;
    }
    return {};
}

QStringList holderNames()
{
    QStringList names;
    for (const HolderSpec &spec : Holders)
        names << toQString(spec.holder);
    return names;
}

QIcon applicationIcon()
{
    // Built on demand rather than kept: an icon's pixmaps must not outlive the
    // application object. The painted sizes are used as they are; larger
    // sizes come from the scalable design.
    QIcon icon;
    icon.addFile(resourcePath(QStringLiteral("icons/quorvel-32.png")), QSize(32, 32));
    icon.addFile(resourcePath(QStringLiteral("icons/quorvel-48.png")), QSize(48, 48));
    QImageReader scalable(resourcePath(QStringLiteral("icons/quorvel.svg")));
    for (int side : {64, 128, 256}) {
        // Naming the file again starts the reader afresh, since each read uses up the file.
        scalable.setFileName(resourcePath(QStringLiteral("icons/quorvel.svg")));
        scalable.setScaledSize(QSize(side, side));
        const QImage large = scalable.read();
        if (!large.isNull())
            icon.addPixmap(QPixmap::fromImage(large));
    }
    return icon;
}

} // namespace assets
