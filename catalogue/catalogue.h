// The window catalogue: product lines, window types, size codes, rough
// openings and size pictures, as constant tables with static storage
// duration, plus the selection cascade that the main window drives.
//
// Standard C++ only: nothing here knows about a window toolkit. Every text is
// UTF-8 and is handed out as a std::string_view into the tables; nothing is
// allocated, computed or changed at run time. Lookups compare whole texts
// exactly (case-sensitive, no trimming).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace catalogue {

using Brand = std::string_view;      // "WEATHER SEAL", "INTEGRITY"
using WindowType = std::string_view; // "AWNING", "SLIDER(GLIDER)", ...
using SizeCode = std::string_view;   // "2016", "HR5026(F)", "IIFD2668 O", ...

enum class LengthUnit { Feet, Inch, mm };

// The two stored result texts of one size; neither is derived from the other.
struct RoughOpening
{
    std::string_view feetInches;
    std::string_view millimetres;
};

// A picture of one of the image lists, by list name and zero-based index.
struct PictureRef
{
    std::string_view list; // e.g. "ImageListAw"
    int index = 0;

    friend bool operator==(const PictureRef &, const PictureRef &) = default;
};

// What the pictures of an image list show.
enum class ListContent { TypePhotographs, SizeDrawings };

// An image list: its pictures are indexed from 0 to count - 1.
struct ImageListEntry
{
    std::string_view name;
    ListContent content;
    int count;
};

// The no-picture placeholder held by the window's `noimage` holder.
struct NoImage
{
    friend bool operator==(const NoImage &, const NoImage &) = default;
};

// What a picture box of the catalogue screen holds: nothing, the
// placeholder, or a list picture.
using PictureSlot = std::variant<std::monostate, NoImage, PictureRef>;

// desc1 .. desc4; an empty text empties its label.
using Notes = std::array<std::string_view, 4>;

struct TypeEntry
{
    WindowType windowType;
    PictureRef picture;    // into ImageListAWS (WEATHER SEAL) or ImageListINTE (INTEGRITY)
    const Notes *ownNotes; // shown instead of the line's notes; nullptr for none
    std::span<const SizeCode> sizes; // SIZE-box order
};

struct BrandEntry
{
    Brand brand;
    Notes notes;
    std::span<const TypeEntry> types; // TYPE-box order
};

// A table row whose size level is skipped answers for every size text.
struct RoughOpeningRow
{
    Brand brand;
    WindowType windowType;
    SizeCode size;
    bool anySize;
    RoughOpening opening;
};

struct SizePictureRow
{
    Brand brand;
    WindowType windowType;
    SizeCode size;
    bool anySize;
    PictureRef picture;
};

// The whole tables, in their stored order.
std::span<const BrandEntry> Brands();
std::span<const RoughOpeningRow> RoughOpeningRows();
std::span<const SizePictureRow> SizePictureRows();
std::span<const ImageListEntry> ImageLists();

// Lookups: a pointer into the tables, or nullptr when nothing matches.
const BrandEntry *FindBrand(std::string_view text);
const TypeEntry *FindType(const BrandEntry &entry, std::string_view text);
// The notes that go with a type: its own where it has them, else its line's.
const Notes &NotesOf(const BrandEntry &line, const TypeEntry &type);
const RoughOpening *FindRoughOpening(std::string_view brand, std::string_view type,
                                     std::string_view size);
const PictureRef *FindSizePicture(std::string_view brand, std::string_view type,
                                  std::string_view size);
const ImageListEntry *FindImageList(std::string_view name);

// The state of the catalogue screen's controls. The window copies the user's
// choice in, runs one step and shows the record again.
struct CatalogueView
{
    std::string brandText;                   // cboCompany's text; "" without a selection
    std::vector<std::string_view> typeItems; // cboType's entries
    int typeIndex = -1;                      // -1: no selection
    std::vector<std::string_view> sizeItems; // cboSize's entries
    int sizeIndex = -1;
    std::string_view resultText; // lbResult
    PictureSlot typePicture;     // Image2
    PictureSlot sizePicture;     // Image3
    Notes notes;                 // desc1 .. desc4

    // The selected entry's text, or "" when there is none.
    std::string_view typeText() const;
    std::string_view sizeText() const;
};

void SelectBrand(CatalogueView &view);
void SelectType(CatalogueView &view);
void SelectSize(CatalogueView &view);
void ShowRoughOpening(CatalogueView &view, LengthUnit unit);

} // namespace catalogue
