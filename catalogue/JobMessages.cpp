/*
 * Turns each finding of the job rules into a message code with named values, leaving the words to
 * the template table so that one message can be said in either language. Each function picks a
 * MessageId and attaches its values under the names that the code's templates hold in braces, so a
 * name changed here has to change in both languages there too. Figures and quoted texts are
 * finished here as strings. The functions that say where a problem is take a message already built
 * and nest it under "problem". Nothing is shared or kept between calls.
 */
#include "catalogue/JobMessages.h"

namespace catalogue::jobmessages {
namespace {

// Marks as the fit parser marks a quoted text.
std::string Quoted(std::string_view text)
{
    return "\u201c" + std::string(text) + "\u201d";
}

// "2,000": grouped as the catalogue writes its figures.
std::string Count(std::size_t number)
{
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The test looks at the digits still to come: a comma goes in where they make whole groups
        // of three. For 2000, i = 1 leaves 4 - 1 = 3 digits, which gives "2,000". Without i > 0 a
        // number of three or six digits would begin with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Megabytes(std::size_t bytes)
{
    // Whole-number division drops the remainder: 5242880 bytes read "5 MB", but 1572864 read "1
    // MB" and less than 1048576 reads "0 MB". A limit is stated exactly only if it is a multiple
    // of 1024 * 1024.
    return Count(bytes / (1024 * 1024)) + " MB";
}

// Common start of AtLine and AtCell. The problem is stored as a message, not as text, so its
// language is still open until the outer message is said.
Message Located(MessageId id, std::size_t line, const Message &what)
{
    return Message(id).with("line", std::to_string(line)).with("problem", what);
}

} // namespace

Message Empty()
{
    return Message(MessageId::FieldEmpty);
}

Message ControlCharacter()
{
    return Message(MessageId::FieldControlCharacter);
}

Message NotOneLine()
{
    return Message(MessageId::FieldNotOneLine);
}

Message QuantityOutOfRange(int min, int max)
{
    return Message(MessageId::QuantityOutOfRange)
        .with("min", std::to_string(min))
        .with("max", std::to_string(max));
}

Message UnknownUnit(std::string_view text)
{
    return Message(MessageId::UnknownUnit).with("unit", Quoted(text));
}

Message UnknownLine(std::string_view line)
{
    return Message(MessageId::UnknownLine).with("line", Quoted(line));
}

// Quotes set off the refused text alone: the type gets them and the line goes in bare. UnknownSize
// does the same with its size.
Message UnknownType(std::string_view line, std::string_view type)
{
    return Message(MessageId::UnknownType)
        .with("type", Quoted(type))
        .with("line", std::string(line));
}

Message UnknownSize(std::string_view line, std::string_view type, std::string_view size)
{
    return Message(MessageId::UnknownSize)
        .with("size", Quoted(size))
        .with("line", std::string(line))
        .with("type", std::string(type));
}

Message SizeIncomplete()
{
    return Message(MessageId::SizeIncomplete);
}

Message DuplicateMark(std::string_view mark, std::size_t firstLine)
{
    return Message(MessageId::DuplicateMarkOfLine)
        .with("mark", Quoted(mark))
        .with("line", std::to_string(firstLine));
}

Message DuplicateMarkInJob(std::string_view mark)
{
    return Message(MessageId::DuplicateMarkInJob).with("mark", Quoted(mark));
}

Message NoSizeChosen()
{
    return Message(MessageId::NoSizeChosen);
}

Message NoRoughOpeningListed()
{
    return Message(MessageId::NoRoughOpeningListed);
}

// byMm is a figure already written out, without its unit, because the template adds " mm" after
// it. The same holds for SizeHigher and for the gaps and tolerances below.
Message SizeWider(std::string_view byMm)
{
    return Message(MessageId::SizeWider).with("by", std::string(byMm));
}

Message SizeHigher(std::string_view byMm)
{
    return Message(MessageId::SizeHigher).with("by", std::string(byMm));
}

Message WidthGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm)
{
    return Message(MessageId::WidthGapOverTolerance)
        .with("gap", std::string(gapMm))
        .with("tolerance", std::string(toleranceMm));
}

Message HeightGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm)
{
    return Message(MessageId::HeightGapOverTolerance)
        .with("gap", std::string(gapMm))
        .with("tolerance", std::string(toleranceMm));
}

Message FileTooLarge(std::size_t limit)
{
    return Message(MessageId::FileTooLarge).with("size", Megabytes(limit));
}

Message NotUtf8()
{
    return Message(MessageId::FileNotUtf8);
}

Message EmptyFile()
{
    return Message(MessageId::FileEmpty);
}

