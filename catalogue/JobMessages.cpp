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
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Megabytes(std::size_t bytes)
{
    return Count(bytes / (1024 * 1024)) + " MB";
}

} // namespace

std::string Empty()
{
    return "is empty";
}

std::string ControlCharacter()
{
    return "holds a control character";
}

std::string NotOneLine()
{
    return "must be one line";
}

std::string QuantityOutOfRange(int min, int max)
{
    return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string UnknownUnit(std::string_view text)
{
    return Quoted(text) + " is not a unit: use in or mm";
}

std::string UnknownLine(std::string_view line)
{
    return Quoted(line) + " is not a product line of the catalogue";
}

std::string UnknownType(std::string_view line, std::string_view type)
{
    return Quoted(type) + " is not a type of " + std::string(line);
}

std::string UnknownSize(std::string_view line, std::string_view type, std::string_view size)
{
    return Quoted(size) + " is not a size of " + std::string(line) + " " + std::string(type);
}

std::string SizeIncomplete()
{
    return "is empty: a size needs its product line, type and size";
}

std::string DuplicateMark(std::string_view mark, std::size_t firstLine)
{
    return Quoted(mark) + " is already the mark of line " + std::to_string(firstLine);
}

std::string DuplicateMarkInJob(std::string_view mark)
{
    return Quoted(mark) + " is the mark of another opening too";
}

std::string NoSizeChosen()
{
    return "no size chosen yet";
}

std::string NoRoughOpeningListed()
{
    return "the catalogue lists no rough opening for this size";
}

std::string SizeWider(std::string_view byMm)
{
    return "the size is " + std::string(byMm) + " mm wider than the measured opening";
}

std::string SizeHigher(std::string_view byMm)
{
    return "the size is " + std::string(byMm) + " mm higher than the measured opening";
}

std::string WidthGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm)
{
    return "the size leaves a " + std::string(gapMm) + " mm gap in width, more than " +
           std::string(toleranceMm) + " mm";
}

std::string HeightGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm)
{
    return "the size leaves a " + std::string(gapMm) + " mm gap in height, more than " +
           std::string(toleranceMm) + " mm";
}

std::string FileTooLarge(std::size_t limit)
{
    return "the file is over " + Megabytes(limit);
}

std::string NotUtf8()
{
    return "the text is not UTF-8 (save the file as \"CSV UTF-8\")";
}

std::string EmptyFile()
{
    return "the file is empty: a job file starts with its header row";
}

std::string HeaderCell(std::string_view expected, std::string_view found)
{
    return "the header row says " + Quoted(found) + " where the job file has " + Quoted(expected);
}

std::string HeaderMissing(std::string_view expected)
{
    return "the header row ends before " + Quoted(expected);
}

std::string HeaderTooLong(std::size_t found, std::size_t expected)
{
    return "the header row has " + std::to_string(found) + " columns, the job file " +
           std::to_string(expected);
}

std::string QuoteInsideField()
{
    return "a quote inside a field that does not start with one";
}

std::string TextAfterQuote()
{
    return "text after the closing quote (a quote inside a quoted field is written twice)";
}

std::string QuoteNeverClosed()
{
    return "the quoted field is never closed";
}

std::string FieldCount(std::size_t found, std::size_t expected, std::size_t fewest)
{
    return "the row has " + std::to_string(found) + " fields, the header " +
           std::to_string(expected) + " (at least " + std::to_string(fewest) + " are needed)";
}

std::string RowDisagrees(std::string_view found, std::string_view first, std::size_t firstLine)
{
    return Quoted(found) + " differs from " + Quoted(first) + " on line " +
           std::to_string(firstLine) + ": a job file holds one job";
}

std::string NoOpenings()
{
    return "the file holds no openings";
}

std::string TooManyOpenings(std::size_t limit)
{
    return "the file holds more than " + Count(limit) + " openings";
}

std::string DerivedDiffers(std::string_view found, std::string_view catalogue)
{
    return "the file says " + Quoted(found) + ", the catalogue " + Quoted(catalogue);
}

std::string ConvertedFromCp949()
{
    return "The file was not UTF-8: it was read as Korean Windows text (CP949) and converted.";
}

std::string NothingToExport()
{
    return "a job without openings cannot be exported";
}

std::string TooManyToExport(std::size_t limit)
{
    return "a job of more than " + Count(limit) + " openings cannot be exported";
}

std::string ExportTooLarge(std::size_t limit)
{
    return "the job file would be over " + Megabytes(limit);
}

std::string AtLine(std::size_t line, std::string_view what)
{
    return "line " + std::to_string(line) + ": " + std::string(what);
}

std::string AtCell(std::size_t line, std::string_view column, std::string_view what)
{
    return "line " + std::to_string(line) + ", column " + std::string(column) + ": " +
           std::string(what);
}

std::string InColumn(std::string_view column, std::string_view what)
{
    return "column " + std::string(column) + ": " + std::string(what);
}

std::string AtOpening(std::size_t number, std::string_view column, std::string_view what)
{
    return "opening " + std::to_string(number) + ", " + InColumn(column, what);
}

} // namespace catalogue::jobmessages
