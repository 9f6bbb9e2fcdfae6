// The four things quorvel-chart does, one file each: the chart of every size
// (ChartMode.cpp), the sizes that fit an opening (FitMode.cpp), a job's window
// schedule (ScheduleMode.cpp) and one order across jobs (OrderMode.cpp). Each
// answers the program's exit status (ChartCommand::ExitCode).
#pragma once

#include "chart/PageFrame.h"
#include "chart/ScheduleModel.h"
#include "messages/Language.h"

#include <QString>
#include <QStringList>

namespace chart::command {

// The chart as CSV and/or PDF; an empty path is not written.
int writeChart(const QString &pdfPath, const QString &csvPath, Paper paper, messages::Language language);

// The sizes that fit a measured opening, as a table on standard output or
// as CSV to csvPath. A text that is not an opening or a tolerance is a usage
// error with the parser's own message; nothing fitting is an answer.
int findFittingSizes(const QString &openingText, const QString &unitName,
                     const QString &toleranceText, const QString &csvPath,
                     messages::Language language);

// The window schedule of a job's files as PDF and/or the checked job file
// again, as this program writes it. A file with any problem writes nothing.
int writeSchedule(const QStringList &jobPaths, const QString &pdfPath, const QString &csvPath,
                  Paper paper, messages::Language language);

// One order across jobs for the distributor: the files of each job merged
// as a crew's are, then every size's windows summed, in catalogue order.
int writeOrder(const QStringList &jobPaths, const QString &pdfPath, const QString &csvPath,
               Paper paper, messages::Language language);

// The schedule or the order as a PDF at pdfPath.
bool writeSchedulePdf(const QString &pdfPath, Paper paper, const ScheduleModel &model);

} // namespace chart::command
