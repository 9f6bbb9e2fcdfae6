// A job shared as separate files, where a share sheet takes no ZIP archive
// (a phone's chat app takes photos and documents, not archives): the job
// file as it is exported, and each photo as a file of its own, named after
// the job and the photo's place in the package it stands for:
//   "Lee house.csv", "Lee house 0003-2.jpg" (the second photo of the third opening)
// Picked together again, the files make that package: the names tie each
// photo to its opening, and the package's own rules judge the rest. The
// page draws the mark into each photo's corner for the person reading the
// chat, whose app may rename the files.
#pragma once

#include "package/PackageCheck.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace package {

std::string SharedPhotoName(std::string_view jobName, std::size_t position, std::size_t number);

// A photo picked beside the job file: its file name, size and first bytes
// (at least SignatureBytes; the whole photo will do).
struct SharedPhoto
{
    std::string name;
    std::uint64_t size = 0;
    std::string head;
};

// The job file and the photos picked with it, judged as the package they
// stand for: a photo whose name is none SharedPhotoName gives for the job
// the file holds, or of an opening past its last, is said as such; then
// everything JudgeContents checks. The photos of the answer carry their own
// file names as entry.
PackageRead JudgeSharedFiles(std::string_view jobFileName, std::string_view jobFile,
                             std::span<const SharedPhoto> photos);

} // namespace package
