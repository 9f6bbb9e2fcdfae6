// Every message the job rules give a person: its codes, worded in
// JobMessageTable.cpp, and each message built in one function with its
// values.
#pragma once

#include "messages/Message.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace job {

enum class JobMessage : std::uint16_t {
    // The fields of a job and its openings.
    FieldEmpty,
    FieldControlCharacter,
    FieldNotOneLine,
    QuantityOutOfRange,
    UnknownUnit,
    UnknownLine,
    UnknownType,
    UnknownSize,
    SizeIncomplete,
    DuplicateMarkOfLine,
    DuplicateMarkInJob,

    // Warnings about an opening of a job.
    NoSizeChosen,
    NoRoughOpeningListed,
    SizeWider,
    SizeHigher,
    WidthGapOverTolerance,
    HeightGapOverTolerance,

    // Reading and writing a job file.
    FileTooLarge,
    FileNotUtf8,
    FileEmpty,
    HeaderCellDiffers,
    HeaderCellHidesOne,
    HeaderCellHidesSome,
    HeaderEndsEarly,
    HeaderTooLong,
    HeaderSplitBySpreadsheet,
    HeaderUnknownColumn,
    HeaderColumnTwice,
    HeaderLacksColumn,
    QuoteInsideField,
    TextAfterQuote,
    QuoteNeverClosed,
    FieldCount,
    RowSplitBySpreadsheet,
    RowDisagrees,
    NoOpenings,
    TooManyOpenings,
    DerivedDiffers,
    ConvertedFromCp949,
    NothingToExport,
    TooManyToExport,
    ExportTooLarge,
    AtLine,
    AtCell,
    InColumn,
    AtOpening,

    // Adding the openings of one job file to a job.
    MergeOtherJob,
    MergeOtherSite,
    MergeRenamed,
    MergeIdentical,
};

const messages::Wording &WordingOf(JobMessage id);
// Every code's wording, in code order, for the tables' tests.
std::span<const messages::Wording> JobWordings();

} // namespace job

namespace job::jobmessages {

// What is wrong with one field.
messages::Message Empty();            // "is empty"
messages::Message ControlCharacter(); // a character that is not text
messages::Message NotOneLine();       // a line break in a one-line field
messages::Message QuantityOutOfRange(int min, int max);
messages::Message UnknownUnit(std::string_view text);
messages::Message UnknownLine(std::string_view line);
messages::Message UnknownType(std::string_view line, std::string_view type);
messages::Message UnknownSize(std::string_view line, std::string_view type, std::string_view size);
messages::Message SizeIncomplete(); // a size needs its line, type and size code
messages::Message DuplicateMark(std::string_view mark, std::size_t firstLine);
messages::Message DuplicateMarkInJob(std::string_view mark); // for the writer, which has no lines

// Warnings about an opening.
messages::Message NoSizeChosen();
messages::Message NoRoughOpeningListed();
messages::Message SizeWider(std::string_view byMm);
messages::Message SizeHigher(std::string_view byMm);
messages::Message WidthGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm);
messages::Message HeightGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm);

// Reading a job file.
messages::Message FileTooLarge(std::size_t limit);
messages::Message NotUtf8();
messages::Message EmptyFile();
messages::Message HeaderCell(std::string_view expected, std::string_view found);
// A header cell that looks like the column's name but holds characters that
// show as nothing or as a mere space, which it names.
messages::Message HeaderCellHides(std::string_view expected, std::string_view found,
                        const std::vector<char32_t> &unseen);
messages::Message HeaderMissing(std::string_view expected);
messages::Message HeaderTooLong(std::size_t found, std::size_t expected);
// Too long by cells without a name, as a spreadsheet writes a header row
// when some row below it had cells split at a semicolon or a tab.
messages::Message HeaderSplitBySpreadsheet(std::size_t found, std::size_t expected);
messages::Message HeaderUnknownColumn(std::string_view found);
messages::Message HeaderColumnTwice(std::string_view column);
messages::Message HeaderLacks(std::string_view expected);
messages::Message QuoteInsideField();
messages::Message TextAfterQuote();
messages::Message QuoteNeverClosed();
messages::Message FieldCount(std::size_t found, std::size_t expected, std::size_t fewest);
// More fields than the header: the likely cause said with it.
messages::Message RowSplitBySpreadsheet(std::size_t found, std::size_t expected);
messages::Message RowDisagrees(std::string_view found, std::string_view first, std::size_t firstLine);
messages::Message NoOpenings();
messages::Message TooManyOpenings(std::size_t limit);
messages::Message DerivedDiffers(std::string_view found, std::string_view catalogue);
messages::Message DerivedDiffers(std::string_view found, const std::vector<messages::Message> &catalogue);
messages::Message ConvertedFromCp949();

// Writing a job file.
messages::Message NothingToExport();
messages::Message TooManyToExport(std::size_t limit);
messages::Message ExportTooLarge(std::size_t limit);

// Where a problem is: "line 4, column Mark: " ...
messages::Message AtLine(std::size_t line, const messages::Message &what);
messages::Message AtCell(std::size_t line, std::string_view column, const messages::Message &what);
messages::Message InColumn(std::string_view column, const messages::Message &what);
messages::Message AtOpening(std::size_t number, std::string_view column, const messages::Message &what);

// Adding the openings of one job file to a job.
messages::Message MergeOtherJob(std::string_view found, std::string_view job);
messages::Message MergeOtherSite(std::string_view found, std::string_view site);
messages::Message MergeRenamed(std::string_view mark, std::string_view renamed);
messages::Message MergeIdentical(std::string_view mark, std::string_view existing);

} // namespace job::jobmessages
