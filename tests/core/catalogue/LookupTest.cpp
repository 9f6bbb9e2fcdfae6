// The lookups compare whole texts exactly and resolve a size by its type:
// the answers a user sees for the cases where a near miss or a shared code
// could pick the wrong row.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace catalogue;

namespace {

// The first three fields go to FindRoughOpening in this order and the last two are the expected
// answer. Every field is a string_view filled by position, so two swapped texts still compile. The
// views hold no copy of their text: the cases below use string literals, which outlive the
// registered parameters.
struct OpeningCase
{
    std::string_view brand;
    std::string_view type;
    std::string_view size;
    // Left empty beside a filled millimetres, it means that this text is not compared, as in the
    // SharedCodes rows.
    std::string_view feetInches; // "" with millimetres "": no row
    // This field alone decides whether a row is expected, so a hit must always give it.
    std::string_view millimetres;

    // GoogleTest uses this to name the parameter of a failing case; without it the report would
    // show raw bytes. The quotes make blanks visible, so "2016 " and "2016" can be told apart.
    friend std::ostream &operator<<(std::ostream &out, const OpeningCase &c)
    {
        return out << '"' << c.brand << "\" \"" << c.type << "\" \"" << c.size << '"';
    }
};

// Empty on purpose: the class only ties the parameter type to the TEST_P body and to the suites
// instantiated under its name.
class RoughOpeningLookup : public testing::TestWithParam<OpeningCase>
{
};

TEST_P(RoughOpeningLookup, GivesTheRowOfThatType)
{
    const OpeningCase &c = GetParam();
    const RoughOpening *opening = FindRoughOpening(c.brand, c.type, c.size);
    // A miss has to end here, since everything after this block reads through the pointer.
    if (c.millimetres.empty()) {
        EXPECT_EQ(opening, nullptr);
        return;
    }
    // ASSERT leaves the test on a null pointer, where EXPECT would go on and dereference it.
    ASSERT_NE(opening, nullptr);
    // The texts are compared character by character, spacing included: SINGLE SLIDER 2020 expects
    // "609x 609" while AWNING 2020 expects "609 x 609".
    EXPECT_EQ(opening->millimetres, c.millimetres);
    if (!c.feetInches.empty()) {
        EXPECT_EQ(opening->feetInches, c.feetInches);
    }
}

// One code under several types must give each type's own row: 2040 is 609 x 1,218 as CASEMENT, 609
// x 1,210 as FIXED and 610 x 1,210 as SINGLE HUNG, so a lookup that ignored the type would fail at
// least two of them. The O and XR doors share one millimetre text, so those two cases show that
// both codes are found, not which row answered.
INSTANTIATE_TEST_SUITE_P(
    SharedCodes, RoughOpeningLookup,
    testing::Values(OpeningCase{"WEATHER SEAL", "CASEMENT", "2040", "", "609 x 1,218"},
                    OpeningCase{"WEATHER SEAL", "FIXED", "2040", "", "609 x 1,210"},
                    OpeningCase{"WEATHER SEAL", "SINGLE HUNG", "2040", "", "610 x 1,210"},
                    OpeningCase{"WEATHER SEAL", "SINGLE SLIDER", "2020", "", "609x 609"},
                    OpeningCase{"WEATHER SEAL", "AWNING", "2020", "", "609 x 609"},
                    OpeningCase{"WEATHER SEAL", "FIXED", "2020", "", "609 x 609"},
                    OpeningCase{"INTEGRITY", "DOUBLE HUNG", "IDH3648", "", "927 x 1,226"},
                    OpeningCase{"INTEGRITY", "SLIDER(GLIDER)", "IGL3648", "", "927 x 1,225"},
                    OpeningCase{"INTEGRITY", "INSWING DOOR", "IIFD2668 O", "", "795 x 2,096"},
                    OpeningCase{"INTEGRITY", "INSWING DOOR", "IIFD2668 XR", "", "795 x 2,096"},
                    OpeningCase{"INTEGRITY", "ELLIPSE", "IRTDR7318", "", "1,854 x 470"}));

// These expect the table's uneven spelling as it stands, such as the blank after the dash in 5'-
// 4" and the bare 4 for the height. Tidying the table's texts would fail them.
INSTANTIATE_TEST_SUITE_P(
    IrregularTexts, RoughOpeningLookup,
    testing::Values(
        OpeningCase{"WEATHER SEAL", "AWNING", "2016", "2'-0\" x 1'-6\"", "609 x 457"},
        OpeningCase{"WEATHER SEAL", "BAY", "1640/3040/1640", "5'- 4\" x 4", "1,624 x 1,219"},
        OpeningCase{"WEATHER SEAL", "BAY", "2440/4040/2440", "7'-3 5/8\" x 4", "2,290 x 1,219"},
        OpeningCase{"INTEGRITY", "SLIDING PATIO DOOR", "ISPD9068 OXO", "8'-11 1/2\" x 6'-10 1/2\"",
                    "2,705 x 2,096"}));

// The transom answers for any size text; no other type does.
INSTANTIATE_TEST_SUITE_P(
    AnySize, RoughOpeningLookup,
    testing::Values(
        OpeningCase{"INTEGRITY", "TRANSOM", "ISFDG7216", "6'-0\" x 1'-4 1/4\"", "1,829 x 413"},
        OpeningCase{"INTEGRITY", "TRANSOM", "", "6'-0\" x 1'-4 1/4\"", "1,829 x 413"},
        OpeningCase{"INTEGRITY", "TRANSOM", "IGL3648", "6'-0\" x 1'-4 1/4\"", "1,829 x 413"},
        OpeningCase{"INTEGRITY", "TRANSOM", "isfdg7216", "6'-0\" x 1'-4 1/4\"", "1,829 x 413"},
        OpeningCase{"INTEGRITY", "transom", "ISFDG7216", "", ""},
        OpeningCase{"WEATHER SEAL", "TRANSOM", "ISFDG7216", "", ""},
        OpeningCase{"WEATHER SEAL", "BAY", "", "", ""}));

// Most cases spoil a valid key in one place: a blank at either end, a cut code, another letter
// case, a doubled or dropped blank, a zero for the letter O. Others ask for a code under the wrong
// line, such as IRTDR7318, which SharedCodes finds under INTEGRITY. The bay 2050/4050/2050 has no
// rough opening although it does have a picture.
INSTANTIATE_TEST_SUITE_P(
    Misses, RoughOpeningLookup,
    testing::Values(OpeningCase{"WEATHER SEAL", "BAY", "2050/3050/2050", "", ""},
                    OpeningCase{"WEATHER SEAL", "BAY", "2050/4050/2050", "", ""},
                    OpeningCase{"WEATHER SEAL", "ELLIPSE", "IRTDR7318", "", ""},
                    OpeningCase{"INTEGRITY", "AWNING", "2020", "", ""},
                    OpeningCase{"INTEGRITY", "ELLIPSE", "4016", "", ""},
                    OpeningCase{"WEATHER SEAL", "AWNING", "2016 ", "", ""},
                    OpeningCase{"WEATHER SEAL", "AWNING", " 2016", "", ""},
                    OpeningCase{"WEATHER SEAL", "AWNING", "201", "", ""},
                    OpeningCase{"WEATHER SEAL", "AWNING", "", "", ""},
                    OpeningCase{"WEATHER SEAL", "HALF ROUND", "hr5026(f)", "", ""},
                    OpeningCase{"INTEGRITY", "INSWING DOOR", "IIFD2668 o", "", ""},
                    OpeningCase{"INTEGRITY", "INSWING DOOR", "IIFD2668  O", "", ""},
                    OpeningCase{"INTEGRITY", "INSWING DOOR", "IIFD2668O", "", ""},
                    OpeningCase{"INTEGRITY", "INSWING DOOR", "IIFD2668 0", "", ""},
                    OpeningCase{"WEATHER SEAL", "Awning", "2016", "", ""},
                    OpeningCase{"WEATHER SEAL", "AWNING ", "2016", "", ""},
                    OpeningCase{"Weather Seal", "AWNING", "2016", "", ""},
                    OpeningCase{"WEATHER SEAL ", "AWNING", "2016", "", ""},
                    OpeningCase{"", "AWNING", "2016", "", ""}, OpeningCase{"", "", "", "", ""}));

struct PictureCase
{
    std::string_view brand;
    std::string_view type;
    std::string_view size;
    std::string_view list; // "": no picture
    // Not compared when list is empty. Rows without a picture write 0 there, which is also a real
    // index, as for AWNING 2016.
    int index;

