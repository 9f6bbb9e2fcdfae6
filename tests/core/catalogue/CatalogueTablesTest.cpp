// Properties of the compiled-in tables that a wrongly typed text would break:
// counts, coverage of every offered size, picture indexes inside their lists,
// unique keys, the two text formats, and the relation between the feet and
// inches of a rough opening, its size code and its millimetres.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

using namespace catalogue;

namespace {

// Compared by content with the brand column of the tables. The any-size expectations further down
// spell the brand inside longer literals such as "WEATHER SEAL|BAY", so a renamed brand has to be
// changed there as well.
constexpr std::string_view WeatherSeal = "WEATHER SEAL";
constexpr std::string_view Integrity = "INTEGRITY";

// Pictures in a list; 0 for a list that is not there.
int PictureCount(std::string_view list)
{
    // A missing list counts as 0, so the paired checks index >= 0 and index < count cannot both
    // hold and the test reports a failure instead of dereferencing null.
    const ImageListEntry *entry = FindImageList(list);
    return entry ? entry->count : 0;
}

// These two bay codes are offered and have a drawing but must have no rough opening. They account
// for the gap between the 91 WEATHER SEAL sizes and the 89 opening rows.
bool IsBayCodeWithoutOpening(std::string_view brand, std::string_view type, std::string_view size)
{
    return brand == WeatherSeal && type == "BAY" &&
           (size == "2050/3050/2050" || size == "2050/4050/2050");
}

// With any set, the size argument is ignored, so two any-size rows of one type give the same key
// and count as a duplicate. The placeholder cannot equal an offered size, because angle brackets
// are outside the size code alphabet tested below.
std::string Key(std::string_view brand, std::string_view type, std::string_view size, bool any)
{
    return std::string(brand) + '|' + std::string(type) + '|' +
           (any ? std::string("<any size>") : std::string(size));
}

std::string RowName(const RoughOpeningRow &row)
{
    return Key(row.brand, row.windowType, row.size, row.anySize);
}

// from_chars neither skips leading spaces nor needs to consume the whole text: "609 " gives 609,
// while " 609" leaves the initial 0. Callers therefore pass digit groups from a regex or trimmed
// text.
int Number(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A length of a feet-and-inches text, in sixteenths of an inch so that every
// fraction the tables use is exact. The bare bay height "4" is four feet.
std::optional<int> Sixteenths(const std::string &part)
{
    // The optional space after the hyphen admits the narrow bay widths, and the fraction is
    // optional. Anything else, including a missing inch mark, ends as nullopt.
    static const std::regex form(R"re(^(\d)'- ?(\d+)(?: (\d+)/(\d+))?"$)re");
    static const std::regex bareFeet(R"re(^(\d)$)re");
    std::smatch m;
    if (std::regex_match(part, m, bareFeet))
        return Number(m.str(1)) * 12 * 16;
    if (!std::regex_match(part, m, form))
        return std::nullopt;
    int value = (Number(m.str(1)) * 12 + Number(m.str(2))) * 16;
    // An unmatched fraction group would read as empty text and make the denominator 0, hence the
    // test. Multiplying before dividing keeps the fraction: 5/8 gives 5 * 16 / 8 = 10, where 5 / 8
    // alone would be 0. In full, 6'-10 1/2" is (72 + 10) * 16 + 8 = 1320.
    if (m[3].matched)
        value += Number(m.str(3)) * 16 / Number(m.str(4));
    return value;
}

// Carries no unit of its own: FeetInchesLengths fills it with sixteenths of an inch, Millimetres
// with whole millimetres. The two must not be compared without one of the conversions below.
struct Dimensions
{
    int width = 0;
    int height = 0;
};

// Both halves have to parse, or the result is nullopt, which the callers turn into a fatal
// assertion. As an example, 2'-0" x 4'-0" becomes 384 and 768.
std::optional<Dimensions> FeetInchesLengths(std::string_view text)
{
    const std::string s(text);
    const auto x = s.find(" x ");
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = Sixteenths(s.substr(0, x));
    const auto height = Sixteenths(s.substr(x + 3));
    if (!width || !height)
        return std::nullopt;
    return Dimensions{*width, *height};
}

Dimensions Millimetres(std::string_view text)
{
    // Thousands commas go first because Number would stop at them and read "1,210" as 1.
    std::string s;
    for (char c : text) {
        if (c != ',')
            s += c;
    }
    // Splits at the bare letter, not at " x ", because one stored text is "609x 609". The spaces
    // left on either side are trimmed for Number, which does not skip leading ones. The
    // separator's exact form is left to MillimetresFollowTheFormat.
    const auto x = s.find('x');
    auto trimmed = [](std::string part) {
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        return part;
    };
    return {Number(trimmed(s.substr(0, x))), Number(trimmed(s.substr(x + 1)))};
}

// inches x 25.4 = sixteenths x 254 / 160, done in integers to stay exact.
int TruncatedMillimetres(int sixteenths)
{
    // The WEATHER SEAL rule. Two feet are 384 sixteenths, 384 * 254 / 160 is 609.6, and integer
    // division drops the rest to give 609.
    return sixteenths * 254 / 160;
}

// The INTEGRITY rule. Adding 80, half the divisor, before dividing rounds halves up: 6'-10 1/2" is
// 1320 sixteenths or 2095.5 mm and gives 2096, where truncation gives 2095.
int RoundedMillimetres(int sixteenths)
{
    return (sixteenths * 254 + 80) / 160;
}

} // namespace

TEST(CatalogueCounts, LinesTypesAndSizes)
{
    const auto brands = Brands();
    // Fatal, unlike the checks after it, because the following lines index both entries. The order
    // matters too: TypePicturesLieInsideTheirLineList takes Brands()[0] to be WEATHER SEAL.
    ASSERT_EQ(brands.size(), 2u);
    EXPECT_EQ(brands[0].brand, WeatherSeal);
    EXPECT_EQ(brands[1].brand, Integrity);
    EXPECT_EQ(brands[0].types.size(), 10u);
    EXPECT_EQ(brands[1].types.size(), 11u);

    auto sizeCount = [](const BrandEntry &entry) {
        std::size_t n = 0;
        for (const TypeEntry &type : entry.types) {
            // Must stay an EXPECT: the ASSERT macros return without a value, which does not
            // compile in a lambda that returns a count.
            EXPECT_FALSE(type.sizes.empty()) << type.windowType;
            n += type.sizes.size();
        }
        return n;
    };
    EXPECT_EQ(sizeCount(brands[0]), 91u);
    EXPECT_EQ(sizeCount(brands[1]), 57u);
}

TEST(CatalogueCounts, RoughOpeningAndSizePictureRows)
{
    // Generic because the two tables have different row types; all it needs is a brand member.
    // count_if returns a signed count, so these expectations are plain integers while those on
    // size() are unsigned.
    auto countOf = [](auto rows, std::string_view brand) {
        return std::count_if(rows.begin(), rows.end(),
                             [&](const auto &row) { return row.brand == brand; });
    };
    EXPECT_EQ(RoughOpeningRows().size(), 146u);
    EXPECT_EQ(countOf(RoughOpeningRows(), WeatherSeal), 89);
    EXPECT_EQ(countOf(RoughOpeningRows(), Integrity), 57);
    EXPECT_EQ(SizePictureRows().size(), 139u);
    // Lower than the 91 offered sizes because one any-size row serves all ten bay codes: 91 - 10 +
    // 1 = 82.
    EXPECT_EQ(countOf(SizePictureRows(), WeatherSeal), 82);
    EXPECT_EQ(countOf(SizePictureRows(), Integrity), 57);
}

TEST(CatalogueKeys, NoBoxHoldsATextTwice)
{
    std::set<std::string_view> brands;
    for (const BrandEntry &line : Brands()) {
        EXPECT_TRUE(brands.insert(line.brand).second) << line.brand;
        // Each set lives only as long as its enclosing entry, so a repeat is an error just within
        // one box. CASEMENT, for instance, occurs under both brands and is accepted.
        std::set<std::string_view> types;
        for (const TypeEntry &type : line.types) {
            EXPECT_TRUE(types.insert(type.windowType).second) << type.windowType;
            std::set<std::string_view> sizes;
            for (SizeCode size : type.sizes)
                EXPECT_TRUE(sizes.insert(size).second) << type.windowType << ' ' << size;
        }
    }
}

TEST(CatalogueKeys, SizeCodesUseOnlyTheirAlphabet)
{
    // Words are joined by exactly one space, so "ISPD9068 OXO" passes while a leading, trailing or
    // doubled space fails. Such a slip is hard to see in the table but would make an exact
    // comparison of sizes miss.
    static const std::regex code(R"(^[A-Z0-9/()-]+( [A-Z0-9/()-]+)*$)");
    for (const BrandEntry &line : Brands()) {
        for (const TypeEntry &type : line.types) {
            for (SizeCode size : type.sizes)
                EXPECT_TRUE(std::regex_match(std::string(size), code)) << '"' << size << '"';
        }
    }
}

TEST(CatalogueKeys, TableRowsAreUniqueAndAnySizeRowsStandAlone)
{
    // Returns the types that have an any-size row, so that each table can be compared with its own
    // expected set. A new any-size row therefore has to be entered in the expectations below.
    auto check = [](auto rows) {
        std::set<std::string> keys;
        std::map<std::string, int> rowsPerType;
        std::set<std::string> anySizeTypes;
        for (const auto &row : rows) {
            EXPECT_TRUE(keys.insert(Key(row.brand, row.windowType, row.size, row.anySize)).second)
                << Key(row.brand, row.windowType, row.size, row.anySize);
            const std::string type = std::string(row.brand) + '|' + std::string(row.windowType);
            ++rowsPerType[type];
            if (row.anySize)
                anySizeTypes.insert(type);
        }
        // Runs after the whole table has been counted, since a row for a particular size could
        // follow the any-size row. Both together would give that size two candidate rows.
        for (const std::string &type : anySizeTypes)
            EXPECT_EQ(rowsPerType[type], 1) << type;
        return anySizeTypes;
    };
    EXPECT_EQ(check(RoughOpeningRows()), std::set<std::string>{"INTEGRITY|TRANSOM"});
    EXPECT_EQ(check(SizePictureRows()),
              (std::set<std::string>{"INTEGRITY|TRANSOM", "WEATHER SEAL|BAY"}));
}

TEST(CatalogueCoverage, EveryOfferedSizeHasAnOpeningAndADrawing)
{
    for (const BrandEntry &line : Brands()) {
        for (const TypeEntry &type : line.types) {
            for (SizeCode size : type.sizes) {
                SCOPED_TRACE(Key(line.brand, type.windowType, size, false));
                EXPECT_NE(FindSizePicture(line.brand, type.windowType, size), nullptr);
                // Compared for equality, not just presence, so the test also fails if one of the
                // two excepted bay codes gains an opening. IsBayCodeWithoutOpening and the row
                // counts would then need changing together.
                const bool expectOpening =
                    !IsBayCodeWithoutOpening(line.brand, type.windowType, size);
                EXPECT_EQ(FindRoughOpening(line.brand, type.windowType, size) != nullptr,
                          expectOpening);
            }
        }
    }
}

// The reverse of the previous test: it catches rows left behind when a size is renamed or removed
// from the boxes, which a walk over the offered sizes would never reach.
TEST(CatalogueCoverage, EveryRowBelongsToAnOfferedSize)
{
    auto offered = [](const auto &row) {
        const BrandEntry *line = FindBrand(row.brand);
        const TypeEntry *type = line ? FindType(*line, row.windowType) : nullptr;
        if (!type)
            return false;
        // An any-size row has no code to look up, so it is enough that its brand and type exist.
        return row.anySize ||
               std::find(type->sizes.begin(), type->sizes.end(), row.size) != type->sizes.end();
    };
    for (const RoughOpeningRow &row : RoughOpeningRows())
        EXPECT_TRUE(offered(row)) << RowName(row);
    for (const SizePictureRow &row : SizePictureRows())
        EXPECT_TRUE(offered(row)) << Key(row.brand, row.windowType, row.size, row.anySize);
}

TEST(CataloguePictures, ListsAreFoundByTheirExactName)
{
    std::set<std::string_view> names;
    for (const ImageListEntry &list : ImageLists()) {
        EXPECT_TRUE(names.insert(list.name).second) << list.name;
        EXPECT_GT(list.count, 0) << list.name;
        // Compares addresses, so the lookup must return the very entry in the table and not an
        // equal one. The loop variable has to remain a reference for this to work.
        EXPECT_EQ(FindImageList(list.name), &list);
    }
    // Near misses in letter case and trailing space must not be found.
    EXPECT_EQ(FindImageList("ImageListaw"), nullptr);
    EXPECT_EQ(FindImageList("ImageListAw "), nullptr);
    EXPECT_EQ(FindImageList(""), nullptr);
}

TEST(CataloguePictures, TypePicturesLieInsideTheirLineList)
{
    const std::map<std::string_view, std::string_view> listOfLine = {{WeatherSeal, "ImageListAWS"},
                                                                     {Integrity, "ImageListINTE"}};
    for (const BrandEntry &line : Brands()) {
        // Renewed for each brand, because the two brands draw from different lists and may use the
        // same index.
        std::set<int> used;
        for (const TypeEntry &type : line.types) {
            SCOPED_TRACE(type.windowType);
            EXPECT_EQ(type.picture.list, listOfLine.at(line.brand));
            EXPECT_GE(type.picture.index, 0);
            EXPECT_LT(type.picture.index, PictureCount(type.picture.list));
            EXPECT_TRUE(used.insert(type.picture.index).second);
        }
    }
    // The title picture and the three spare photographs belong to no type.
    for (const TypeEntry &type : Brands()[0].types) {
        for (int spare : {0, 6, 7, 8})
            EXPECT_NE(type.picture.index, spare) << type.windowType;
    }
}

TEST(CataloguePictures, EveryDrawingIsUsedExactlyOnce)
{
    // The list name is part of the key, since every list numbers its pictures from 0.
    std::set<std::pair<std::string_view, int>> used;
    std::map<std::string, std::string_view> listOfType;
    for (const SizePictureRow &row : SizePictureRows()) {
        const PictureRef &picture = row.picture;
        SCOPED_TRACE(Key(row.brand, row.windowType, row.size, row.anySize));
        EXPECT_GE(picture.index, 0);
        EXPECT_LT(picture.index, PictureCount(picture.list));
        EXPECT_TRUE(used.insert({picture.list, picture.index}).second);
        // The first row of a type records its list; try_emplace leaves that entry alone for later
        // rows, which are then compared with it.
        const auto [it, fresh] = listOfType.try_emplace(
            std::string(row.brand) + '|' + std::string(row.windowType), picture.list);
        if (!fresh) {
            EXPECT_EQ(it->second, picture.list) << "one type draws from one list";
        }
    }
    // The uniqueness check makes the used pictures as many as the rows, 139, so the lists marked
    // SizeDrawings have to add up to that number. A drawing added without a row, or a row without
    // a drawing, upsets the balance.
    int drawings = 0;
    for (const ImageListEntry &list : ImageLists()) {
        if (list.content == ListContent::SizeDrawings)
            drawings += list.count;
    }
    EXPECT_EQ(static_cast<int>(used.size()), drawings);
}

TEST(RoughOpeningTexts, AreShortPlainAscii)
{
    for (const RoughOpeningRow &row : RoughOpeningRows()) {
        for (std::string_view text : {row.opening.feetInches, row.opening.millimetres}) {
            // The shortest text is "609x 609" with 8 characters. The limit of 23 fits two lengths
            // such as 6'-10 1/2" of 10 characters each plus the separator of 3.
            EXPECT_GE(text.size(), 8u) << RowName(row);
            EXPECT_LE(text.size(), 23u) << RowName(row);
            // Rejects control characters and every byte of a non-ASCII character, such as a
            // typographic quote or multiplication sign pasted into the table. This holds whether
            // char is signed or not.
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
                return c >= ' ' && c <= '~';
            })) << RowName(row);
        }
    }
}

