// Every text the job rules show a person, each built in one function, so
// that the wording lives in one place and can be translated as a whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace catalogue::jobmessages {

// What is wrong with one field.
std::string Empty();            // "is empty"
std::string ControlCharacter(); // a character that is not text
std::string NotOneLine();       // a line break in a one-line field
std::string QuantityOutOfRange(int min, int max);
std::string UnknownUnit(std::string_view text);
std::string UnknownLine(std::string_view line);
std::string UnknownType(std::string_view line, std::string_view type);
std::string UnknownSize(std::string_view line, std::string_view type, std::string_view size);
std::string SizeIncomplete(); // a size needs its line, type and size code
std::string DuplicateMark(std::string_view mark, std::size_t firstLine);
std::string DuplicateMarkInJob(std::string_view mark); // for the writer, which has no lines

// Warnings about an opening.
std::string NoSizeChosen();
std::string NoRoughOpeningListed();
std::string SizeWider(std::string_view byMm);
std::string SizeHigher(std::string_view byMm);
std::string WidthGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm);
std::string HeightGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm);

// Reading a job file.
std::string FileTooLarge(std::size_t limit);
std::string NotUtf8();
std::string EmptyFile();
std::string HeaderCell(std::string_view expected, std::string_view found);
std::string HeaderMissing(std::string_view expected);
std::string HeaderTooLong(std::size_t found, std::size_t expected);
std::string QuoteInsideField();
std::string TextAfterQuote();
std::string QuoteNeverClosed();
std::string FieldCount(std::size_t found, std::size_t expected, std::size_t fewest);
std::string RowDisagrees(std::string_view found, std::string_view first, std::size_t firstLine);
std::string NoOpenings();
std::string TooManyOpenings(std::size_t limit);
std::string DerivedDiffers(std::string_view found, std::string_view catalogue);
std::string ConvertedFromCp949();

// Writing a job file.
std::string NothingToExport();
std::string TooManyToExport(std::size_t limit);
std::string ExportTooLarge(std::size_t limit);

// Where a problem is: "line 4, column Mark: " ...
std::string AtLine(std::size_t line, std::string_view what);
std::string AtCell(std::size_t line, std::string_view column, std::string_view what);
std::string InColumn(std::string_view column, std::string_view what);
std::string AtOpening(std::size_t number, std::string_view column, std::string_view what);

} // namespace catalogue::jobmessages