    friend std::ostream &operator<<(std::ostream &out, const PictureCase &c)
    {
        return out << '"' << c.brand << "\" \"" << c.type << "\" \"" << c.size << '"';
    }
};

class SizePictureLookup : public testing::TestWithParam<PictureCase>
{
};

TEST_P(SizePictureLookup, GivesTheDrawingOfThatType)
{
    const PictureCase &c = GetParam();
    const PictureRef *picture = FindSizePicture(c.brand, c.type, c.size);
    if (c.list.empty()) {
        EXPECT_EQ(picture, nullptr);
        return;
    }
    ASSERT_NE(picture, nullptr);
    // The parentheses around the braced value keep the macro from splitting its arguments at the
    // comma inside.
    EXPECT_EQ(*picture, (PictureRef{c.list, c.index}));
}

// Both list and index depend on the type: 2020 is index 1 of ImageListAw, 2 of ImageListFx and 0
// of ImageListSL. The ellipses of both lines share one list, so there only the index, 3 or 4,
// shows which was picked.
INSTANTIATE_TEST_SUITE_P(
    SharedCodes, SizePictureLookup,
    testing::Values(PictureCase{"WEATHER SEAL", "AWNING", "2016", "ImageListAw", 0},
                    PictureCase{"INTEGRITY", "AWNING", "IAWN2519", "ImageListIAWN", 0},
                    PictureCase{"WEATHER SEAL", "AWNING", "2020", "ImageListAw", 1},
                    PictureCase{"WEATHER SEAL", "FIXED", "2020", "ImageListFx", 2},
                    PictureCase{"WEATHER SEAL", "SINGLE SLIDER", "2020", "ImageListSL", 0},
                    PictureCase{"WEATHER SEAL", "SINGLE SLIDER", "6050", "ImageListSL", 14},
                    PictureCase{"WEATHER SEAL", "PATIO DOOR", "4268", "ImageListPa", 2},
                    PictureCase{"WEATHER SEAL", "ELLIPSE", "8020", "ImagelistEl", 3},
                    PictureCase{"INTEGRITY", "ELLIPSE", "IRTDR7318", "ImagelistEl", 4}));

// Only the bay and the transom have one drawing for every size.
INSTANTIATE_TEST_SUITE_P(
    AnySize, SizePictureLookup,
    testing::Values(PictureCase{"WEATHER SEAL", "BAY", "1640/3040/1640", "ImageList1", 0},
                    PictureCase{"WEATHER SEAL", "BAY", "2050/4050/2050", "ImageList1", 0},
                    PictureCase{"WEATHER SEAL", "BAY", "", "ImageList1", 0},
                    PictureCase{"INTEGRITY", "TRANSOM", "ISFDG7216", "ImageList1", 1},
                    PictureCase{"INTEGRITY", "TRANSOM", "", "ImageList1", 1},
                    PictureCase{"INTEGRITY", "BAY", "1640/3040/1640", "", 0},
                    PictureCase{"WEATHER SEAL", "bay", "1640/3040/1640", "", 0}));

// The first case keeps the brand part of the key: IRTDR7318 has a drawing, but only INTEGRITY may
// get it.
INSTANTIATE_TEST_SUITE_P(
    Misses, SizePictureLookup,
    testing::Values(PictureCase{"WEATHER SEAL", "ELLIPSE", "IRTDR7318", "", 0},
                    PictureCase{"INTEGRITY", "AWNING", "2020", "", 0},
                    PictureCase{"WEATHER SEAL", "AWNING", "2016 ", "", 0},
                    PictureCase{"WEATHER SEAL", "AWNING", "", "", 0},
                    PictureCase{"INTEGRITY", "ROUND TOP", "IRT29-1W CA ", "", 0},
                    PictureCase{"INTEGRITY", "ROUND TOP", "IRT29-1w CA", "", 0},
                    PictureCase{"", "AWNING", "2016", "", 0}));

// Serves both the brand and the type lookups; found says whether the text must match an entry.
struct TextCase
{
    std::string_view text;
    bool found;