TEST(RoughOpeningTexts, FeetAndInchesFollowTheFormat)
{
    // Inches run from 0 to 11 without a leading zero; twelve has to be written as another foot.
    // The permitted fractions differ between the brands, so each has its own pattern.
    const std::string inches = R"((0|[1-9]|1[01]))";
    const std::string weatherSealPart = "[1-8]'-" + inches + R"(( (1/2|3/4|5/8))?")";
    const std::string integrityPart = "[1-8]'-" + inches + R"(( (1/4|1/2|5/8|5/16))?")";
    const std::regex weatherSeal("^" + weatherSealPart + " x " + weatherSealPart + "$");
    const std::regex integrity("^" + integrityPart + " x " + integrityPart + "$");
    // Bay heights are a bare digit, and the two narrowest bays carry a space
    // after the hyphen.
    const std::regex bay("^[1-8]'-" + inches + R"(( (1/2|3/4|5/8))?" x [1-8]$)");
    const std::regex narrowBay(R"(^[1-8]'- [1-9]" x [1-8]$)");

    for (const RoughOpeningRow &row : RoughOpeningRows()) {
        const std::string text(row.opening.feetInches);
        SCOPED_TRACE(RowName(row) + "  " + text);
        // The brand is tested first, so the branches below deal with WEATHER SEAL rows only. The
        // narrow bays must be picked out before the general bay pattern, which does not allow
        // their space.
        if (row.brand == Integrity) {
            EXPECT_TRUE(std::regex_match(text, integrity));
            EXPECT_GE(text.size(), 17u);
            EXPECT_LE(text.size(), 23u);
        } else if (row.windowType != "BAY") {
            EXPECT_TRUE(std::regex_match(text, weatherSeal));
        } else if (row.size.starts_with("1640/")) {
            EXPECT_TRUE(std::regex_match(text, narrowBay));
        } else {
            EXPECT_TRUE(std::regex_match(text, bay));
        }
    }
}

