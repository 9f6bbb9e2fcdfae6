// Feeds arbitrary texts to the catalogue's lookups: invalid UTF-8, embedded
// NULs, very long texts, and near-misses of every text the input brings
// (a blank before or after, a NUL after, one byte short, one letter in the
// other case). Every answer must agree with a plain search of the tables, and
// every row handed out must carry exactly the texts that were asked for.
#include "FuzzSupport.h"

#include <cctype>
#include <string>
#include <vector>

using namespace catalogue;

namespace {

std::string g_brand, g_type, g_size;

std::string context()
{
    return "brand " + fuzz::Printable(g_brand) + ", type " + fuzz::Printable(g_type) + ", size " +
           fuzz::Printable(g_size);
}

template <typename Row> const Row *RowOf(std::span<const Row> rows, const RoughOpening *opening)
{
    for (const Row &row : rows) {
        if (&row.opening == opening)
            return &row;
    }
    return nullptr;
}

template <typename Row> const Row *RowOf(std::span<const Row> rows, const PictureRef *picture)
{
    for (const Row &row : rows) {
        if (&row.picture == picture)
            return &row;
    }
    return nullptr;
}

template <typename Row>
bool KeyIs(const Row &row, std::string_view brand, std::string_view type, std::string_view size)
{
    return row.brand == brand && row.windowType == type && (row.anySize || row.size == size);
}

void CheckBrandAndTypes(std::string_view brand, std::string_view type)
{
    const BrandEntry *found = FindBrand(brand);
    FUZZ_CHECK(found == fuzz::ScanBrand(brand));
    FUZZ_CHECK(!found || found->brand == brand);

    for (const BrandEntry &entry : Brands()) {
        const TypeEntry *t = FindType(entry, type);
        FUZZ_CHECK(t == fuzz::ScanType(entry, type));
        if (!t)
            continue;
        FUZZ_CHECK(t->windowType == type);
        FUZZ_CHECK(t >= entry.types.data() && t < entry.types.data() + entry.types.size());
        FUZZ_CHECK(fuzz::InsideItsList(t->picture));
        FUZZ_CHECK(!t->sizes.empty());
    }
}

void CheckRoughOpening(std::string_view brand, std::string_view type, std::string_view size)
{
    const RoughOpening *opening = FindRoughOpening(brand, type, size);
    FUZZ_CHECK(opening == FindRoughOpening(brand, type, size));
    const RoughOpeningRow *expected = fuzz::ScanRows(RoughOpeningRows(), brand, type, size);
    if (!opening) {
        FUZZ_CHECK(expected == nullptr);
        return;
    }
    const RoughOpeningRow *row = RowOf(RoughOpeningRows(), opening);
    FUZZ_CHECK(row != nullptr);
    FUZZ_CHECK(KeyIs(*row, brand, type, size));
    FUZZ_CHECK(row == expected);
    FUZZ_CHECK(!opening->feetInches.empty() && !opening->millimetres.empty());
}

void CheckSizePicture(std::string_view brand, std::string_view type, std::string_view size)
{
    const PictureRef *picture = FindSizePicture(brand, type, size);
    FUZZ_CHECK(picture == FindSizePicture(brand, type, size));
    const SizePictureRow *expected = fuzz::ScanRows(SizePictureRows(), brand, type, size);
    if (!picture) {
        FUZZ_CHECK(expected == nullptr);
        return;
    }
    const SizePictureRow *row = RowOf(SizePictureRows(), picture);
    FUZZ_CHECK(row != nullptr);
    FUZZ_CHECK(KeyIs(*row, brand, type, size));
    FUZZ_CHECK(row == expected);
    FUZZ_CHECK(fuzz::InsideItsList(*picture));
}

void CheckAll()
{
    CheckBrandAndTypes(g_brand, g_type);
    CheckRoughOpening(g_brand, g_type, g_size);
    CheckSizePicture(g_brand, g_type, g_size);
}

// Texts that differ from `text` in one small way a user or a caller might
// produce; `pick` chooses where the letter case is flipped.
std::vector<std::string> NearMisses(const std::string &text, std::uint8_t pick)
{
    std::vector<std::string> out = {text + " ", " " + text, text + '\0',
                                    text + std::string(5000, text.empty() ? 'A' : text.back())};
    if (!text.empty()) {
        out.push_back(text.substr(0, text.size() - 1));
        std::string flipped = text;
        char &c = flipped[pick % flipped.size()];
        c = std::isupper(static_cast<unsigned char>(c))
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out.push_back(flipped);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::TextReader reader(data, size);
    const std::string brand = reader.text();
    const std::string type = reader.text();
    const std::string sizeText = reader.text();
    const std::uint8_t pick = reader.byte();

    g_brand = brand;
    g_type = type;
    g_size = sizeText;
    CheckAll();

    std::string *const fields[] = {&g_brand, &g_type, &g_size};
    for (std::string *field : fields) {
        const std::string original = *field;
        for (const std::string &variant : NearMisses(original, pick)) {
            *field = variant;
            CheckAll();
        }
        *field = original;
    }
    return 0;
}
