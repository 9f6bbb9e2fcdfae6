/*
 * Gives ordinary callers the constant image list table and its lookup by name.
 */
#include "catalogue/ImageListTable.h"

namespace catalogue {

std::span<const ImageListEntry> ImageLists()
{
    return detail::ImageListTable;
}

const ImageListEntry *FindImageList(std::string_view name)
{
    return detail::FindList(name);
}

} // namespace catalogue
