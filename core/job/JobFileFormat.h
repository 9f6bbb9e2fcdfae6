// The job file's format, shared by its writer (JobFile.cpp) and its reader
// (JobFileReader.cpp): its columns and the cells of one opening's row.
// Inside the job library only.
#pragma once

#include "job/Job.h"
#include "messages/Language.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace job::format {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The columns up to Note are what every job file holds; Diagonals, when the
// job has some, follows, and the rest is derived and may be left out.
inline constexpr std::size_t EnteredColumns = static_cast<std::size_t>(JobField::Note) + 1;

bool IsDerived(JobField field);

// The fields in the order of a file's columns, with or without Diagonals.
std::vector<JobField> FileFields(bool diagonals);

std::optional<JobField> FieldNamed(std::string_view name);

// The cells of one opening's row, one for each field in JobField's order,
// the warnings in the language given.
std::vector<std::string> RowCells(const Job &job, const JobOpening &opening,
                                  const DerivedOpening &derived, messages::Language language);

} // namespace job::format
