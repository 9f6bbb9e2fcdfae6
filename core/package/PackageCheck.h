// Judging a job package, in two steps, so that nothing of a bad one is
// unpacked: its directory as the archive states it, then its entries as
// they were actually unpacked (a directory can lie about sizes). Each step
// names every problem it finds, not only the first.
#pragma once

#include "job/Job.h"
#include "package/JobPackage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace package {

// An entry as the archive's directory states it.
struct PackageEntry
{
    std::string name;
    std::uint64_t compressedSize = 0;
    std::uint64_t size = 0;
};

struct DirectoryVerdict
{
    std::vector<EntryRole> roles; // each entry's, Refused for one with a problem
    std::vector<messages::Message> problems;
};

// Before unpacking anything: names that climb out (..), absolute paths,
// backslashes or drive letters, names that are not text; entries twice
// (whatever the letter case, as file systems of Windows and macOS see
// them); entries that are no part of a package; photos whose name is not
// .jpg, .jpeg or .png; no job file or two, photos without the index; an
// entry over its limit, one that inflates more than MaxPackedRatio, the
// archive or its unpacked sum over MaxPackageBytes, too many entries.
// archiveBytes: the archive's own size.
DirectoryVerdict JudgeDirectory(std::span<const PackageEntry> entries, std::uint64_t archiveBytes);

// An entry as it was unpacked.
struct UnpackedEntry
{
    std::string name;
    // The bytes unpacking gave; a reader may stop one byte past the entry's
    // limit or past what the directory declared.
    std::uint64_t size = 0;
    std::optional<std::uint64_t> declared; // the directory's size, when known
    // The job file and the index whole; of a photo, at least its first
    // SignatureBytes (the whole photo will do).
    std::string bytes;
};

// A photo of the package and the opening it is of (its position in the job).
struct PackagedPhoto
{
    std::string entry;
    std::size_t opening;
    PhotoType type;
};

struct PackageRead
{
    std::optional<job::Job> job; // none when there are problems
    std::string jobFileName;
    std::vector<PackagedPhoto> photos; // as photos.csv lists them
    std::vector<messages::Message> problems;
    std::vector<messages::Message> warnings; // the job file's, each naming it
};

// The names again as the directory's step judges them, then each entry by
// what it holds: its size against its limit and the directory's claim, the
// sum against MaxPackageBytes, a photo by its signature, the job file by
// the job file's reader, photos.csv (UTF-8, the header Mark,File, two
// fields a row) with every photo listed once and of an opening of the job
// by the job's mark rule, at most MaxPhotosPerOpening each.
PackageRead JudgeContents(std::span<const UnpackedEntry> entries);

} // namespace package