TEST(RoughOpeningTexts, MillimetresFollowTheFormat)
{
    // The comma is compulsory from 1,000 upwards and impossible below: "609" and "1,210" match,
    // "1210" and "0,609" do not.
    const std::string value = "([1-9][0-9]{0,2}|[1-9],[0-9]{3})";
    const std::regex regular("^" + value + " x " + value + "$");
    for (const RoughOpeningRow &row : RoughOpeningRows()) {
        const std::string text(row.opening.millimetres);
        SCOPED_TRACE(RowName(row) + "  " + text);
        // The only row allowed to lack the space before the x. Its text is pinned exactly, so
        // correcting the table means removing this branch too.
        if (row.brand == WeatherSeal && row.windowType == "SINGLE SLIDER" && row.size == "2020") {
            EXPECT_EQ(text, "609x 609");
            continue;
        }
        EXPECT_TRUE(std::regex_match(text, regular));
        if (row.brand == Integrity) {
            EXPECT_GE(text.size(), 9u);
            EXPECT_LE(text.size(), 13u);
        }
    }
}

// A four-digit code is width feet, width inches, height feet, height inches;
// the half-round codes carry the same digits between "HR" and the suffix.
TEST(RoughOpeningTexts, WeatherSealCodesStateTheirOwnSize)
{
    // The optional prefix and suffix are matched but not captured, so the four digits are always
    // groups 1 to 4. Bay codes contain slashes and fall through.
    static const std::regex code(R"(^(?:HR)?(\d)(\d)(\d)(\d)(?:\((?:F|PD)\))?$)");
    int checked = 0;
    for (const RoughOpeningRow &row : RoughOpeningRows()) {
        std::smatch m;
        const std::string size(row.size);
        if (row.brand != WeatherSeal || !std::regex_match(size, m, code))
            continue;
        // Code 2868 must read 2'-8" x 6'-8". The comparison is exact, so these rows can have no
        // fraction, nor 10 or 11 inches.
        const std::string expected =
            m.str(1) + "'-" + m.str(2) + "\" x " + m.str(3) + "'-" + m.str(4) + "\"";
        EXPECT_EQ(row.opening.feetInches, expected) << RowName(row);
        ++checked;
    }
    // Guards against a pattern that stops matching: skipped rows would otherwise let the test pass
    // without checking them.
    EXPECT_EQ(checked, 89 - 8) << "every WEATHER SEAL row but the bays has such a code";
}

