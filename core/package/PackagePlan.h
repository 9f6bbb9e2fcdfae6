// Laying out the package of a job and its photos: every entry's name and
// the bytes of the two CSVs, before any archive is written, so that the page
// and the desktop write the same package and a job too large is refused
// before anything is packed.
#pragma once

#include "job/Job.h"
#include "package/JobPackage.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace package {

// One photo to pack: the opening it is of (its position in the job, from 0),
// its size and its first bytes (SignatureBytes or more), which say its type.
struct PhotoToPack
{
    std::size_t opening;
    std::uint64_t size;
    std::string_view head;
};

struct PackagePlan
{
    std::string jobFileEntry; // JobFileEntry: the job file's name in the archive
    std::string jobFileName;  // "Lee house.csv": its name as a file of its own
    std::string jobFile;      // as WriteJobFile writes it
    std::string index;        // photos.csv
    // The entry of each photo, in the order they were given; the photos of
    // one opening are numbered in that order.
    std::vector<std::string> photoEntries;
    // Why there is no package; the rest is empty then.
    std::vector<messages::Message> problems;
};

// The job file in the language given, as WriteJobFile writes it, and its
// problems if it cannot be written; a photo that is of no opening, not a
// JPEG or PNG, over MaxPhotoBytes or more than MaxPhotosPerOpening of one
// opening; a package over MaxPackageBytes.
PackagePlan PlanPackage(const job::Job &job, std::span<const PhotoToPack> photos,
                        messages::Language language = messages::Language::English);

} // namespace package
