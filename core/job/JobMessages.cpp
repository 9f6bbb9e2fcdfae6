/*
 * Builds the messages of the job rules, each as a JobMessage code plus named values, so hardly any
 * wording is done here. Counts and line numbers become text through std::to_string, the limit
 * arguments go through support::Grouped, and text that is complained of goes through
 * support::Quoted. Messages nest: one function says what is wrong, and AtLine, AtCell, InColumn or
 * AtOpening wraps its result as the value "problem" to say where. Nothing is checked or remembered
 * here, so the caller decides that a problem exists and which message fits it.
 */
#include "job/JobMessages.h"

#include "support/Text.h"

namespace job::jobmessages {
namespace {

std::string Megabytes(std::size_t bytes)
{
    // Whole units of 1,048,576 bytes, the remainder dropped: 5,242,880 gives 5, 1,572,864 gives 1,
    // and less than one unit gives 0. Only a limit that is a whole multiple is shown exactly.
    return support::Grouped(bytes / (1024 * 1024)) + " MB";
}

// Shared by AtLine and AtCell so that both use the same value names. The problem is passed on as a
// Message, not as finished text, so it keeps its own code and values. The line number is shown as
// given: a caller that counts from zero must add one first.
messages::Message Located(JobMessage id, std::size_t line, const messages::Message &what)
{
    return messages::Message(id).with("line", std::to_string(line)).with("problem", what);
}

} // namespace

messages::Message Empty()
{
    return messages::Message(JobMessage::FieldEmpty);
}

messages::Message ControlCharacter()
{
    return messages::Message(JobMessage::FieldControlCharacter);
}

messages::Message NotOneLine()
{
    return messages::Message(JobMessage::FieldNotOneLine);
}

// Both ends are written without grouping, and a negative one keeps its minus sign. The quantity
// that was refused is not part of the message.
messages::Message QuantityOutOfRange(int min, int max)
{
    return messages::Message(JobMessage::QuantityOutOfRange)
        .with("min", std::to_string(min))
        .with("max", std::to_string(max));
}

messages::Message UnknownUnit(std::string_view text)
{
    return messages::Message(JobMessage::UnknownUnit).with("unit", support::Quoted(text));
}

// The value "line" is a catalogue line's name here and in UnknownType and UnknownSize, but a line
// number in DuplicateMark, RowDisagrees, AtLine and AtCell.
messages::Message UnknownLine(std::string_view line)
{
    return messages::Message(JobMessage::UnknownLine).with("line", support::Quoted(line));
}

// Only the unknown type is quoted; the line it was looked for in is context and goes in plain.
messages::Message UnknownType(std::string_view line, std::string_view type)
{
    return messages::Message(JobMessage::UnknownType)
        .with("type", support::Quoted(type))
        .with("line", std::string(line));
}

// All three arguments have the same type, so a wrong order still compiles. Keep to line, type,
// size, the order in which FindListedSize narrows its search.
messages::Message UnknownSize(std::string_view line, std::string_view type, std::string_view size)
{
    return messages::Message(JobMessage::UnknownSize)
        .with("size", support::Quoted(size))
        .with("line", std::string(line))
        .with("type", std::string(type));
}

messages::Message SizeIncomplete()
{
    return messages::Message(JobMessage::SizeIncomplete);
}

// For a caller that can point at a numbered line; DuplicateMarkInJob carries the mark alone.
messages::Message DuplicateMark(std::string_view mark, std::size_t firstLine)
{
    return messages::Message(JobMessage::DuplicateMarkOfLine)
        .with("mark", support::Quoted(mark))
        .with("line", std::to_string(firstLine));
}

messages::Message DuplicateMarkInJob(std::string_view mark)
{
    return messages::Message(JobMessage::DuplicateMarkInJob).with("mark", support::Quoted(mark));
}

messages::Message NoSizeChosen()
{
    return messages::Message(JobMessage::NoSizeChosen);
}

messages::Message NoRoughOpeningListed()
{
    return messages::Message(JobMessage::NoRoughOpeningListed);
}

// The amount arrives as finished text and goes in unchanged, so rounding is up to the caller. The
// same holds for SizeHigher and the two tolerance warnings.
messages::Message SizeWider(std::string_view byMm)
{
    return messages::Message(JobMessage::SizeWider).with("by", std::string(byMm));
}

messages::Message SizeHigher(std::string_view byMm)
{
    return messages::Message(JobMessage::SizeHigher).with("by", std::string(byMm));
}

messages::Message WidthGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm)
{
    return messages::Message(JobMessage::WidthGapOverTolerance)
        .with("gap", std::string(gapMm))
        .with("tolerance", std::string(toleranceMm));
}

