// The quorvel-chart command line: reads the options, writes the requested
// charts and reports on standard error.
#pragma once

#include <QStringList>

namespace chart {

class ChartCommand
{
public:
    enum ExitCode { Success = 0, WriteFailed = 1, UsageError = 2 };

    // arguments as QCoreApplication::arguments() gives them; returns the
    // process's exit status.
    static int run(const QStringList &arguments);
};

} // namespace chart