// Here the expected text comes first, while RowDisagrees and MergeOtherJob take the found one
// first. Both parameters are string_view, so swapped arguments still compile and turn the sentence
// round.
Message HeaderCell(std::string_view expected, std::string_view found)
{
    return Message(MessageId::HeaderCellDiffers)
        .with("found", Quoted(found))
        .with("expected", Quoted(expected));
}

Message HeaderMissing(std::string_view expected)
{
    return Message(MessageId::HeaderEndsEarly).with("expected", Quoted(expected));
}

Message HeaderTooLong(std::size_t found, std::size_t expected)
{
    return Message(MessageId::HeaderTooLong)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected));
}

Message HeaderUnknownColumn(std::string_view found)
{
    return Message(MessageId::HeaderUnknownColumn).with("found", Quoted(found));
}

Message HeaderColumnTwice(std::string_view column)
{
    return Message(MessageId::HeaderColumnTwice).with("column", Quoted(column));
}

Message HeaderLacks(std::string_view expected)
{
    return Message(MessageId::HeaderLacksColumn).with("expected", Quoted(expected));
}

Message QuoteInsideField()
{
    return Message(MessageId::QuoteInsideField);
}

Message TextAfterQuote()
{
    return Message(MessageId::TextAfterQuote);
}

Message QuoteNeverClosed()
{
    return Message(MessageId::QuoteNeverClosed);
}

Message FieldCount(std::size_t found, std::size_t expected, std::size_t fewest)
{
    return Message(MessageId::FieldCount)
        .with("found", std::to_string(found))
        .with("expected", std::to_string(expected))
        .with("fewest", std::to_string(fewest));
}

Message RowDisagrees(std::string_view found, std::string_view first, std::size_t firstLine)
{
    return Message(MessageId::RowDisagrees)
        .with("found", Quoted(found))
        .with("first", Quoted(first))
        .with("line", std::to_string(firstLine));
}

Message NoOpenings()
{
    return Message(MessageId::NoOpenings);
}

Message TooManyOpenings(std::size_t limit)
{
    return Message(MessageId::TooManyOpenings).with("limit", Count(limit));
}

// Only found is quoted here, because both templates already put quote marks round {catalogue};
// quoting it here too would double them.
Message DerivedDiffers(std::string_view found, std::string_view catalogue)
{
    return Message(MessageId::DerivedDiffers)
        .with("found", Quoted(found))
        .with("catalogue", std::string(catalogue));
}

// The Warning column: the catalogue's warnings, said in the reader's language.
Message DerivedDiffers(std::string_view found, const std::vector<Message> &catalogue)
{
    // The values are filled in directly because with() takes one text or one message, and this one
    // needs a list. The names must stay those of the overload above, since both use the same
    // template.
    Message message(MessageId::DerivedDiffers);
    message.values.push_back({"found", Quoted(found), {}});
    message.values.push_back({"catalogue", {}, catalogue});
    return message;
}

Message ConvertedFromCp949()
{
    return Message(MessageId::ConvertedFromCp949);
}

Message NothingToExport()
{
    return Message(MessageId::NothingToExport);
}

Message TooManyToExport(std::size_t limit)
{
    return Message(MessageId::TooManyToExport).with("limit", Count(limit));
}

Message ExportTooLarge(std::size_t limit)
{
    return Message(MessageId::ExportTooLarge).with("size", Megabytes(limit));
}

Message AtLine(std::size_t line, const Message &what)
{
    return Located(MessageId::AtLine, line, what);
}

Message AtCell(std::size_t line, std::string_view column, const Message &what)
{
    return Located(MessageId::AtCell, line, what).with("column", std::string(column));
}

Message InColumn(std::string_view column, const Message &what)
{
    return Message(MessageId::InColumn).with("column", std::string(column)).with("problem", what);
}

Message AtOpening(std::size_t number, std::string_view column, const Message &what)
{
    return Message(MessageId::AtOpening)
        .with("number", std::to_string(number))
        .with("column", std::string(column))
        .with("problem", what);
}

Message MergeOtherJob(std::string_view found, std::string_view job)
{
    return Message(MessageId::MergeOtherJob).with("found", Quoted(found)).with("job", Quoted(job));
}

Message MergeOtherSite(std::string_view found, std::string_view site)
{
    return Message(MessageId::MergeOtherSite)
        .with("found", Quoted(found))
        .with("site", Quoted(site));
}

// Only reports the new mark; the caller has already chosen it. mark is the one that clashed and
// renamed the one the opening gets instead.
Message MergeRenamed(std::string_view mark, std::string_view renamed)
{
    return Message(MessageId::MergeRenamed)
        .with("mark", Quoted(mark))
        .with("renamed", Quoted(renamed));
}

Message MergeIdentical(std::string_view mark, std::string_view existing)
{
    return Message(MessageId::MergeIdentical)
        .with("mark", Quoted(mark))
        .with("existing", Quoted(existing));
}

} // namespace catalogue::jobmessages