// Side, centre, side: the sides are equal, all three share the height digits,
// and the height feet are the bare height of the opening.
TEST(RoughOpeningTexts, BayCodesAgreeWithTheirHeight)
{
    // Each third splits into two width digits, height feet and height inches: 2050/4050/2050 is
    // 20, 5, 0, then 40, 5, 0, then 20, 5, 0.
    static const std::regex code(R"(^(\d\d)(\d)(\d)/(\d\d)(\d)(\d)/(\d\d)(\d)(\d)$)");
    for (const BrandEntry &line : Brands()) {
        for (const TypeEntry &type : line.types) {
            if (line.brand != WeatherSeal || type.windowType != "BAY")
                continue;
            // Walks the offered codes instead of the opening rows, so the two codes without an
            // opening still have their digits checked.
            for (SizeCode size : type.sizes) {
                std::smatch m;
                const std::string s(size);
                ASSERT_TRUE(std::regex_match(s, m, code)) << s;
                EXPECT_EQ(m.str(1) + m.str(2) + m.str(3), m.str(7) + m.str(8) + m.str(9)) << s;
                EXPECT_EQ(m.str(2) + m.str(3), m.str(5) + m.str(6)) << s;
                if (const RoughOpening *opening = FindRoughOpening(line.brand, "BAY", size)) {
                    // The opening states the height as bare feet, which can only agree with a code
                    // whose height inches are 0.
                    EXPECT_EQ(m.str(3), "0") << s;
                    EXPECT_TRUE(opening->feetInches.ends_with(" x " + m.str(2))) << s;
                }
            }
        }
    }
}

