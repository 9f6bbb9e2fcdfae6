#include "package/PackageMessages.h"

#include "support/Text.h"

#include <string>

namespace catalogue::packagemessages {
namespace {

// Limits are whole megabytes, written as the job file's limit is.
std::string Megabytes(std::uint64_t bytes)
{
    return support::Grouped(std::size_t(bytes / (1024 * 1024))) + " MB";
}

std::string Named(std::string_view entry)
{
    return support::Quoted(entry);
}

Message OfEntry(PackageMessage id, std::string_view entry)
{
    return Message(id).with("entry", Named(entry));
}

} // namespace

Message EntryNameNotText(std::size_t number)
{
    return Message(PackageMessage::EntryNameNotText).with("number", std::to_string(number));
}

Message EntryAbsolute(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryAbsolute, entry);
}

Message EntryWindowsPath(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryWindowsPath, entry);
}

Message EntryClimbsOut(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryClimbsOut, entry);
}

Message EntryTwice(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryTwice, entry);
}

Message EntryUnknown(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryUnknown, entry);
}

Message PhotoNameNotImage(std::string_view entry)
{
    return OfEntry(PackageMessage::PhotoNameNotImage, entry);
}

Message NoJobFile()
{
    return Message(PackageMessage::NoJobFile);
}

Message JobFileTwice(std::string_view entry)
{
    return OfEntry(PackageMessage::JobFileTwice, entry);
}

Message NoIndex()
{
    return Message(PackageMessage::NoIndex);
}

Message TooManyEntries(std::size_t limit)
{
    return Message(PackageMessage::TooManyEntries).with("limit", support::Grouped(limit));
}

Message EntryOverLimit(std::string_view entry, std::uint64_t limit)
{
    return OfEntry(PackageMessage::EntryOverLimit, entry).with("size", Megabytes(limit));
}

Message EntryRatio(std::string_view entry, std::uint64_t ratio)
{
    return OfEntry(PackageMessage::EntryRatio, entry).with("ratio", std::to_string(ratio));
}

Message PackageOverLimit(std::uint64_t limit)
{
    return Message(PackageMessage::PackageOverLimit).with("size", Megabytes(limit));
}

Message PackageUnpacksOverLimit(std::uint64_t limit)
{
    return Message(PackageMessage::PackageUnpacksOverLimit).with("size", Megabytes(limit));
}

Message EntrySizeDiffers(std::string_view entry, std::uint64_t declared)
{
    return OfEntry(PackageMessage::EntrySizeDiffers, entry)
        .with("declared", support::Grouped(std::size_t(declared)));
}

Message EntryUnreadable(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryUnreadable, entry);
}

Message NotAnArchive()
{
    return Message(PackageMessage::NotAnArchive);
}

Message PhotoNotImage(std::string_view entry)
{
    return OfEntry(PackageMessage::PhotoNotImage, entry);
}

Message IndexNotUtf8()
{
    return Message(PackageMessage::IndexNotUtf8);
}

Message IndexHeader()
{
    return Message(PackageMessage::IndexHeader);
}

Message IndexAtLine(std::size_t line, const Message &what)
{
    return Message(PackageMessage::IndexAtLine)
        .with("line", std::to_string(line))
        .with("problem", what);
}

Message IndexFieldCount()
{
    return Message(PackageMessage::IndexFieldCount);
}

Message ListedPhotoMissing(std::string_view entry)
{
    return OfEntry(PackageMessage::ListedPhotoMissing, entry);
}

Message PhotoListedTwice(std::string_view entry, std::size_t firstLine)
{
    return OfEntry(PackageMessage::PhotoListedTwice, entry).with("line", std::to_string(firstLine));
}

Message PhotoOfNoOpening(std::string_view entry, std::string_view mark)
{
    return OfEntry(PackageMessage::PhotoOfNoOpening, entry).with("mark", support::Quoted(mark));
}

Message PhotoNotListed(std::string_view entry)
{
    return OfEntry(PackageMessage::PhotoNotListed, entry);
}

Message TooManyPhotos(std::string_view mark, std::size_t limit)
{
    return Message(PackageMessage::TooManyPhotos)
        .with("mark", support::Quoted(mark))
        .with("limit", std::to_string(limit));
}

Message InEntry(std::string_view entry, const Message &what)
{
    return OfEntry(PackageMessage::InEntry, entry).with("problem", what);
}

Message ExportPhotoOfNoOpening(std::size_t number)
{
    return Message(PackageMessage::ExportPhotoOfNoOpening).with("number", std::to_string(number));
}

Message ExportPhotoNotImage(std::string_view mark, std::size_t number)
{
    return Message(PackageMessage::ExportPhotoNotImage)
        .with("mark", support::Quoted(mark))
        .with("number", std::to_string(number));
}

Message ExportPhotoTooLarge(std::string_view mark, std::size_t number, std::uint64_t limit)
{
    return Message(PackageMessage::ExportPhotoTooLarge)
        .with("mark", support::Quoted(mark))
        .with("number", std::to_string(number))
        .with("size", Megabytes(limit));
}

Message ExportTooLarge(std::uint64_t limit)
{
    return Message(PackageMessage::ExportTooLarge).with("size", Megabytes(limit));
}

Message PackingFailed()
{
    return Message(PackageMessage::PackingFailed);
}

Message SharedPhotoUnmatched(std::string_view photo, std::string_view example)
{
    return Message(PackageMessage::SharedPhotoUnmatched).with("photo", Named(photo)).with("example", Named(example));
}

} // namespace catalogue::packagemessages
