// The file-name rule for a picture painted for a denser display: the painters
// write by it, the window reads by it and the page copies and serves by it.
#pragma once

#include <string>
#include <string_view>

namespace catalogue {

// The file of the picture at a scale: the file itself at scale 1, otherwise
// "@<scale>x" before its extension ("pictures/HemFir.jpg" at 2 is
// "pictures/HemFir@2x.jpg").
std::string FileAtScale(std::string_view file, int scale);

} // namespace catalogue
