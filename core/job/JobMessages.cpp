#include "job/JobMessages.h"

#include "support/Text.h"

namespace catalogue::jobmessages {
namespace {

std::string Megabytes(std::size_t bytes)
{
    return support::Grouped(bytes / (1024 * 1024)) + " MB";
}

Message Located(JobMessage id, std::size_t line, const Message &what)
{
    return Message(id).with("line", std::to_string(line)).with("problem", what);
}

} // namespace

Message Empty()
{
    return Message(JobMessage::FieldEmpty);
}

Message ControlCharacter()
{
    return Message(JobMessage::FieldControlCharacter);
}

Message NotOneLine()
{
    return Message(JobMessage::FieldNotOneLine);
}

Message QuantityOutOfRange(int min, int max)
{
    return Message(JobMessage::QuantityOutOfRange)
        .with("min", std::to_string(min))
        .with("max", std::to_string(max));
}

Message UnknownUnit(std::string_view text)
{
    return Message(JobMessage::UnknownUnit).with("unit", support::Quoted(text));
}

Message UnknownLine(std::string_view line)
{
    return Message(JobMessage::UnknownLine).with("line", support::Quoted(line));
}

Message UnknownType(std::string_view line, std::string_view type)
{
    return Message(JobMessage::UnknownType)
        .with("type", support::Quoted(type))
        .with("line", std::string(line));
}

Message UnknownSize(std::string_view line, std::string_view type, std::string_view size)
{
    return Message(JobMessage::UnknownSize)
        .with("size", support::Quoted(size))
        .with("line", std::string(line))
        .with("type", std::string(type));
}

Message SizeIncomplete()
{
    return Message(JobMessage::SizeIncomplete);
}

Message DuplicateMark(std::string_view mark, std::size_t firstLine)
{
    return Message(JobMessage::DuplicateMarkOfLine)
        .with("mark", support::Quoted(mark))
        .with("line", std::to_string(firstLine));
}

Message DuplicateMarkInJob(std::string_view mark)
{
    return Message(JobMessage::DuplicateMarkInJob).with("mark", support::Quoted(mark));
}

Message NoSizeChosen()
{
    return Message(JobMessage::NoSizeChosen);
}

Message NoRoughOpeningListed()
{
    return Message(JobMessage::NoRoughOpeningListed);
}

Message SizeWider(std::string_view byMm)
{
    return Message(JobMessage::SizeWider).with("by", std::string(byMm));
}

Message SizeHigher(std::string_view byMm)
{
    return Message(JobMessage::SizeHigher).with("by", std::string(byMm));
}

Message WidthGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm)
{
    return Message(JobMessage::WidthGapOverTolerance)
        .with("gap", std::string(gapMm))
        .with("tolerance", std::string(toleranceMm));
}

Message HeightGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm)
{
    return Message(JobMessage::HeightGapOverTolerance)
        .with("gap", std::string(gapMm))
        .with("tolerance", std::string(toleranceMm));
}

Message FileTooLarge(std::size_t limit)
{
    return Message(JobMessage::FileTooLarge).with("size", Megabytes(limit));
}

Message NotUtf8()
{
    return Message(JobMessage::FileNotUtf8);
}

Message EmptyFile()
{
    return Message(JobMessage::FileEmpty);
}

Message HeaderCell(std::string_view expected, std::string_view found)
{
    return Message(JobMessage::HeaderCellDiffers)
        .with("found", support::Quoted(found))
        .with("expected", support::Quoted(expected));
}

Message HeaderCellHides(std::string_view expected, std::string_view found,
                        const std::vector<char32_t> &unseen)
{
    std::string names;
    for (const char32_t c : unseen)
        names += (names.empty() ? "" : ", ") + support::CodePointName(c);
    return Message(unseen.size() == 1 ? JobMessage::HeaderCellHidesOne
                                      : JobMessage::HeaderCellHidesSome)
        .with("found", support::Quoted(found))
        .with("expected", support::Quoted(expected))
        .with("characters", names);
}

Message HeaderMissing(std::string_view expected)
{
    return Message(JobMessage::HeaderEndsEarly).with("expected", support::Quoted(expected));
}

Message HeaderTooLong(std::size_t found, std::size_t expected)
{
    return Message(JobMessage::HeaderTooLong)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected));
}

