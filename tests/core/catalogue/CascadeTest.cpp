// The selection cascade driven the way the window drives it: copy the user's
// choice into the view, run one step, read what the screen would show.
#include "catalogue/catalogue.h"
#include "catalogue/vendor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using namespace catalogue;

namespace {

// The fourth line is an empty text on purpose: it has to overwrite a fourth note left by the other
// product line.
const Notes WeatherSealNotes = {"1. Low-E glass사용", "2. Algon Gas주입",
                                "3. 단열유리 사용 - 에너지 효율성 우수", ""};
const Notes IntegrityNotes = {"1. Low-E glass II 사용", "2. Algon Gas주입",
                              "3. 단열유리 사용 - 에너지 효율성 우수", "4. ULTREX소재 사용"};
// Every line empty, which is what the view must show when the brand text matches no product line.
const Notes NoNotes = {};

// Two kinds of empty slot are told apart: when nothing matches, the size picture falls back to
// this one and the type picture to Placeholder. Mixing them up would fail the comparisons.
const PictureSlot NoPicture = std::monostate{};
const PictureSlot Placeholder = NoImage{};

// The slot refers to the list name without copying it, so pass a literal or other text that
// outlives the slot.
PictureSlot Picture(std::string_view list, int index)
{
    return PictureRef{list, index};
}

// Turns a table's codes into the type the view's size entries have, so that the two can be
// compared directly.
std::vector<std::string_view> Texts(std::span<const SizeCode> codes)
{
    return {codes.begin(), codes.end()};
}

// The controls as the window shows them before the catalogue screen begins:
// one empty entry per box, the title picture, the vendor's lines as notes.
CatalogueView StartScreenView()
{
    // The brand text is left as the view's own default, and no brand step has run yet.
    CatalogueView view;
    view.typeItems = {""};
    view.sizeItems = {""};
    view.typePicture = PictureRef{"ImageListAWS", 0};
    view.notes = {catalogue::vendor::PostalAddress, catalogue::vendor::TelephoneLine, catalogue::vendor::FaxLine, ""};
    return view;
}

// Returns the first match, or -1, which is also the view's value for no selection. In the WEATHER
// SEAL types "BAY" gives 1.
int IndexOf(const std::vector<std::string_view> &items, std::string_view text)
{
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The view is a member, and googletest builds a new fixture for each test, so every test begins at
// the start screen.
class Cascade : public testing::Test
{
protected:
    // The text goes in unchecked, unlike in the two steps below, so that tests can enter a brand
    // that does not exist.
    void chooseBrand(std::string_view text)
    {
        view.brandText = text;
        SelectBrand(view);
    }

    void chooseType(std::string_view text)
    {
        view.typeIndex = IndexOf(view.typeItems, text);
        // A failed ASSERT leaves only this helper, not the calling test: SelectType is then
        // skipped and the test goes on with index -1.
        ASSERT_NE(view.typeIndex, -1) << text;
        SelectType(view);
    }

    void chooseSize(std::string_view text)
    {
        view.sizeIndex = IndexOf(view.sizeItems, text);
        ASSERT_NE(view.sizeIndex, -1) << text;
        SelectSize(view);
    }

    // What closing the about panel leaves: entries kept, nothing selected.
    void closeAboutPanel()
    {
        // Only the selections go. The entries, pictures, notes and result stay as they were, which
        // leaves full type and size boxes without a brand.
        view.brandText.clear();
        view.typeIndex = -1;
        view.sizeIndex = -1;
    }

    CatalogueView view = StartScreenView();
};

struct BrandCase
{
    std::string_view brand;
    std::size_t typeCount;
    Notes notes;
    PictureRef typePicture;
    std::string_view firstSize;
    PictureRef sizePicture;

    // googletest finds this operator through the argument's type and prints the brand instead of
    // raw bytes.
    friend std::ostream &operator<<(std::ostream &out, const BrandCase &c)
    {
        return out << c.brand;
    }
};

class BrandStep : public Cascade, public testing::WithParamInterface<BrandCase>
{
};

TEST_P(BrandStep, FillsTypesAndRunsDownToTheFirstSize)
{
    const BrandCase &c = GetParam();
    // Put there so that the last check shows the step clearing the text; an initially empty result
    // would prove nothing.
    view.resultText = "left over";
    chooseBrand(c.brand);

    EXPECT_EQ(view.typeItems.size(), c.typeCount);
    EXPECT_EQ(view.typeIndex, 0);
    EXPECT_EQ(view.typeText(), "AWNING");
    EXPECT_EQ(view.notes, c.notes);
    EXPECT_EQ(view.typePicture, PictureSlot(c.typePicture));
    EXPECT_EQ(view.sizeIndex, 0);
    EXPECT_EQ(view.sizeText(), c.firstSize);
    // Compared with the catalogue's own table, so a change to the sizes needs no edit here; only
    // the first size is fixed in the case.
    EXPECT_EQ(view.sizeItems, Texts(FindType(*FindBrand(c.brand), "AWNING")->sizes));
    EXPECT_EQ(view.sizePicture, PictureSlot(c.sizePicture));
    EXPECT_EQ(view.resultText, "");
}

INSTANTIATE_TEST_SUITE_P(Lines, BrandStep,
                         testing::Values(BrandCase{"WEATHER SEAL",
                                                   10,
                                                   WeatherSealNotes,
                                                   {"ImageListAWS", 1},
                                                   "2016",
                                                   {"ImageListAw", 0}},
                                         BrandCase{"INTEGRITY",
                                                   11,
                                                   IntegrityNotes,
                                                   {"ImageListINTE", 0},
                                                   "IAWN2519",
                                                   {"ImageListIAWN", 0}}));

TEST_F(Cascade, TypeBoxesKeepTableOrder)
{
    chooseBrand("WEATHER SEAL");
    EXPECT_EQ(view.typeItems, (std::vector<std::string_view>{
                                  "AWNING", "BAY", "CASEMENT", "ELLIPSE", "FIXED", "HALF ROUND",
                                  "PATIO DOOR", "PICTURE SLIDER", "SINGLE HUNG", "SINGLE SLIDER"}));
    // These entries are not in alphabetical order, SLIDER(GLIDER) coming before DOUBLE HUNG
    // PICTURE, so a box that sorted its entries would fail here.
    chooseBrand("INTEGRITY");
    EXPECT_EQ(view.typeItems,
              (std::vector<std::string_view>{"AWNING", "CASEMENT", "CASEMENT PICTURE",
                                             "DOUBLE HUNG", "ELLIPSE", "INSWING DOOR",
                                             "SLIDER(GLIDER)", "DOUBLE HUNG PICTURE", "ROUND TOP",
                                             "SLIDING PATIO DOOR", "TRANSOM"}));
}

TEST_F(Cascade, SwitchingLinesReplacesTheNotes)
{
    chooseBrand("INTEGRITY");
    // INTEGRITY fills all four lines and WEATHER SEAL only three. The precondition makes sure
    // there is a fourth note to be wiped.
    ASSERT_EQ(view.notes[3], "4. ULTREX소재 사용");
    chooseBrand("WEATHER SEAL");
    EXPECT_EQ(view.notes[0], "1. Low-E glass사용");
    EXPECT_EQ(view.notes[3], "");
}

TEST_F(Cascade, PatioDoorShowsItsOwnLastNoteOnlyWhileSelected)
{
    chooseBrand("WEATHER SEAL");
    chooseType("PATIO DOOR");
    EXPECT_EQ(view.notes[3], "4. 안전유리(Tempered glass) 사용");
    EXPECT_TRUE(std::equal(view.notes.begin(), view.notes.begin() + 3, WeatherSealNotes.begin()));
    chooseType("PICTURE SLIDER");
    EXPECT_EQ(view.notes, WeatherSealNotes);
    // The note is brought back and then left another way: choosing the same brand again returns to
    // its first type, AWNING, and must drop the note too.
    chooseType("PATIO DOOR");
    chooseBrand("WEATHER SEAL");
    EXPECT_EQ(view.notes, WeatherSealNotes);
}

TEST_F(Cascade, SameTypeTextSharesNothingAcrossLines)
{
    // AWNING comes first in both product lines, so each brand step ends on the same type text
    // while the pictures and sizes must differ.
    chooseBrand("WEATHER SEAL");
    EXPECT_EQ(view.typePicture, Picture("ImageListAWS", 1));
    EXPECT_EQ(view.sizeItems, (std::vector<std::string_view>{"2016", "2020", "2416", "2420"}));
    chooseBrand("INTEGRITY");
    EXPECT_EQ(view.typePicture, Picture("ImageListINTE", 0));
    EXPECT_EQ(view.sizeItems,
              (std::vector<std::string_view>{"IAWN2519", "IAWN2523", "IAWN3319", "IAWN3323"}));
}

// A COMPANY text that names no line: the initial empty entry, or a hand-made
// near miss. Everything below it empties; the title picture and the vendor's
// lines go too.
class UnknownBrand : public Cascade, public testing::WithParamInterface<std::string_view>
{
};

// The start screen already shows an empty entry in each box, so the lists must really become
// empty, not keep that entry.
TEST_P(UnknownBrand, EmptiesEverythingBelowIt)
{
    view.resultText = "left over";
    chooseBrand(GetParam());
    EXPECT_TRUE(view.typeItems.empty());
    EXPECT_EQ(view.typeIndex, -1);
    EXPECT_EQ(view.typeText(), "");
    EXPECT_TRUE(view.sizeItems.empty());
    EXPECT_EQ(view.sizeIndex, -1);
    EXPECT_EQ(view.typePicture, Placeholder);
    EXPECT_EQ(view.sizePicture, NoPicture);
    EXPECT_EQ(view.notes, NoNotes);
    EXPECT_EQ(view.resultText, "");
}

// Names must match exactly: other letter case or a trailing blank is enough to find nothing.
INSTANTIATE_TEST_SUITE_P(Texts, UnknownBrand,
                         testing::Values("", "weather seal", "WEATHER SEAL ", "Integrity"));

TEST_F(Cascade, UnknownBrandAfterALineEmptiesItsTypes)
{
    chooseBrand("INTEGRITY");
    // One trailing blank turns a known name into an unknown one, and nothing of the line chosen
    // before may remain.
    chooseBrand("INTEGRITY ");
    EXPECT_TRUE(view.typeItems.empty());
    EXPECT_EQ(view.typePicture, Placeholder);
    EXPECT_EQ(view.notes, NoNotes);
}

TEST_F(Cascade, TypeWithoutCompanySelectionEmptiesSizesAndNotes)
{
    chooseBrand("WEATHER SEAL");
    chooseType("CASEMENT");
    // Fills the result, so that its being empty at the end is the work of the type step.
    ShowRoughOpening(view, LengthUnit::Feet);
    const auto types = view.typeItems;
    closeAboutPanel();

    // Works without a brand because the type entries are still there to be searched; the step must
    // leave them alone even though it finds nothing for them.
    chooseType("BAY");
    EXPECT_EQ(view.typeItems, types);
    EXPECT_EQ(view.typeText(), "BAY");
    EXPECT_TRUE(view.sizeItems.empty());
    EXPECT_EQ(view.sizeIndex, -1);
    EXPECT_EQ(view.typePicture, Placeholder);
    EXPECT_EQ(view.sizePicture, NoPicture);
    EXPECT_EQ(view.notes, NoNotes);
    EXPECT_EQ(view.resultText, "");
}

TEST_F(Cascade, TypeTheLineDoesNotHaveKeepsTheLineNotes)
{
    view.brandText = "INTEGRITY";
    // INTEGRITY has no BAY, so choosing the brand would not offer it and the entry is put in by
    // hand. The notes still come from the brand, which is known.
    view.typeItems = {"BAY"};
    view.typeIndex = 0;
    SelectType(view);
    EXPECT_TRUE(view.sizeItems.empty());
    EXPECT_EQ(view.typePicture, Placeholder);
    EXPECT_EQ(view.sizePicture, NoPicture);
    EXPECT_EQ(view.notes, IntegrityNotes);
}

TEST_F(Cascade, IndexOutsideTheEntriesReadsAsNoSelection)
{
    view.brandText = "WEATHER SEAL";
    view.typeItems = {"AWNING"};
    // Only index 0 exists. The text must read as empty instead of reaching past the end of the
    // entries.
    view.typeIndex = 3;
    EXPECT_EQ(view.typeText(), "");
    SelectType(view);
    EXPECT_TRUE(view.sizeItems.empty());
    EXPECT_EQ(view.typePicture, Placeholder);

    chooseBrand("WEATHER SEAL");
    // The first index past the end, the nearest one that is out of range.
    view.sizeIndex = static_cast<int>(view.sizeItems.size());
    EXPECT_EQ(view.sizeText(), "");
    SelectSize(view);
    EXPECT_EQ(view.sizePicture, NoPicture);
}

TEST_F(Cascade, ReselectingATypeGoesBackToItsFirstSize)
{
    chooseBrand("WEATHER SEAL");
    chooseType("SINGLE HUNG");
    chooseSize("4050");
    ShowRoughOpening(view, LengthUnit::mm);
    ASSERT_NE(view.resultText, "");

    // Runs the step again with the index unchanged. The size goes from the last entry, 4050, back
    // to the first, and the result for it is cleared.
    SelectType(view);
    EXPECT_EQ(view.sizeIndex, 0);
    EXPECT_EQ(view.sizeText(), "1630");
    EXPECT_EQ(view.sizeItems.size(), 18u);
    EXPECT_EQ(view.sizeItems.back(), "4050");
    EXPECT_EQ(view.resultText, "");
}

TEST_F(Cascade, EveryTypeEndsOnItsFirstSizeDrawing)
{
    // Goes through the whole catalogue, so a type added later is covered as well. Each type needs
    // at least one size, since front() is called on its list.
    for (const BrandEntry &line : Brands()) {
        chooseBrand(line.brand);
        for (const TypeEntry &type : line.types) {
            // Names the line and type in a failure message, as the checks inside the loop would
            // otherwise not tell which entry they were on.
            SCOPED_TRACE(std::string(line.brand) + " " + std::string(type.windowType));
            chooseType(type.windowType);
            EXPECT_EQ(view.sizeItems, Texts(type.sizes));
            EXPECT_EQ(view.sizeIndex, 0);
            EXPECT_EQ(view.typePicture, PictureSlot(type.picture));
            const PictureRef *drawing =
                FindSizePicture(line.brand, type.windowType, type.sizes.front());
            // A size without a drawing ends the test here, before the pointer is used.
            ASSERT_NE(drawing, nullptr);
            EXPECT_EQ(view.sizePicture, PictureSlot(*drawing));
        }
    }
}

TEST_F(Cascade, SingleCodeTypesSelectTheirCodeAtOnce)
{
    chooseBrand("INTEGRITY");
    chooseType("ELLIPSE");
    // No size step is run: the type step already selects the first code, and here that is the only
    // one.
    EXPECT_EQ(view.sizeItems, std::vector<std::string_view>{"IRTDR7318"});
    EXPECT_EQ(view.sizeText(), "IRTDR7318");
    chooseType("TRANSOM");
    EXPECT_EQ(view.sizeItems, std::vector<std::string_view>{"ISFDG7216"});
    EXPECT_EQ(view.sizeText(), "ISFDG7216");
    EXPECT_EQ(view.sizePicture, Picture("ImageList1", 1));
}

struct DrawingOrderCase
{
    std::string_view brand;
    std::string_view type;
    // Runs parallel to indexes: entry i of this list belongs to number i of the other, so both
    // need the same length.
    std::vector<std::string_view> sizes; // SIZE-box order
    std::string_view list;
    std::vector<int> indexes; // drawing of each box entry

    friend std::ostream &operator<<(std::ostream &out, const DrawingOrderCase &c)
    {
        return out << c.type;
    }
};

class DrawingOrder : public Cascade, public testing::WithParamInterface<DrawingOrderCase>
{
};

TEST_P(DrawingOrder, EachBoxEntryShowsItsOwnDrawing)
{
    const DrawingOrderCase &c = GetParam();
    chooseBrand(c.brand);
    chooseType(c.type);
    // The loop takes its indexes from the expected list, so the box must hold the same entries in
    // the same order before it starts.
    ASSERT_EQ(view.sizeItems, c.sizes);
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        view.sizeIndex = static_cast<int>(i);
        SelectSize(view);
        EXPECT_EQ(view.sizePicture, Picture(c.list, c.indexes[i])) << c.sizes[i];
    }
}

// Box order and picture order differ: HR5026(F) is at position 2 but has drawing 3, so using the
// position as the index would show the wrong one. All BAY sizes share drawing 0.
INSTANTIATE_TEST_SUITE_P(
    Types, DrawingOrder,
    testing::Values(DrawingOrderCase{"WEATHER SEAL",
                                     "HALF ROUND",
                                     {"HR3016(F)", "HR4020(F)", "HR5026(F)", "HR5026(PD)",
                                      "HR6030(F)", "HR6030(PD)", "HR8040(PD)"},
                                     "ImageListHL",
                                     {0, 1, 3, 2, 5, 4, 6}},
                    DrawingOrderCase{"INTEGRITY",
                                     "ROUND TOP",
                                     {"IRT29-1W CA", "IRT30-1W DH", "IRT25-2W CA"},
                                     "ImageListIRT",
                                     {1, 2, 0}},
                    DrawingOrderCase{"WEATHER SEAL",
                                     "BAY",
                                     {"1640/3040/1640", "1640/4040/1640", "1840/3040/1840",
                                      "1840/4040/1840", "2040/3040/2040", "2040/4040/2040",
                                      "2050/3050/2050", "2050/4050/2050", "2440/3040/2440",
                                      "2440/4040/2440"},
                                     "ImageList1",
                                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

TEST_F(Cascade, SizeChangeTouchesOnlyTheSizePicture)
{
    chooseBrand("WEATHER SEAL");
    chooseType("PATIO DOOR");
    chooseSize("2868");
    ShowRoughOpening(view, LengthUnit::Feet);
    // A copy of the whole view, against which everything but the size picture must stay equal.
    const CatalogueView before = view;

    chooseSize("4268");
    EXPECT_EQ(view.sizePicture, Picture("ImageListPa", 2));
    // The result of the size chosen before stays on show; a size step does not clear it, while
    // brand and type steps do.
    EXPECT_EQ(view.resultText, before.resultText);
    EXPECT_EQ(view.typePicture, before.typePicture);
    EXPECT_EQ(view.notes, before.notes);
    EXPECT_EQ(view.typeItems, before.typeItems);
    EXPECT_EQ(view.sizeItems, before.sizeItems);

    const PictureSlot shown = view.sizePicture;
    // Running the step again on the same selection must change nothing.
    SelectSize(view);
    EXPECT_EQ(view.sizePicture, shown);
}

TEST_F(Cascade, SizeWithoutCompanySelectionEmptiesTheSizePicture)
{
    chooseBrand("WEATHER SEAL");
    closeAboutPanel();
    // The slot is filled with the other kind of empty picture first, which shows that the step
    // sets NoPicture itself.
    view.sizePicture = Placeholder;
    view.sizeIndex = 1;
    SelectSize(view);
    EXPECT_EQ(view.sizePicture, NoPicture);

    CatalogueView start = StartScreenView();
    start.sizeIndex = 0; // the SIZE box's initial empty entry
    SelectSize(start);
    EXPECT_EQ(start.sizePicture, NoPicture);
    EXPECT_EQ(start.typePicture, Picture("ImageListAWS", 0));
}

struct ResultCase
{
    std::string_view brand;
    std::string_view type;
    std::string_view size;
    LengthUnit unit;
    std::string_view result;

    // Quotation marks make blanks at the ends of a text visible in the test output; the unit is
    // printed as its number.
    friend std::ostream &operator<<(std::ostream &out, const ResultCase &c)
    {
        return out << '"' << c.brand << "\" \"" << c.type << "\" \"" << c.size << "\" unit "
                   << static_cast<int>(c.unit);
    }
};

class RoughOpeningStep : public Cascade, public testing::WithParamInterface<ResultCase>
{
};

TEST_P(RoughOpeningStep, ShowsTheChosenUnitsText)
{
    const ResultCase &c = GetParam();
    chooseBrand(c.brand);
    chooseType(c.type);
    chooseSize(c.size);
    // Set after the three choices, because the brand and type steps would clear it. Even an empty
    // expected text then has to be written by the call under test.
    view.resultText = "left over";
    ShowRoughOpening(view, c.unit);
    EXPECT_EQ(view.resultText, c.result);
}

// Size 2040 gives "609 x 1,218" for CASEMENT, "609 x 1,210" for FIXED and "610 x 1,210" for SINGLE
// HUNG, so the type has to take part in the lookup. Texts are compared character by character,
// blanks included.
INSTANTIATE_TEST_SUITE_P(
    Selections, RoughOpeningStep,
    testing::Values(
        ResultCase{"WEATHER SEAL", "AWNING", "2016", LengthUnit::Feet, "2'-0\" x 1'-6\""},
        ResultCase{"WEATHER SEAL", "AWNING", "2016", LengthUnit::mm, "609 x 457"},
        ResultCase{"WEATHER SEAL", "AWNING", "2016", LengthUnit::Inch, "609 x 457"},
        ResultCase{"WEATHER SEAL", "CASEMENT", "2040", LengthUnit::mm, "609 x 1,218"},
        ResultCase{"WEATHER SEAL", "FIXED", "2040", LengthUnit::mm, "609 x 1,210"},
        ResultCase{"WEATHER SEAL", "SINGLE HUNG", "2040", LengthUnit::mm, "610 x 1,210"},
        ResultCase{"WEATHER SEAL", "SINGLE SLIDER", "2020", LengthUnit::mm, "609x 609"},
        ResultCase{"WEATHER SEAL", "AWNING", "2020", LengthUnit::mm, "609 x 609"},
        ResultCase{"WEATHER SEAL", "FIXED", "2020", LengthUnit::mm, "609 x 609"},
        ResultCase{"WEATHER SEAL", "BAY", "1640/3040/1640", LengthUnit::Feet, "5'- 4\" x 4"},
        ResultCase{"WEATHER SEAL", "BAY", "2050/3050/2050", LengthUnit::Feet, ""},
        ResultCase{"WEATHER SEAL", "BAY", "2050/4050/2050", LengthUnit::mm, ""},
        ResultCase{"INTEGRITY", "TRANSOM", "ISFDG7216", LengthUnit::mm, "1,829 x 413"},
        ResultCase{"INTEGRITY", "INSWING DOOR", "IIFD2668 O", LengthUnit::mm, "795 x 2,096"},
        ResultCase{"INTEGRITY", "ELLIPSE", "IRTDR7318", LengthUnit::mm, "1,854 x 470"},
        ResultCase{"INTEGRITY", "DOUBLE HUNG", "IDH3648", LengthUnit::mm, "927 x 1,226"},
        ResultCase{"INTEGRITY", "SLIDER(GLIDER)", "IGL3648", LengthUnit::mm, "927 x 1,225"}));

TEST_F(Cascade, UnitClicksSwitchBetweenTheTextsOfOneRow)
{
    chooseBrand("WEATHER SEAL");
    ShowRoughOpening(view, LengthUnit::Feet);
    const std::string_view feet = view.resultText;
    EXPECT_EQ(feet, "2'-0\" x 1'-6\"");
    ShowRoughOpening(view, LengthUnit::mm);
    EXPECT_EQ(view.resultText, "609 x 457");
    // Going back to the first unit must give the first text again, so a click depends on the
    // selection and not on what was shown before.
    ShowRoughOpening(view, LengthUnit::Feet);
    EXPECT_EQ(view.resultText, feet);
}

class NearMissSize : public Cascade, public testing::WithParamInterface<std::string_view>
{
};

TEST_P(NearMissSize, LeavesTheResultEmpty)
{
    chooseBrand("WEATHER SEAL");
    chooseType("HALF ROUND");
    // The box holds only real codes, so the near miss is added at its end and then selected by the
    // last index.
    view.sizeItems.push_back(GetParam());
    view.sizeIndex = static_cast<int>(view.sizeItems.size()) - 1;
    view.resultText = "left over";
    ShowRoughOpening(view, LengthUnit::Feet);
    EXPECT_EQ(view.resultText, "");
    SelectSize(view);
    EXPECT_EQ(view.sizePicture, NoPicture);
}

// The real code is HR5026(F). Without its ending, HR5026 would fit both the (F) and the (PD)
// entry, and it must match neither.
INSTANTIATE_TEST_SUITE_P(Texts, NearMissSize,
                         testing::Values("hr5026(f)", "HR5026(F) ", " HR5026(F)", "HR5026",
                                         "HR5026(f)", ""));

// TRANSOM has a single size code, and its result is found from brand and type alone.
TEST_F(Cascade, TransomAnswersWhateverTheSizeBoxShows)
{
    chooseBrand("INTEGRITY");
    chooseType("TRANSOM");
    for (std::string_view size : {"", "ISFDG7216 ", "2016"}) {
        // The entries are replaced directly and no size step runs, so the call sees a text that
        // belongs to no TRANSOM size.
        view.sizeItems = {size};
        view.sizeIndex = 0;
        ShowRoughOpening(view, LengthUnit::mm);
        EXPECT_EQ(view.resultText, "1,829 x 413") << '"' << size << '"';
    }
    // Even with nothing selected in the box the answer is given, here in the other unit.
    view.sizeIndex = -1;
    ShowRoughOpening(view, LengthUnit::Feet);
    EXPECT_EQ(view.resultText, "6'-0\" x 1'-4 1/4\"");
}

} // namespace
