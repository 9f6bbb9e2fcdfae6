// The image lists the catalogue's pictures are kept in, as a constant table
// the other tables are checked against while they compile.
#pragma once

#include "catalogue/catalogue.h"

namespace catalogue::detail {

// The order is the one the pictures were made in; it says nothing else.
// clang-format off
inline constexpr ImageListEntry ImageListTable[] = {
    {"ImageListAWS", ListContent::TypePhotographs, 14},
    {"ImageListINTE", ListContent::TypePhotographs, 11},
    {"ImageListAw", ListContent::SizeDrawings, 4},
    {"ImageListCa", ListContent::SizeDrawings, 4},
    {"ImagelistEl", ListContent::SizeDrawings, 5},
    {"ImageListFx", ListContent::SizeDrawings, 17},
    {"ImageListHL", ListContent::SizeDrawings, 7},
    {"ImageListPa", ListContent::SizeDrawings, 6},
    {"ImageListPic", ListContent::SizeDrawings, 6},
    {"ImageListSH", ListContent::SizeDrawings, 18},
    {"ImageListSL", ListContent::SizeDrawings, 15},
    {"ImageList1", ListContent::SizeDrawings, 2},
    {"ImageListIAWN", ListContent::SizeDrawings, 4},
    {"ImageListICA", ListContent::SizeDrawings, 6},
    {"ImageListICAW", ListContent::SizeDrawings, 4},
    {"ImageListIDH", ListContent::SizeDrawings, 13},
    {"ImageListIPic", ListContent::SizeDrawings, 5},
    {"ImageListIFR", ListContent::SizeDrawings, 5},
    {"ImageListISL", ListContent::SizeDrawings, 12},
    {"ImageListIRT", ListContent::SizeDrawings, 3},
    {"ImageListIPA", ListContent::SizeDrawings, 3},
};
// clang-format on

constexpr const ImageListEntry *FindList(std::string_view name)
{
    for (const ImageListEntry &entry : ImageListTable) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Whether a picture reference names a list of the given content and an index
// that list holds.
//
// These compile-time checks walk the table by reference instead of testing a
// found pointer: GCC's UndefinedBehaviorSanitizer turns a pointer's null test
// into a run-time check, which a static_assert cannot evaluate.
constexpr bool InsideItsList(const PictureRef &picture, ListContent content)
{
    for (const ImageListEntry &entry : ImageListTable) {
        if (entry.name == picture.list)
            return entry.content == content && picture.index >= 0 && picture.index < entry.count;
    }
    return false;
}

// How many pictures the named list holds; 0 for a name not in the table.
constexpr int ListCount(std::string_view name)
{
    for (const ImageListEntry &entry : ImageListTable) {
        if (entry.name == name)
            return entry.count;
    }
    return 0;
}

} // namespace catalogue::detail
