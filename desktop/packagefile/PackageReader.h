// Reading a job package with libzip, for the desktop: the directory judged
// before anything is unpacked, then every entry unpacked with its bytes
// counted as they come, so that an entry inflating past what the directory
// says or past its limit is stopped there, then the contents judged.
#pragma once

#include "package/PackageCheck.h"

#include <string>
#include <string_view>
#include <vector>

namespace packagefile {

struct OpenedPackage
{
    package::PackageRead read;                // the job, its photos' places, every problem
    std::string jobFile;             // the job file's bytes as packed
    std::vector<std::string> photos; // each photo's bytes, as read.photos lists them
};

// The archive's bytes. Nothing is kept when there are problems.
OpenedPackage ReadPackage(std::string_view archive);

} // namespace packagefile