messages::Message HeightGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm)
{
    return messages::Message(JobMessage::HeightGapOverTolerance)
        .with("gap", std::string(gapMm))
        .with("tolerance", std::string(toleranceMm));
}

// The value "size" is the limit, not the size of the file at hand. ExportTooLarge formats its
// limit the same way, so equal limits read alike when reading and writing.
messages::Message FileTooLarge(std::size_t limit)
{
    return messages::Message(JobMessage::FileTooLarge).with("size", Megabytes(limit));
}

messages::Message NotUtf8()
{
    return messages::Message(JobMessage::FileNotUtf8);
}

messages::Message EmptyFile()
{
    return messages::Message(JobMessage::FileEmpty);
}

// Expected comes before found here and in HeaderCellHides, while the messages that count fields or
// cells take found first. Both arguments have the same type, so a swap compiles and blames the
// wrong text.
messages::Message HeaderCell(std::string_view expected, std::string_view found)
{
    return messages::Message(JobMessage::HeaderCellDiffers)
        .with("found", support::Quoted(found))
        .with("expected", support::Quoted(expected));
}

messages::Message HeaderCellHides(std::string_view expected, std::string_view found,
                        const std::vector<char32_t> &unseen)
{
    std::string names;
    // The separator is empty until names holds something, so two characters give "first, second"
    // with no comma in front.
    for (const char32_t c : unseen)
        names += (names.empty() ? "" : ", ") + support::CodePointName(c);
    // Exactly one character picks the singular code. Any other count, zero included, picks
    // HeaderCellHidesSome, so the caller should pass at least one character. Both codes get the
    // same three values.
    return messages::Message(unseen.size() == 1 ? JobMessage::HeaderCellHidesOne
                                      : JobMessage::HeaderCellHidesSome)
        .with("found", support::Quoted(found))
        .with("expected", support::Quoted(expected))
        .with("characters", names);
}

messages::Message HeaderMissing(std::string_view expected)
{
    return messages::Message(JobMessage::HeaderEndsEarly).with("expected", support::Quoted(expected));
}

messages::Message HeaderTooLong(std::size_t found, std::size_t expected)
{
    return messages::Message(JobMessage::HeaderTooLong)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected));
}

// Carries the same two values as HeaderTooLong; only the code differs, and the caller picks
// between them.
messages::Message HeaderSplitBySpreadsheet(std::size_t found, std::size_t expected)
{
    return messages::Message(JobMessage::HeaderSplitBySpreadsheet)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected));
}

messages::Message HeaderUnknownColumn(std::string_view found)
{
    return messages::Message(JobMessage::HeaderUnknownColumn).with("found", support::Quoted(found));
}

messages::Message HeaderColumnTwice(std::string_view column)
{
    return messages::Message(JobMessage::HeaderColumnTwice).with("column", support::Quoted(column));
}

messages::Message HeaderLacks(std::string_view expected)
{
    return messages::Message(JobMessage::HeaderLacksColumn).with("expected", support::Quoted(expected));
}

messages::Message QuoteInsideField()
{
    return messages::Message(JobMessage::QuoteInsideField);
}

messages::Message TextAfterQuote()
{
    return messages::Message(JobMessage::TextAfterQuote);
}

messages::Message QuoteNeverClosed()
{
    return messages::Message(JobMessage::QuoteNeverClosed);
}

// Three counts of one type in a row, so the order found, expected, fewest has to be kept by hand.
// RowSplitBySpreadsheet takes the first two in the same order.
messages::Message FieldCount(std::size_t found, std::size_t expected, std::size_t fewest)
{
    return messages::Message(JobMessage::FieldCount)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected))
        .with("fewest", std::to_string(fewest));
}