// Window codes give width and height in whole inches; the opening adds at most
// five eighths. Doors all get the same 6'-10 1/2" height.
TEST(RoughOpeningTexts, IntegrityCodesAgreeWithTheirOpening)
{
    // Greedy letters followed by exactly four digits: ICA2555 is 25 by 55 inches, so its opening
    // must lie within 400 to 410 by 880 to 890 sixteenths.
    static const std::regex windowCode(R"(^[A-Z]+(\d\d)(\d\d)$)");
    for (const RoughOpeningRow &row : RoughOpeningRows()) {
        if (row.brand != Integrity)
            continue;
        SCOPED_TRACE(RowName(row));
        const auto lengths = FeetInchesLengths(row.opening.feetInches);
        ASSERT_TRUE(lengths);
        if (row.windowType == "INSWING DOOR" || row.windowType == "SLIDING PATIO DOOR") {
            EXPECT_TRUE(row.opening.feetInches.ends_with(" x 6'-10 1/2\""));
            continue;
        }
        if (row.windowType == "ROUND TOP")
            continue;
        // The any-size row, which is the TRANSOM one, has no code of its own to parse. It is
        // measured against this code instead, giving 72 by 16 inches.
        const std::string size(row.anySize ? "ISFDG7216" : std::string(row.size));
        std::smatch m;
        ASSERT_TRUE(std::regex_match(size, m, windowCode));
        const int width = Number(m.str(1)) * 16;
        const int height = Number(m.str(2)) * 16;
        EXPECT_GE(lengths->width, width);
        EXPECT_LE(lengths->width, width + 10);
        EXPECT_GE(lengths->height, height);
        EXPECT_LE(lengths->height, height + 10);
    }
}

