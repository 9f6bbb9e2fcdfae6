/*
 * Builds the file name for a scaled picture from text alone, without looking at the disk.
 */
#include "catalogue/PictureFile.h"

namespace catalogue {

std::string FileAtScale(std::string_view file, int scale)
{
    if (scale == 1)
        return std::string(file);
    // The extension's dot, not one in a folder name.
    const std::size_t slash = file.rfind('/');
    std::size_t dot = file.rfind('.');
    // Without an extension the scale goes last: "a.b/c" at 2 becomes "a.b/c@2x".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        dot = file.size();
    std::string scaled(file.substr(0, dot));
    scaled += '@';
    scaled += std::to_string(scale);
    scaled += 'x';
    scaled += file.substr(dot);
    return scaled;
}

} // namespace catalogue
