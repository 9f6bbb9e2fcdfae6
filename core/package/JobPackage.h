// The job package: a job and the photos of its openings in one ZIP archive,
// to carry from the phone to the office and to the distributor. It holds
//   job.csv            the job file, byte for byte as the job file is written
//   photos/PPPP-N.jpg  the photos, named by the opening's position in the
//                      schedule (from 1, four digits) and the photo's number
//                      (.png for a PNG)
//   photos.csv         Mark,File: each photo's opening, by the job's mark
//                      rule, in the order the opening shows its photos
// and nothing else. The index ties photos to marks rather than the names
// doing it, because marks hold Hangul, blanks and characters that file
// names cannot.
//
// Every entry's name is ASCII. A ZIP archive states its names' encoding
// only by a flag that many unzip programs ignore: Korean Windows' Explorer
// has long read names in its own code page, Info-ZIP's unzip by the system
// the archive says made it, so a Hangul entry name lists as mojibake in one
// program or another however it is written. The job's name stays in the
// job file and in the archive's own name (PackageFileName), which the
// phone's and the office's file systems keep as Unicode. Packages written
// before named the job file after the job ("Lee house.csv"): one file .csv
// beside the index is read as the job file whatever its name.
//
// These are the package's rules without any archive library: what each entry
// is, the limits, and the names; PackagePlan.h lays a package out and
// PackageCheck.h judges one. Standard C++ only, like the rest of the core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace package {

inline constexpr std::uint64_t Megabyte = 1024 * 1024;
// The archive, and everything in it unpacked.
inline constexpr std::uint64_t MaxPackageBytes = 200 * Megabyte;
// A photo as the page keeps it: at most this many pixels on its long edge.
// The mark written on a sheet taped to the glass stays legible at that size,
// and a phone's 12-megapixel original would be ten times the bytes.
inline constexpr int PhotoLongEdgePixels = 1600;
// A photo as stored: the page's are well under this; a camera's own file is
// rarely over half of it.
inline constexpr std::uint64_t MaxPhotoBytes = 16 * Megabyte;
inline constexpr std::uint64_t MaxIndexBytes = 1 * Megabyte;
inline constexpr std::size_t MaxPhotosPerOpening = 6;
// Photos, the job file, the index and the photos' folder.
inline constexpr std::size_t MaxPackageEntries = 2000 * MaxPhotosPerOpening + 3;
// A deflated CSV packs to about a tenth, a photo not at all; more than this
// is a ZIP bomb's inflation.
inline constexpr std::uint64_t MaxPackedRatio = 100;

inline constexpr std::string_view JobFileEntry = "job.csv";
inline constexpr std::string_view PhotoFolder = "photos/";
inline constexpr std::string_view IndexName = "photos.csv";
inline constexpr std::string_view IndexHeaderRow = "Mark,File";

enum class EntryRole {
    JobFile,
    Index,
    Photo,
    Folder,  // the photos' folder itself, which archivers list
    Refused, // anything else: what is wrong with it is said by the judge
};

// What an entry's name makes it, when the name is sound.
EntryRole RoleOfName(std::string_view name);
// The most an entry of that role may unpack to.
std::uint64_t EntryLimit(EntryRole role);

enum class PhotoType { Jpeg, Png };
// The type by the bytes' signature, whatever the name says; nullopt for
// anything but a JPEG or a PNG. head: the first bytes, at least eight.
std::optional<PhotoType> PhotoTypeOf(std::string_view head);
inline constexpr std::size_t SignatureBytes = 8;

// A file name for the job's package, from its name as the job file's
// ("Lee house, 12 Elm Rd.zip").
std::string PackageFileName(std::string_view jobName);

// "photos/0003-2.jpg": the second photo of the third opening.
std::string PhotoEntryName(std::size_t position, std::size_t number, PhotoType type);

} // namespace package
