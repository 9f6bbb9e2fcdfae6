/*
 * Decides which fields a job file has as columns, in what order, and what text each cell of a row
 * holds. The JobField enum's order drives all of it: FileFields lists the columns, and RowCells
 * gives a cell for every field, which the writer picks out by the field's value. Leaving out
 * Diagonals therefore shifts no other cell.
 */
#include "job/JobFileFormat.h"

namespace job::format {

bool IsDerived(JobField field)
{
    // Relies on the derived fields standing last in the enum, after Diagonals.
    return static_cast<int>(field) > static_cast<int>(JobField::Diagonals);
}

std::vector<JobField> FileFields(bool diagonals)
{
    std::vector<JobField> fields;
    for (int i = 0; i < JobFieldCount; ++i) {
        if (diagonals || static_cast<JobField>(i) != JobField::Diagonals)
            fields.push_back(static_cast<JobField>(i));
    }
    return fields;
}

// The match is exact: letter case and blanks count.
std::optional<JobField> FieldNamed(std::string_view name)
{
    for (int i = 0; i < JobFieldCount; ++i) {
        if (JobFieldName(static_cast<JobField>(i)) == name)
            return static_cast<JobField>(i);
    }
    return std::nullopt;
}

std::vector<std::string> RowCells(const Job &job, const JobOpening &opening,
                                  const DerivedOpening &derived, messages::Language language)
{
    // One cell per JobField, in the enum's order, Diagonals included even when its column is not
    // written. Unknown gaps give empty cells, not "0".
    return {
        job.name,
        job.site,
        opening.mark,
        opening.location,
        opening.measured,
        std::string(UnitText(opening.unit)),
        std::to_string(opening.quantity),
        opening.size ? opening.size->line : std::string(),
        opening.size ? opening.size->type : std::string(),
        opening.size ? opening.size->size : std::string(),
        opening.note,
        opening.diagonals,
        std::string(derived.feetInches()),
        std::string(derived.millimetres()),
        derived.gaps ? GapText(derived.gaps->widthGapMm) : std::string(),
        derived.gaps ? GapText(derived.gaps->heightGapMm) : std::string(),
        WarningText(derived.warnings, language),
    };
}

} // namespace job::format
