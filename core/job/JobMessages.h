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

namespace catalogue {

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

const Wording &WordingOf(JobMessage id);
// Every code's wording, in code order, for the tables' tests.
std::span<const Wording> JobWordings();

} // namespace catalogue

namespace catalogue::jobmessages {

// What is wrong with one field.
Message Empty();            // "is empty"
Message ControlCharacter(); // a character that is not text
Message NotOneLine();       // a line break in a one-line field
Message QuantityOutOfRange(int min, int max);
Message UnknownUnit(std::string_view text);
Message UnknownLine(std::string_view line);
Message UnknownType(std::string_view line, std::string_view type);
Message UnknownSize(std::string_view line, std::string_view type, std::string_view size);
Message SizeIncomplete(); // a size needs its line, type and size code
Message DuplicateMark(std::string_view mark, std::size_t firstLine);
Message DuplicateMarkInJob(std::string_view mark); // for the writer, which has no lines

// Warnings about an opening.
Message NoSizeChosen();
Message NoRoughOpeningListed();
Message SizeWider(std::string_view byMm);
Message SizeHigher(std::string_view byMm);
Message WidthGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm);
Message HeightGapOverTolerance(std::string_view gapMm, std::string_view toleranceMm);

// Reading a job file.
Message FileTooLarge(std::size_t limit);
Message NotUtf8();
Message EmptyFile();
Message HeaderCell(std::string_view expected, std::string_view found);
// A header cell that looks like the column's name but holds characters that
// show as nothing or as a mere space, which it names.
Message HeaderCellHides(std::string_view expected, std::string_view found,
                        const std::vector<char32_t> &unseen);
Message HeaderMissing(std::string_view expected);
Message HeaderTooLong(std::size_t found, std::size_t expected);
// Too long by cells without a name, as a spreadsheet writes a header row
// when some row below it had cells split at a semicolon or a tab.
Message HeaderSplitBySpreadsheet(std::size_t found, std::size_t expected);
Message HeaderUnknownColumn(std::string_view found);
Message HeaderColumnTwice(std::string_view column);
Message HeaderLacks(std::string_view expected);
Message QuoteInsideField();
Message TextAfterQuote();
Message QuoteNeverClosed();
Message FieldCount(std::size_t found, std::size_t expected, std::size_t fewest);
// More fields than the header: the likely cause said with it.
Message RowSplitBySpreadsheet(std::size_t found, std::size_t expected);
Message RowDisagrees(std::string_view found, std::string_view first, std::size_t firstLine);
Message NoOpenings();
Message TooManyOpenings(std::size_t limit);
Message DerivedDiffers(std::string_view found, std::string_view catalogue);
Message DerivedDiffers(std::string_view found, const std::vector<Message> &catalogue);
Message ConvertedFromCp949();

// Writing a job file.
Message NothingToExport();
Message TooManyToExport(std::size_t limit);
Message ExportTooLarge(std::size_t limit);

// Where a problem is: "line 4, column Mark: " ...
Message AtLine(std::size_t line, const Message &what);
Message AtCell(std::size_t line, std::string_view column, const Message &what);
Message InColumn(std::string_view column, const Message &what);
Message AtOpening(std::size_t number, std::string_view column, const Message &what);

// Adding the openings of one job file to a job.
Message MergeOtherJob(std::string_view found, std::string_view job);
Message MergeOtherSite(std::string_view found, std::string_view site);
Message MergeRenamed(std::string_view mark, std::string_view renamed);
Message MergeIdentical(std::string_view mark, std::string_view existing);

} // namespace catalogue::jobmessages
