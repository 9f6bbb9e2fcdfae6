/*
 * Builds the package's messages, each from a code and the values its template names. The functions
 * hold no wording: they turn names, marks, sizes and counts into text and attach them under the
 * names the table has in braces. Messages about one entry start from OfEntry, which fills {entry},
 * and add what else they need. IndexAtLine and InEntry wrap a finished message in another, which
 * is how a problem found inside a file gets its place in front.
 */
#include "package/PackageMessages.h"

#include "support/Text.h"

#include <string>

namespace package::packagemessages {
namespace {

// Limits are whole megabytes, written as the job file's limit is.
std::string Megabytes(std::uint64_t bytes)
{
    // The division drops any remainder: 20971520 bytes give 20 MB, but 1572864 would give 1 MB, so
    // a limit that is not a whole number of megabytes would be misstated.
    return support::Grouped(std::size_t(bytes / (1024 * 1024))) + " MB";
}

// Entry and photo names pass through here, so they are all quoted alike.
std::string Named(std::string_view entry)
{
    return support::Quoted(entry);
}

// The value's name must stay "entry", as the rows of the codes passed here have {entry} in their
// templates.
messages::Message OfEntry(PackageMessage id, std::string_view entry)
{
    return messages::Message(id).with("entry", Named(entry));
}

} // namespace

// Takes a position instead of the name, which in this case may be empty or not printable.
messages::Message EntryNameNotText(std::size_t number)
{
    return messages::Message(PackageMessage::EntryNameNotText).with("number", std::to_string(number));
}

messages::Message EntryAbsolute(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryAbsolute, entry);
}

messages::Message EntryWindowsPath(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryWindowsPath, entry);
}

messages::Message EntryClimbsOut(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryClimbsOut, entry);
}

messages::Message EntryTwice(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryTwice, entry);
}

messages::Message EntryUnknown(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryUnknown, entry);
}

messages::Message PhotoNameNotImage(std::string_view entry)
{
    return OfEntry(PackageMessage::PhotoNameNotImage, entry);
}

messages::Message NoJobFile()
{
    return messages::Message(PackageMessage::NoJobFile);
}

messages::Message JobFileTwice(std::string_view entry)
{
    return OfEntry(PackageMessage::JobFileTwice, entry);
}

messages::Message NoIndex()
{
    return messages::Message(PackageMessage::NoIndex);
}

messages::Message TooManyEntries(std::size_t limit)
{
    return messages::Message(PackageMessage::TooManyEntries).with("limit", support::Grouped(limit));
}

messages::Message EntryOverLimit(std::string_view entry, std::uint64_t limit)
{
    return OfEntry(PackageMessage::EntryOverLimit, entry).with("size", Megabytes(limit));
}

messages::Message EntryRatio(std::string_view entry, std::uint64_t ratio)
{
    return OfEntry(PackageMessage::EntryRatio, entry).with("ratio", std::to_string(ratio));
}

messages::Message PackageOverLimit(std::uint64_t limit)
{
    return messages::Message(PackageMessage::PackageOverLimit).with("size", Megabytes(limit));
}

messages::Message PackageUnpacksOverLimit(std::uint64_t limit)
{
    return messages::Message(PackageMessage::PackageUnpacksOverLimit).with("size", Megabytes(limit));
}

// Reports the size the directory claimed, not the one found, since a reader may stop unpacking
// early and then the found size is not the real one.
messages::Message EntrySizeDiffers(std::string_view entry, std::uint64_t declared)
{
    return OfEntry(PackageMessage::EntrySizeDiffers, entry)
        .with("declared", support::Grouped(std::size_t(declared)));
}

messages::Message EntryUnreadable(std::string_view entry)
{
    return OfEntry(PackageMessage::EntryUnreadable, entry);
}

messages::Message NotAnArchive()
{
    return messages::Message(PackageMessage::NotAnArchive);
}

messages::Message PhotoNotImage(std::string_view entry)
{
    return OfEntry(PackageMessage::PhotoNotImage, entry);
}

messages::Message IndexNotUtf8()
{
    return messages::Message(PackageMessage::IndexNotUtf8);
}

messages::Message IndexHeader()
{
    return messages::Message(PackageMessage::IndexHeader);
}

messages::Message IndexAtLine(std::size_t line, const messages::Message &what)
{
    return messages::Message(PackageMessage::IndexAtLine)
        .with("line", std::to_string(line))
        .with("problem", what);
}

messages::Message IndexFieldCount()
{
    return messages::Message(PackageMessage::IndexFieldCount);
}

messages::Message ListedPhotoMissing(std::string_view entry)
{
    return OfEntry(PackageMessage::ListedPhotoMissing, entry);
}

// The line here is that of the first listing. The caller wraps the result in IndexAtLine, which
// adds the line of the repeat.
messages::Message PhotoListedTwice(std::string_view entry, std::size_t firstLine)
{
    return OfEntry(PackageMessage::PhotoListedTwice, entry).with("line", std::to_string(firstLine));
}

messages::Message PhotoOfNoOpening(std::string_view entry, std::string_view mark)
{
    return OfEntry(PackageMessage::PhotoOfNoOpening, entry).with("mark", support::Quoted(mark));
}

messages::Message PhotoNotListed(std::string_view entry)
{
    return OfEntry(PackageMessage::PhotoNotListed, entry);
}

messages::Message TooManyPhotos(std::string_view mark, std::size_t limit)
{
    return messages::Message(PackageMessage::TooManyPhotos)
        .with("mark", support::Quoted(mark))
        .with("limit", std::to_string(limit));
}

// Puts the entry's name before a problem or a warning from the job file's reader, which is given
// just the bytes.
messages::Message InEntry(std::string_view entry, const messages::Message &what)
{
    return OfEntry(PackageMessage::InEntry, entry).with("problem", what);
}

messages::Message ExportPhotoOfNoOpening(std::size_t number)
{
    return messages::Message(PackageMessage::ExportPhotoOfNoOpening).with("number", std::to_string(number));
}

messages::Message ExportPhotoNotImage(std::string_view mark, std::size_t number)
{
    return messages::Message(PackageMessage::ExportPhotoNotImage)
        .with("mark", support::Quoted(mark))
        .with("number", std::to_string(number));
}

// The mark and the number together point to the photo; the limit is shown in megabytes, as for
// entries.
messages::Message ExportPhotoTooLarge(std::string_view mark, std::size_t number, std::uint64_t limit)
{
    return messages::Message(PackageMessage::ExportPhotoTooLarge)
        .with("mark", support::Quoted(mark))
        .with("number", std::to_string(number))
        .with("size", Megabytes(limit));
}

messages::Message ExportTooLarge(std::uint64_t limit)
{
    return messages::Message(PackageMessage::ExportTooLarge).with("size", Megabytes(limit));
}

messages::Message PackingFailed()
{
    return messages::Message(PackageMessage::PackingFailed);
}

// Does not start from OfEntry because its template says {photo} and {example}, not {entry}.
messages::Message SharedPhotoUnmatched(std::string_view photo, std::string_view example)
{
    return messages::Message(PackageMessage::SharedPhotoUnmatched).with("photo", Named(photo)).with("example", Named(example));
}

} // namespace package::packagemessages