// One entry covers one dimension, so a row that departs in both width and height needs two. For
// example, CASEMENT 2040 is four feet high, which the rule makes 1219, but 1218 is stored.
struct MillimetreException
{
    std::string_view brand;
    std::string_view type;
    std::string_view size;
    bool width; // false: height
    int stored;
};

// Every place where a stored millimetre figure departs from the line's rule.
const MillimetreException MillimetreExceptions[] = {
    {WeatherSeal, "CASEMENT", "2040", false, 1218},
    {WeatherSeal, "CASEMENT", "2440", false, 1218},
    {WeatherSeal, "SINGLE HUNG", "2030", true, 610},
    {WeatherSeal, "SINGLE HUNG", "2040", true, 610},
    {WeatherSeal, "SINGLE HUNG", "2050", true, 610},
    {WeatherSeal, "BAY", "1640/3040/1640", true, 1624},
    {WeatherSeal, "BAY", "1840/3040/1840", true, 1696},
    {WeatherSeal, "BAY", "2040/3040/2040", true, 1840},
    {WeatherSeal, "BAY", "2040/4040/2040", true, 2145},
    {WeatherSeal, "BAY", "2440/3040/2440", true, 1984},
    {WeatherSeal, "BAY", "2440/4040/2440", true, 2290},
    {WeatherSeal, "PATIO DOOR", "2868", true, 758},
    {WeatherSeal, "PATIO DOOR", "3268", true, 911},
    {WeatherSeal, "PATIO DOOR", "4268", true, 1216},
    {Integrity, "SLIDER(GLIDER)", "IGL3648", false, 1225},
    {Integrity, "SLIDER(GLIDER)", "IGL4848", false, 1225},
    {Integrity, "SLIDER(GLIDER)", "IGL6048", false, 1225},
    {Integrity, "SLIDER(GLIDER)", "IGL7248", false, 1225},
    {Integrity, "SLIDER(GLIDER)", "IGLTS9648", false, 1225},
    {Integrity, "CASEMENT", "ICA2555", false, 1419},
    {Integrity, "CASEMENT", "ICA2955", false, 1419},
    {Integrity, "CASEMENT PICTURE", "ICAP5755", false, 1419},
    {Integrity, "SLIDING PATIO DOOR", "ISPD9068 OXO", true, 2705},
};

