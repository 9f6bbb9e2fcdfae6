// Every message the job package's rules give a person: its codes, worded in
// PackageMessageTable.cpp, and each message built in one function with its
// values.
#pragma once

#include "messages/Message.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace catalogue {

enum class PackageMessage : std::uint16_t {
    // An entry's name.
    EntryNameNotText,
    EntryAbsolute,
    EntryWindowsPath,
    EntryClimbsOut,
    EntryTwice,
    EntryUnknown,
    PhotoNameNotImage,

    // What the package holds.
    NoJobFile,
    JobFileTwice,
    NoIndex,
    TooManyEntries,
    EntryOverLimit,
    EntryRatio,
    PackageOverLimit,
    PackageUnpacksOverLimit,
    EntrySizeDiffers,
    EntryUnreadable,
    NotAnArchive,
    PhotoNotImage,

    // The index of photos and the openings they belong to.
    IndexNotUtf8,
    IndexHeader,
    IndexAtLine,
    IndexFieldCount,
    ListedPhotoMissing,
    PhotoListedTwice,
    PhotoOfNoOpening,
    PhotoNotListed,
    TooManyPhotos,
    InEntry,

    // Putting a package together.
    ExportPhotoOfNoOpening,
    ExportPhotoNotImage,
    ExportPhotoTooLarge,
    ExportTooLarge,
    PackingFailed,

    // A job shared as separate files, picked together again.
    SharedPhotoUnmatched,
};

const Wording &WordingOf(PackageMessage id);
// Every code's wording, in code order, for the tables' tests.
std::span<const Wording> PackageWordings();

} // namespace catalogue

namespace catalogue::packagemessages {

Message EntryNameNotText(std::size_t number); // the entry's place in the directory, from 1
Message EntryAbsolute(std::string_view entry);
Message EntryWindowsPath(std::string_view entry);
Message EntryClimbsOut(std::string_view entry);
Message EntryTwice(std::string_view entry);
Message EntryUnknown(std::string_view entry);
Message PhotoNameNotImage(std::string_view entry);

Message NoJobFile();
Message JobFileTwice(std::string_view entry);
Message NoIndex();
Message TooManyEntries(std::size_t limit);
Message EntryOverLimit(std::string_view entry, std::uint64_t limit);
Message EntryRatio(std::string_view entry, std::uint64_t ratio);
Message PackageOverLimit(std::uint64_t limit);
Message PackageUnpacksOverLimit(std::uint64_t limit);
Message EntrySizeDiffers(std::string_view entry, std::uint64_t declared);
Message EntryUnreadable(std::string_view entry);
Message NotAnArchive();
Message PhotoNotImage(std::string_view entry);

Message IndexNotUtf8();
Message IndexHeader();
Message IndexAtLine(std::size_t line, const Message &what);
Message IndexFieldCount();
Message ListedPhotoMissing(std::string_view entry);
Message PhotoListedTwice(std::string_view entry, std::size_t firstLine);
Message PhotoOfNoOpening(std::string_view entry, std::string_view mark);
Message PhotoNotListed(std::string_view entry);
Message TooManyPhotos(std::string_view mark, std::size_t limit);
Message InEntry(std::string_view entry, const Message &what);

Message ExportPhotoOfNoOpening(std::size_t number); // the photo's place in the list, from 1
Message ExportPhotoNotImage(std::string_view mark, std::size_t number);
Message ExportPhotoTooLarge(std::string_view mark, std::size_t number, std::uint64_t limit);
Message ExportTooLarge(std::uint64_t limit);
Message PackingFailed();

// photo: the file's name; example: how the job's first photo is named.
Message SharedPhotoUnmatched(std::string_view photo, std::string_view example);

} // namespace catalogue::packagemessages
