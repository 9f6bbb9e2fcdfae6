// Every message the job package's rules give a person: its codes, worded in
// PackageMessageTable.cpp, and each message built in one function with its
// values.
#pragma once

#include "messages/Message.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace package {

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

const messages::Wording &WordingOf(PackageMessage id);
// Every code's wording, in code order, for the tables' tests.
std::span<const messages::Wording> PackageWordings();

} // namespace package

namespace package::packagemessages {

messages::Message EntryNameNotText(std::size_t number); // the entry's place in the directory, from 1
messages::Message EntryAbsolute(std::string_view entry);
messages::Message EntryWindowsPath(std::string_view entry);
messages::Message EntryClimbsOut(std::string_view entry);
messages::Message EntryTwice(std::string_view entry);
messages::Message EntryUnknown(std::string_view entry);
messages::Message PhotoNameNotImage(std::string_view entry);

messages::Message NoJobFile();
messages::Message JobFileTwice(std::string_view entry);
messages::Message NoIndex();
messages::Message TooManyEntries(std::size_t limit);
messages::Message EntryOverLimit(std::string_view entry, std::uint64_t limit);
messages::Message EntryRatio(std::string_view entry, std::uint64_t ratio);
messages::Message PackageOverLimit(std::uint64_t limit);
messages::Message PackageUnpacksOverLimit(std::uint64_t limit);
messages::Message EntrySizeDiffers(std::string_view entry, std::uint64_t declared);
messages::Message EntryUnreadable(std::string_view entry);
messages::Message NotAnArchive();
messages::Message PhotoNotImage(std::string_view entry);

messages::Message IndexNotUtf8();
messages::Message IndexHeader();
messages::Message IndexAtLine(std::size_t line, const messages::Message &what);
messages::Message IndexFieldCount();
messages::Message ListedPhotoMissing(std::string_view entry);
messages::Message PhotoListedTwice(std::string_view entry, std::size_t firstLine);
messages::Message PhotoOfNoOpening(std::string_view entry, std::string_view mark);
messages::Message PhotoNotListed(std::string_view entry);
messages::Message TooManyPhotos(std::string_view mark, std::size_t limit);
messages::Message InEntry(std::string_view entry, const messages::Message &what);

messages::Message ExportPhotoOfNoOpening(std::size_t number); // the photo's place in the list, from 1
messages::Message ExportPhotoNotImage(std::string_view mark, std::size_t number);
messages::Message ExportPhotoTooLarge(std::string_view mark, std::size_t number, std::uint64_t limit);
messages::Message ExportTooLarge(std::uint64_t limit);
messages::Message PackingFailed();

// photo: the file's name; example: how the job's first photo is named.
messages::Message SharedPhotoUnmatched(std::string_view photo, std::string_view example);

} // namespace package::packagemessages