messages::Message RowSplitBySpreadsheet(std::size_t found, std::size_t expected)
{
    return messages::Message(JobMessage::RowSplitBySpreadsheet)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected));
}

// The line number belongs to the first text, not to the row that disagrees with it. The place of
// that row can be added by wrapping the result in AtLine or AtCell.
messages::Message RowDisagrees(std::string_view found, std::string_view first, std::size_t firstLine)
{
    return messages::Message(JobMessage::RowDisagrees)
        .with("found", support::Quoted(found))
        .with("first", support::Quoted(first))
        .with("line", std::to_string(firstLine));
}

messages::Message NoOpenings()
{
    return messages::Message(JobMessage::NoOpenings);
}

messages::Message TooManyOpenings(std::size_t limit)
{
    return messages::Message(JobMessage::TooManyOpenings).with("limit", support::Grouped(limit));
}

messages::Message DerivedDiffers(std::string_view found, std::string_view catalogue)
{
    return messages::Message(JobMessage::DerivedDiffers)
        .with("found", support::Quoted(found))
        .with("catalogue", std::string(catalogue));
}

// The Warning column: the catalogue's warnings, said in the reader's language.
messages::Message DerivedDiffers(std::string_view found, const std::vector<messages::Message> &catalogue)
{
    messages::Message message(JobMessage::DerivedDiffers);
    // The values are pushed directly here: each has a name, a text and a list of messages. This
    // one uses the text and leaves the list empty.
    message.values.push_back({"found", support::Quoted(found), {}});
    // The warnings go in as messages, not as joined text, so each keeps its own code and values
    // until it is worded. An empty list leaves this value with neither text nor messages.
    message.values.push_back({"catalogue", {}, catalogue});
    return message;
}

messages::Message ConvertedFromCp949()
{
    return messages::Message(JobMessage::ConvertedFromCp949);
}

messages::Message NothingToExport()
{
    return messages::Message(JobMessage::NothingToExport);
}

messages::Message TooManyToExport(std::size_t limit)
{
    return messages::Message(JobMessage::TooManyToExport).with("limit", support::Grouped(limit));
}

messages::Message ExportTooLarge(std::size_t limit)
{
    return messages::Message(JobMessage::ExportTooLarge).with("size", Megabytes(limit));
}

messages::Message AtLine(std::size_t line, const messages::Message &what)
{
    return Located(JobMessage::AtLine, line, what);
}

// AtCell(4, "Mark", NotOneLine()) gives the code AtCell with line "4", the nested problem and
// column "Mark".
messages::Message AtCell(std::size_t line, std::string_view column, const messages::Message &what)
{
    return Located(JobMessage::AtCell, line, what).with("column", std::string(column));
}

messages::Message InColumn(std::string_view column, const messages::Message &what)
{
    return messages::Message(JobMessage::InColumn).with("column", std::string(column)).with("problem", what);
}

// Names the place by the opening's number instead of a file line. The number is shown as given, so
// it must already count the way the reader does.
messages::Message AtOpening(std::size_t number, std::string_view column, const messages::Message &what)
{
    return messages::Message(JobMessage::AtOpening)
        .with("number", std::to_string(number))
        .with("column", std::string(column))
        .with("problem", what);
}

messages::Message MergeOtherJob(std::string_view found, std::string_view job)
{
    return messages::Message(JobMessage::MergeOtherJob).with("found", support::Quoted(found)).with("job", support::Quoted(job));
}

messages::Message MergeOtherSite(std::string_view found, std::string_view site)
{
    return messages::Message(JobMessage::MergeOtherSite)
        .with("found", support::Quoted(found))
        .with("site", support::Quoted(site));
}

// The mark comes first here and in MergeIdentical; the second text is the changed mark here and
// the existing one there.
messages::Message MergeRenamed(std::string_view mark, std::string_view renamed)
{
    return messages::Message(JobMessage::MergeRenamed)
        .with("mark", support::Quoted(mark))
        .with("renamed", support::Quoted(renamed));
}

messages::Message MergeIdentical(std::string_view mark, std::string_view existing)
{
    return messages::Message(JobMessage::MergeIdentical)
        .with("mark", support::Quoted(mark))
        .with("existing", support::Quoted(existing));
}

} // namespace job::jobmessages
