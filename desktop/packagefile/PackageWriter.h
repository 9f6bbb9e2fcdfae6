// Writing a job package with libzip, for the desktop: the entries as
// PlanPackage lays them out, the photos stored as they are (JPEG and PNG
// are packed already) and the two CSVs deflated.
#pragma once

#include "package/PackagePlan.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace packagefile {

struct PhotoFile
{
    std::size_t opening; // its position in the job, from 0
    std::string_view bytes;
};

struct PackageWrite
{
    std::optional<std::string> bytes; // the archive
    std::vector<messages::Message> problems;    // empty when bytes is set
};

PackageWrite WritePackage(const job::Job &job, std::span<const PhotoFile> photos,
                          messages::Language language = messages::Language::English);

} // namespace packagefile
