/*
 * Turns job files into one window order, written as CSV, PDF or both. All files are read first,
 * files with the same job name and site are merged into one job, and both outputs are built from
 * the merged jobs. Reading and merging finish before anything is written, so a file that cannot be
 * used leaves no output.
 */
#include "chart/ChartModes.h"

#include "chart/ChartCommand.h"
#include "chart/CommandOutput.h"
#include "chart/JobInput.h"

#include "support/Csv.h"

#include <QDate>

namespace chart::command {

int writeOrder(const QStringList &jobPaths, const QString &pdfPath, const QString &csvPath,
               Paper paper, messages::Language language)
{
    const std::optional<std::vector<JobRead>> read = readJobs(jobPaths, language);
    if (!read)
        return ChartCommand::UsageError;
    // Grouped by job, in the order each job first comes.
    std::vector<QStringList> groupPaths;
    std::vector<std::vector<JobRead>> groups;
    for (std::size_t i = 0; i < read->size(); ++i) {
        const JobRead &job = (*read)[i];
        // Linear search by name and site; g ends at groups.size() when no group matches. Files of
        // jobs A, B, A give the groups {A, A} and {B}.
        std::size_t g = 0;
        while (g < groups.size() && (groups[g].front().job.name != job.job.name ||
                                     groups[g].front().job.site != job.job.site))
            ++g;
        if (g == groups.size()) {
            groups.emplace_back();
            groupPaths.emplace_back();
        }
        groups[g].push_back(job);
        // Kept in step with groups, because mergeCrew names the file of a refusal by the path at
        // the same index.
        groupPaths[g].push_back(jobPaths[qsizetype(i)]);
    }
    std::vector<job::Job> jobs;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::optional<JobRead> job = mergeCrew(groupPaths[g], groups[g], language);
        if (!job)
            return ChartCommand::UsageError;
        jobs.push_back(std::move(job->job));
    }
    const ScheduleModel order = ScheduleModel::orderOf(jobs, QDate::currentDate(), language);
    if (!order.unsized.isEmpty())
        report(order.unsized);
    if (!csvPath.isEmpty()) {
        std::vector<job::JobOpening> all;
        for (const job::Job &job : jobs)
            all.insert(all.end(), job.openings.begin(), job.openings.end());
        std::string csv = "Product line,Type,Size,Quantity\r\n";
        for (const job::OrderLine &line : job::SummariseOrder(all).lines) {
            support::csv::AppendField(csv, line.line->brand);
            csv += ',';
            support::csv::AppendField(csv, line.type->windowType);
            csv += ',';
            support::csv::AppendField(csv, line.size);
            csv += ',' + std::to_string(line.quantity) + "\r\n";
        }
        if (!save(csvPath, QByteArray::fromStdString(csv)))
            return ChartCommand::WriteFailed;
    }
    // The CSV is already saved here, so a failed PDF does not take it back.
    if (!pdfPath.isEmpty() && !writeSchedulePdf(pdfPath, paper, order))
        return ChartCommand::WriteFailed;
    return ChartCommand::Success;
}

} // namespace chart::command