    friend std::ostream &operator<<(std::ostream &out, const TextCase &c)
    {
        return out << '"' << c.text << '"';
    }
};

class BrandLookup : public testing::TestWithParam<TextCase>
{
};

TEST_P(BrandLookup, MatchesWholeTextsOnly)
{
    const BrandEntry *line = FindBrand(GetParam().text);
    EXPECT_EQ(line != nullptr, GetParam().found);
    // The EXPECT above does not stop the test, so a wrongly missing entry arrives here as null and
    // must not be read.
    if (line) {
        // A hit must also be the entry asked for, not just any entry.
        EXPECT_EQ(line->brand, GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BrandLookup,
    testing::Values(TextCase{"WEATHER SEAL", true}, TextCase{"INTEGRITY", true},
                    TextCase{"weather seal", false}, TextCase{"Integrity", false},
                    TextCase{"WEATHER SEAL ", false}, TextCase{" INTEGRITY", false},
                    TextCase{"WEATHER  SEAL", false}, TextCase{"WEATHER", false},
                    TextCase{"INTEGRITYX", false}, TextCase{"", false}));

// Kept apart from BrandLookup although both take TextCase, so that each set of texts runs only
// against its own lookup.
class TypeLookup : public testing::TestWithParam<TextCase>
{
};

TEST_P(TypeLookup, MatchesWholeTextsOfTheLineOnly)
{
    // Types are looked up inside one line's entry, so the brand has to be found before any type
    // can be asked for.
    const BrandEntry *integrity = FindBrand("INTEGRITY");
    ASSERT_NE(integrity, nullptr);
    const TypeEntry *type = FindType(*integrity, GetParam().text);
    EXPECT_EQ(type != nullptr, GetParam().found);
    if (type) {
        EXPECT_EQ(type->windowType, GetParam().text);
    }
}

// BAY and PATIO DOOR must miss because they belong to WEATHER SEAL, as the picture cases show.
// DOUBLE HUNG begins DOUBLE HUNG PICTURE and both exist, so a prefix match could return the wrong
// one, which the comparison of windowType would catch.
INSTANTIATE_TEST_SUITE_P(Texts, TypeLookup,
                         testing::Values(TextCase{"AWNING", true}, TextCase{"TRANSOM", true},
                                         TextCase{"SLIDER(GLIDER)", true},
                                         TextCase{"DOUBLE HUNG", true},
                                         TextCase{"DOUBLE HUNG PICTURE", true},
                                         TextCase{"DOUBLE", false}, TextCase{"awning", false},
                                         TextCase{"AWNING ", false}, TextCase{"SLIDER", false},
                                         TextCase{"BAY", false}, TextCase{"PATIO DOOR", false},
                                         TextCase{"", false}));

TEST(TypeEntries, SameTextUnderBothLinesIsTwoEntries)
{
    const BrandEntry *weatherSeal = FindBrand("WEATHER SEAL");
    const BrandEntry *integrity = FindBrand("INTEGRITY");
    ASSERT_TRUE(weatherSeal && integrity);
    for (std::string_view text : {"AWNING", "CASEMENT", "ELLIPSE"}) {
        const TypeEntry *a = FindType(*weatherSeal, text);
        const TypeEntry *b = FindType(*integrity, text);
        ASSERT_TRUE(a && b) << text;
        // Compares addresses: the two lines must not share one entry, since picture and sizes
        // differ between them.
        EXPECT_NE(a, b);
        EXPECT_NE(a->picture, b->picture) << text;
        // Calling front() relies on each of these types having at least one size.
        EXPECT_NE(a->sizes.front(), b->sizes.front()) << text;
    }
}

} // namespace