// In these WEATHER SEAL types every four-foot dimension is stored as 1,210.
bool HasShortFourFeet(std::string_view brand, std::string_view type)
{
    // The rule would give 1219 for four feet. Types left out here, such as CASEMENT, either follow
    // the rule or have their departures listed one by one above.
    return brand == WeatherSeal &&
           (type == "FIXED" || type == "HALF ROUND" || type == "PICTURE SLIDER" ||
            type == "SINGLE HUNG" || type == "SINGLE SLIDER");
}

TEST(RoughOpeningTexts, MillimetresFollowFromFeetAndInchesExceptListedRows)
{
    std::set<const MillimetreException *> used;
    // Records each entry it hands out, so that unused ones show up at the end. The return type is
    // spelled out because a pointer and nullptr would not deduce to one type.
    auto exceptionFor = [&](const RoughOpeningRow &row, bool width) -> const MillimetreException * {
        for (const MillimetreException &e : MillimetreExceptions) {
            if (e.brand == row.brand && e.type == row.windowType && e.size == row.size &&
                e.width == width) {
                used.insert(&e);
                return &e;
            }
        }
        return nullptr;
    };

    int shortFourFeet = 0;
    for (const RoughOpeningRow &row : RoughOpeningRows()) {
        SCOPED_TRACE(RowName(row) + "  " + std::string(row.opening.feetInches) + "  " +
                     std::string(row.opening.millimetres));
        const auto lengths = FeetInchesLengths(row.opening.feetInches);
        ASSERT_TRUE(lengths);
        const Dimensions stored = Millimetres(row.opening.millimetres);
        for (bool width : {true, false}) {
            const int inches16 = width ? lengths->width : lengths->height;
            const int mm = width ? stored.width : stored.height;
            const int rule = row.brand == WeatherSeal ? TruncatedMillimetres(inches16)
                                                      : RoundedMillimetres(inches16);
            // Listed departures take precedence over the four-foot case and the general rule. An
            // entry whose figure has come to agree with the rule fails too, so the list cannot
            // keep entries that are no longer needed.
            if (const MillimetreException *e = exceptionFor(row, width)) {
                EXPECT_EQ(mm, e->stored);
                EXPECT_NE(mm, rule) << "listed as a departure but follows the rule";
            } else if (HasShortFourFeet(row.brand, row.windowType) && inches16 == 48 * 16) {
                EXPECT_EQ(mm, 1210);
                ++shortFourFeet;
            } else {
                EXPECT_EQ(mm, rule) << (width ? "width" : "height");
            }
        }
    }
    // An entry whose brand, type or size matches no row leaves the count short, and so does a
    // duplicate, because the search stops at the first match.
    EXPECT_EQ(used.size(), std::size(MillimetreExceptions));
    // Shows that the 1,210 branch was reached at all; a misspelt type name alone would not trip
    // this check as long as another type still matches.
    EXPECT_GT(shortFourFeet, 0);
}
