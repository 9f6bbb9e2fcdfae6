// The selection cascade: each step empties what depends on its choice, offers
// the next choices from the tables, chooses the first and runs the next step.
#include "catalogue/catalogue.h"

namespace catalogue {
namespace {

// The view can be filled by hand, so an index outside the entries reads as
// no selection rather than as a text that is not there.
std::string_view EntryText(const std::vector<std::string_view> &items, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return {};
    return items[static_cast<std::size_t>(index)];
}

void EmptyBox(std::vector<std::string_view> &items, int &index)
{
    items.clear();
    index = -1;
}

void SelectFirst(const std::vector<std::string_view> &items, int &index)
{
    index = items.empty() ? -1 : 0;
}

} // namespace

std::string_view CatalogueView::typeText() const
{
    return EntryText(typeItems, typeIndex);
}

std::string_view CatalogueView::sizeText() const
{
    return EntryText(sizeItems, sizeIndex);
}

void SelectBrand(CatalogueView &view)
{
    EmptyBox(view.typeItems, view.typeIndex);
    EmptyBox(view.sizeItems, view.sizeIndex);
    view.resultText = {};
    if (const BrandEntry *line = FindBrand(view.brandText)) {
        view.notes = line->notes;
        for (const TypeEntry &type : line->types)
            view.typeItems.push_back(type.windowType);
    }
    SelectFirst(view.typeItems, view.typeIndex);
    SelectType(view);
}

void SelectType(CatalogueView &view)
{
    EmptyBox(view.sizeItems, view.sizeIndex);
    view.resultText = {};
    view.typePicture = NoImage{};
    view.sizePicture = NoImage{};
    view.notes = {};
    // The line is looked up afresh: the view may have been changed since the
    // last COMPANY step.
    if (const BrandEntry *line = FindBrand(view.brandText)) {
        view.notes = line->notes;
        if (const TypeEntry *type = FindType(*line, view.typeText())) {
            view.sizeItems.assign(type->sizes.begin(), type->sizes.end());
            view.typePicture = type->picture;
            view.notes = NotesOf(*line, *type);
        }
    }
    SelectFirst(view.sizeItems, view.sizeIndex);
    SelectSize(view);
}

void SelectSize(CatalogueView &view)
{
    view.sizePicture = std::monostate{};
    if (const PictureRef *picture =
            FindSizePicture(view.brandText, view.typeText(), view.sizeText()))
        view.sizePicture = *picture;
}

void ShowRoughOpening(CatalogueView &view, LengthUnit unit)
{
    const RoughOpening *opening =
        FindRoughOpening(view.brandText, view.typeText(), view.sizeText());
    if (!opening) {
        view.resultText = {};
        return;
    }
    // Only feet and inches have their own text; any other unit reads millimetres.
    view.resultText = unit == LengthUnit::Feet ? opening->feetInches : opening->millimetres;
}

} // namespace catalogue
