// The window catalogue: product lines, window types, size codes, rough
// openings and size pictures, as constant tables with static storage
// duration, plus the selection cascade: a line, then one of its types, then
// one of that type's sizes is chosen, and each choice sets what is offered
// and shown next.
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

// Every picture of a list has the size that goes with the list's content, in pixels.
struct PictureSize
{
    int width;
    int height;
};

constexpr PictureSize PictureSizeOf(ListContent content)
{
    return content == ListContent::TypePhotographs ? PictureSize{220, 239} : PictureSize{116, 107};
}

// The placeholder picture that says no picture is on file.
struct NoImage
{
    friend bool operator==(const NoImage &, const NoImage &) = default;
};

// What a selection shows as a picture: nothing, the placeholder, or a list
// picture.
using PictureSlot = std::variant<std::monostate, NoImage, PictureRef>;

// The four lines of feature notes, in order; an empty text is an empty line.
using Notes = std::array<std::string_view, 4>;

struct TypeEntry
{
    WindowType windowType;
    PictureRef picture;    // into ImageListAWS (WEATHER SEAL) or ImageListINTE (INTEGRITY)
    const Notes *ownNotes; // shown instead of the line's notes; nullptr for none
    std::span<const SizeCode> sizes; // in the order they are offered
};

struct BrandEntry
{
    Brand brand;
    Notes notes;
    std::span<const TypeEntry> types; // in the order they are offered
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

// A selection in progress: the chosen line, the types and sizes on offer and
// the chosen one of each, and what the choice shows. The caller records a
// choice, runs the step that belongs to it and reads the record again.
struct CatalogueView
{
    std::string brandText;                   // the chosen line's name; "" for none
    std::vector<std::string_view> typeItems; // the types on offer
    int typeIndex = -1;                      // the chosen type; -1 for none
    std::vector<std::string_view> sizeItems; // the sizes on offer
    int sizeIndex = -1;                      // the chosen size; -1 for none
    std::string_view resultText;             // the rough opening asked for; "" for none
    PictureSlot typePicture;                 // the chosen type's photograph
    PictureSlot sizePicture;                 // the chosen size's drawing
    Notes notes;                             // the feature notes of the choice

    // The chosen entry's text, or "" when there is none.
    std::string_view typeText() const;
    std::string_view sizeText() const;
};

// The steps of the cascade. Each empties what depends on its choice, offers
// the next choices from the tables, chooses the first of them and runs the
// next step; the size step looks up the size's drawing.
void SelectBrand(CatalogueView &view);
void SelectType(CatalogueView &view);
void SelectSize(CatalogueView &view);
// Sets resultText to the chosen size's rough opening in the unit asked for.
void ShowRoughOpening(CatalogueView &view, LengthUnit unit);

} // namespace catalogue
