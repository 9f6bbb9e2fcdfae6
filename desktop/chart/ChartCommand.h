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

    // Whether the command line asks for the PDF, the one output that needs
    // a painting application (checked before there is one).
    static bool paints(int argc, char *argv[]);
};

} // namespace chart
