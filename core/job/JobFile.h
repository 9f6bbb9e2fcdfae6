// The job file: a job as CSV, one opening a row, for sending, keeping and
// opening in a spreadsheet, and for reading back into the page or the chart
// tool. RFC 4180 (CRLF, a field quoted when it holds a comma, a quote or a
// line break, and also a semicolon or a tab, which spreadsheets split at),
// UTF-8 with a byte-order mark so that spreadsheets on Korean Windows read
// the Hangul right. The header row names the columns
// (JobFileHeader), and readers find them by these names.
//
// `Job` and `Site` repeat the job's fields on every row. The last five
// columns are derived from the catalogue: written fresh, and on reading only
// compared with the catalogue (a differing value is a warning; absent or
// empty is fine; the Warning column may be in any language the catalogue
// speaks). A cell that a spreadsheet would take for a formula (it
// starts with = + - @, a tab, CR or ') is written with one ' in front, but
// for a plain number ("-54", "-9.5"), and reading takes exactly one leading
// ' off every cell, so a file read and written again is the same byte for
// byte.
#pragma once

#include "job/Job.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace job {

inline constexpr std::size_t MaxJobFileBytes = 1024 * 1024; // 1 MB
inline constexpr std::size_t MaxJobOpenings = 2000;         // rows below the header

// The header row's text, without its line end: with the Diagonals column
// after Note when some opening of the job has diagonals, else as job files
// were before there were any. Readers find the columns by these names.
std::string_view JobFileHeader(bool diagonals = false);

// The file's bytes (byte-order mark first), or why the job cannot be written:
// it has no openings, too many, an opening or a job field that CheckOpening
// or CheckJobFields refuses, two marks alike, or it would exceed
// MaxJobFileBytes. Nothing is written half.
struct JobFileWrite
{
    std::optional<std::string> bytes;
    std::vector<messages::Message> problems; // empty when bytes is set
};
// The Warning column is written in the language given; the column names are
// English whatever the language, for the programs that read them.
JobFileWrite WriteJobFile(const Job &job, messages::Language language = messages::Language::English);

// A file name for the job, from its name: characters that file systems
// refuse are replaced, and ".csv" added ("Lee house, 12 Elm Rd.csv").
std::string JobFileName(std::string_view jobName);

// What reading gave: the whole job, or none of it and every problem. Each
// problem and warning reads "line N, column NAME: what is wrong" (N counts
// the file's lines, so a quoted field that spans lines counts each of them;
// "line N: ..." where no one column is at fault).
struct JobFileRead
{
    std::optional<Job> job;
    std::vector<messages::Message> problems; // empty when job is set
    std::vector<messages::Message> warnings; // derived cells that differ from the catalogue
    messages::Message notice;                // none, or that the file was converted from CP949
    bool notUtf8 = false;          // the bytes are not UTF-8 (problems say where)
};

// The file's bytes as they are; a byte-order mark is optional, and one that a
// spreadsheet wrote back inside the first cell is read as the mark. A caller
// that reads from a file need read no more than MaxJobFileBytes + 1 bytes.
JobFileRead ReadJobFile(std::string_view bytes);

// One cell as the job file writes it, so that another file naming a job's
// marks reads in a spreadsheet the same way: with one ' in front when a
// spreadsheet would run it as a formula, then quoted as CSV and spreadsheets
// need.
// JobCellText is a cell's text read back from its CSV field.
void AppendJobCell(std::string &out, std::string_view text);
std::string_view JobCellText(std::string_view field);

// Text that was not UTF-8 in the file and has been decoded from the Korean
// Windows code page (CP949) by the caller; the result's notice says so.
JobFileRead ReadConvertedJobFile(std::string_view utf8Text);

} // namespace job