Message HeaderSplitBySpreadsheet(std::size_t found, std::size_t expected)
{
    return Message(JobMessage::HeaderSplitBySpreadsheet)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected));
}

Message HeaderUnknownColumn(std::string_view found)
{
    return Message(JobMessage::HeaderUnknownColumn).with("found", support::Quoted(found));
}

Message HeaderColumnTwice(std::string_view column)
{
    return Message(JobMessage::HeaderColumnTwice).with("column", support::Quoted(column));
}

Message HeaderLacks(std::string_view expected)
{
    return Message(JobMessage::HeaderLacksColumn).with("expected", support::Quoted(expected));
}

Message QuoteInsideField()
{
    return Message(JobMessage::QuoteInsideField);
}

Message TextAfterQuote()
{
    return Message(JobMessage::TextAfterQuote);
}

Message QuoteNeverClosed()
{
    return Message(JobMessage::QuoteNeverClosed);
}

Message FieldCount(std::size_t found, std::size_t expected, std::size_t fewest)
{
    return Message(JobMessage::FieldCount)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected))
        .with("fewest", std::to_string(fewest));
}

Message RowSplitBySpreadsheet(std::size_t found, std::size_t expected)
{
    return Message(JobMessage::RowSplitBySpreadsheet)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected));
}

Message RowDisagrees(std::string_view found, std::string_view first, std::size_t firstLine)
{
    return Message(JobMessage::RowDisagrees)
        .with("found", support::Quoted(found))
        .with("first", support::Quoted(first))
        .with("line", std::to_string(firstLine));
}

Message NoOpenings()
{
    return Message(JobMessage::NoOpenings);
}

Message TooManyOpenings(std::size_t limit)
{
    return Message(JobMessage::TooManyOpenings).with("limit", support::Grouped(limit));
}

Message DerivedDiffers(std::string_view found, std::string_view catalogue)
{
    return Message(JobMessage::DerivedDiffers)
        .with("found", support::Quoted(found))
        .with("catalogue", std::string(catalogue));
}

// The Warning column: the catalogue's warnings, said in the reader's language.
Message DerivedDiffers(std::string_view found, const std::vector<Message> &catalogue)
{
    Message message(JobMessage::DerivedDiffers);
    message.values.push_back({"found", support::Quoted(found), {}});
    message.values.push_back({"catalogue", {}, catalogue});
    return message;
}

Message ConvertedFromCp949()
{
    return Message(JobMessage::ConvertedFromCp949);
}

Message NothingToExport()
{
    return Message(JobMessage::NothingToExport);
}

Message TooManyToExport(std::size_t limit)
{
    return Message(JobMessage::TooManyToExport).with("limit", support::Grouped(limit));
}

Message ExportTooLarge(std::size_t limit)
{
    return Message(JobMessage::ExportTooLarge).with("size", Megabytes(limit));
}

Message AtLine(std::size_t line, const Message &what)
{
    return Located(JobMessage::AtLine, line, what);
}

Message AtCell(std::size_t line, std::string_view column, const Message &what)
{
    return Located(JobMessage::AtCell, line, what).with("column", std::string(column));
}

Message InColumn(std::string_view column, const Message &what)
{
    return Message(JobMessage::InColumn).with("column", std::string(column)).with("problem", what);
}

Message AtOpening(std::size_t number, std::string_view column, const Message &what)
{
    return Message(JobMessage::AtOpening)
        .with("number", std::to_string(number))
        .with("column", std::string(column))
        .with("problem", what);
}

Message MergeOtherJob(std::string_view found, std::string_view job)
{
    return Message(JobMessage::MergeOtherJob).with("found", support::Quoted(found)).with("job", support::Quoted(job));
}

Message MergeOtherSite(std::string_view found, std::string_view site)
{
    return Message(JobMessage::MergeOtherSite)
        .with("found", support::Quoted(found))
        .with("site", support::Quoted(site));
}

Message MergeRenamed(std::string_view mark, std::string_view renamed)
{
    return Message(JobMessage::MergeRenamed)
        .with("mark", support::Quoted(mark))
        .with("renamed", support::Quoted(renamed));
}

Message MergeIdentical(std::string_view mark, std::string_view existing)
{
    return Message(JobMessage::MergeIdentical)
        .with("mark", support::Quoted(mark))
        .with("existing", support::Quoted(existing));
}

} // namespace catalogue::jobmessages
