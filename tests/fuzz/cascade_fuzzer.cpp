// Runs arbitrary sequences of the catalogue steps on one CatalogueView, the
// way the window drives it, with arbitrary bytes as the COMPANY text and as
// hand-made TYPE and SIZE entries. After every step the view must hold what
// that step promises, and at all times: each index inside its entries or -1,
// no entry twice in a box the cascade filled, the result empty or a text of
// the table (right after a lookup: the one for the three box texts), every
// picture inside its list.
#include "FuzzSupport.h"

#include <algorithm>
#include <deque>
#include <string>
#include <variant>

using namespace catalogue;

namespace {

const CatalogueView *g_view = nullptr;
std::string g_step;

std::string context()
{
    std::string out = "step " + g_step;
    if (g_view) {
        out +=
            ", brand " + fuzz::Printable(g_view->brandText) + ", type " +
            fuzz::Printable(g_view->typeText()) + " (index " + std::to_string(g_view->typeIndex) +
            " of " + std::to_string(g_view->typeItems.size()) + "), size " +
            fuzz::Printable(g_view->sizeText()) + " (index " + std::to_string(g_view->sizeIndex) +
            " of " + std::to_string(g_view->sizeItems.size()) + "), result " +
            fuzz::Printable(g_view->resultText);
    }
    return out;
}

bool IndexInside(int index, const std::vector<std::string_view> &items)
{
    return index >= -1 && index < static_cast<int>(items.size());
}

bool NoDuplicates(std::vector<std::string_view> items)
{
    std::sort(items.begin(), items.end());
    return std::adjacent_find(items.begin(), items.end()) == items.end();
}

bool IsTableText(std::string_view text)
{
    for (const RoughOpeningRow &row : RoughOpeningRows()) {
        if (text == row.opening.feetInches || text == row.opening.millimetres)
            return true;
    }
    return false;
}

bool SlotInsideItsList(const PictureSlot &slot)
{
    const auto *picture = std::get_if<PictureRef>(&slot);
    return !picture || fuzz::InsideItsList(*picture);
}

// What the lists show after the last COMPANY or TYPE step: the cascade's own
// entries, as opposed to entries a test put there by hand.
struct Filled
{
    bool types = false;
    bool sizes = false;
};

void CheckAlways(const CatalogueView &view, Filled filled)
{
    FUZZ_CHECK(IndexInside(view.typeIndex, view.typeItems));
    FUZZ_CHECK(IndexInside(view.sizeIndex, view.sizeItems));
    FUZZ_CHECK(!filled.types || NoDuplicates(view.typeItems));
    FUZZ_CHECK(!filled.sizes || NoDuplicates(view.sizeItems));
    FUZZ_CHECK(SlotInsideItsList(view.typePicture));
    FUZZ_CHECK(SlotInsideItsList(view.sizePicture));
    // A size change and closing the about panel keep the text, so only right
    // after a lookup must it belong to the current selection.
    FUZZ_CHECK(view.resultText.empty() || IsTableText(view.resultText));
}

void CheckSizeStep(const CatalogueView &view)
{
    const SizePictureRow *row =
        fuzz::ScanRows(SizePictureRows(), view.brandText, view.typeText(), view.sizeText());
    const PictureRef *expected = row ? &row->picture : nullptr;
    if (expected)
        FUZZ_CHECK(view.sizePicture == PictureSlot(*expected));
    else
        FUZZ_CHECK(std::holds_alternative<std::monostate>(view.sizePicture));
}

void CheckTypeStep(const CatalogueView &view)
{
    FUZZ_CHECK(view.resultText.empty());
    const BrandEntry *line = fuzz::ScanBrand(view.brandText);
    const TypeEntry *type = line ? fuzz::ScanType(*line, view.typeText()) : nullptr;
    if (type) {
        FUZZ_CHECK(std::equal(view.sizeItems.begin(), view.sizeItems.end(), type->sizes.begin(),
                              type->sizes.end()));
        FUZZ_CHECK(view.typePicture == PictureSlot(type->picture));
        FUZZ_CHECK(view.notes == (type->ownNotes ? *type->ownNotes : line->notes));
    } else {
        FUZZ_CHECK(view.sizeItems.empty());
        FUZZ_CHECK(std::holds_alternative<NoImage>(view.typePicture));
        FUZZ_CHECK(view.notes == (line ? line->notes : Notes{}));
    }
    FUZZ_CHECK(view.sizeIndex == (view.sizeItems.empty() ? -1 : 0));
    CheckSizeStep(view);
}

void CheckBrandStep(const CatalogueView &view)
{
    const BrandEntry *line = fuzz::ScanBrand(view.brandText);
    if (line) {
        FUZZ_CHECK(view.typeItems.size() == line->types.size());
        for (std::size_t i = 0; i < view.typeItems.size(); ++i)
            FUZZ_CHECK(view.typeItems[i] == line->types[i].windowType);
    } else {
        FUZZ_CHECK(view.typeItems.empty());
    }
    FUZZ_CHECK(view.typeIndex == (view.typeItems.empty() ? -1 : 0));
    CheckTypeStep(view);
}

// The fields a step promises to leave alone, compared by value.
bool SameExceptSizePicture(const CatalogueView &a, const CatalogueView &b)
{
    return a.brandText == b.brandText && a.typeItems == b.typeItems && a.typeIndex == b.typeIndex &&
           a.sizeItems == b.sizeItems && a.sizeIndex == b.sizeIndex &&
           a.resultText == b.resultText && a.typePicture == b.typePicture && a.notes == b.notes;
}

int Choose(std::uint8_t byte, const std::vector<std::string_view> &items)
{
    return static_cast<int>(byte % (items.size() + 1)) - 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::TextReader reader(data, size);
    std::deque<std::string> texts; // keeps hand-made entries alive while the view shows them

    // As the window starts: each box holds one empty entry and no selection.
    CatalogueView view;
    view.typeItems = {""};
    view.sizeItems = {""};
    g_view = &view;
    Filled filled{true, true};

    for (int steps = 0; !reader.atEnd() && steps < 256; ++steps) {
        const CatalogueView before = view;
        switch (reader.byte() % 8) {
        case 0: // the user chooses a COMPANY entry with any text at all
            g_step = "COMPANY text";
            view.brandText = reader.text();
            SelectBrand(view);
            filled = {true, true};
            CheckBrandStep(view);
            break;
        case 1: { // the user chooses one of the real product lines
            g_step = "COMPANY entry";
            const auto brands = Brands();
            view.brandText = std::string(brands[reader.byte() % brands.size()].brand);
            SelectBrand(view);
            filled = {true, true};
            CheckBrandStep(view);
            break;
        }
        case 2: // the user chooses a TYPE entry, or the box has none selected
            g_step = "TYPE entry";
            view.typeIndex = Choose(reader.byte(), view.typeItems);
            SelectType(view);
            filled.sizes = true;
            CheckTypeStep(view);
            break;
        case 3: // the user chooses a SIZE entry
            g_step = "SIZE entry";
            view.sizeIndex = Choose(reader.byte(), view.sizeItems);
            SelectSize(view);
            CheckSizeStep(view);
            FUZZ_CHECK(SameExceptSizePicture(view, [&] {
                CatalogueView expected = before;
                expected.sizeIndex = view.sizeIndex;
                return expected;
            }()));
            break;
        case 4: { // Enter or a unit button
            g_step = "rough opening";
            const auto unit = static_cast<LengthUnit>(reader.byte() % 3);
            ShowRoughOpening(view, unit);
            const RoughOpeningRow *row = fuzz::ScanRows(RoughOpeningRows(), view.brandText,
                                                        view.typeText(), view.sizeText());
            const RoughOpening *opening = row ? &row->opening : nullptr;
            FUZZ_CHECK(view.resultText == (!opening                   ? std::string_view()
                                           : unit == LengthUnit::Feet ? opening->feetInches
                                                                      : opening->millimetres));
            CatalogueView expected = view;
            expected.resultText = before.resultText;
            FUZZ_CHECK(SameExceptSizePicture(expected, before));
            FUZZ_CHECK(view.sizePicture == before.sizePicture);
            break;
        }
        case 5: // a hand-made TYPE entry with any text, selected
            g_step = "hand-made TYPE";
            view.typeItems.push_back(texts.emplace_back(reader.text()));
            view.typeIndex = static_cast<int>(view.typeItems.size()) - 1;
            SelectType(view);
            filled = {false, true};
            CheckTypeStep(view);
            break;
        case 6: // a hand-made SIZE entry with any text, selected
            g_step = "hand-made SIZE";
            view.sizeItems.push_back(texts.emplace_back(reader.text()));
            view.sizeIndex = static_cast<int>(view.sizeItems.size()) - 1;
            SelectSize(view);
            filled.sizes = false;
            CheckSizeStep(view);
            break;
        case 7: // the about panel closes: the selections go, the entries stay
            g_step = "selections taken off";
            view.brandText.clear();
            view.typeIndex = -1;
            view.sizeIndex = -1;
            break;
        }
        CheckAlways(view, filled);
    }
    g_view = nullptr;
    return 0;
}
