/*
 * One or more job files become a single job, which is then written as a job file, as a PDF
 * schedule, or as both. writeSchedule() reads and merges first, so nothing is written when the
 * input is refused. The job file goes out before the PDF, and a failure there ends the run before
 * the PDF is begun.
 */
#include "chart/ChartModes.h"

#include "chart/ChartCommand.h"
#include "chart/CommandOutput.h"
#include "chart/JobInput.h"
#include "chart/OutputFile.h"
#include "chart/SchedulePdfWriter.h"
#include "fonts/Typefaces.h"

#include "job/JobFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>

namespace chart::command {

bool writeSchedulePdf(const QString &pdfPath, Paper paper, const ScheduleModel &model)
{
    // The fonts have to be registered before the writer runs, since line breaks and row heights
    // follow from their metrics.
    if (const QString why = fonts::registerFiles(fonts::ChartFontFiles); !why.isEmpty()) {
        report(why);
        return false;
    }
    // Opened before the PDF is made, so a path that cannot be opened is reported without rendering
    // anything.
    OutputFile out(pdfPath);
    if (!out.open()) {
        report(out.errorString());
        return false;
    }
    // The PDF is built in memory, and save() gets its bytes only after the writer has succeeded.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!SchedulePdfWriter(paper).write(pdf, model)) {
        report(QCoreApplication::translate("quorvel-chart",
                                           "cannot write %1: the PDF could not be started")
                   .arg(pdfPath));
        return false;
    }
    if (!out.save(pdf.data())) {
        report(out.errorString());
        return false;
    }
    return true;
}

int writeSchedule(const QStringList &jobPaths, const QString &pdfPath, const QString &csvPath,
                  Paper paper, messages::Language language)
{
    const std::optional<std::vector<JobRead>> jobs = readJobs(jobPaths, language);
    if (!jobs)
        return ChartCommand::UsageError;
    const std::optional<JobRead> job = mergeCrew(jobPaths, *jobs, language);
    if (!job)
        return ChartCommand::UsageError;

    // A package's job file is written as it was packed, byte for byte.
    if (!csvPath.isEmpty() && !job->packedJobFile.isEmpty()) {
        if (!save(csvPath, job->packedJobFile))
            return ChartCommand::WriteFailed;
    } else if (!csvPath.isEmpty()) {
        const job::JobFileWrite written = job::WriteJobFile(job->job, language);
        if (!written.bytes) { // cannot happen for a job the reader accepted
            for (const messages::Message &problem : written.problems)
                report(said(problem, language));
            return ChartCommand::WriteFailed;
        }
        if (!save(csvPath, QByteArray::fromStdString(*written.bytes)))
            return ChartCommand::WriteFailed;
    }
    // An empty path skips its output; with both empty the jobs are just read and merged, and the
    // result is Success. The schedule carries the day it is printed.
    if (!pdfPath.isEmpty() &&
        !writeSchedulePdf(pdfPath, paper,
                          ScheduleModel::of(job->job, QDate::currentDate(), language, job->photos)))
        return ChartCommand::WriteFailed;
    return ChartCommand::Success;
}

} // namespace chart::command
