// quorvel-chart: the rough-opening chart as PDF or CSV.
#include "chart/ChartCommand.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // Only the PDF is painted. Everything else runs without the GUI
    // library, whose set-up looks for the session's runtime folder and
    // warns on standard error when there is none (a cron job, ssh, a
    // container).
    if (!chart::ChartCommand::paints(argc, argv)) {
        QCoreApplication app(argc, argv);
        return chart::ChartCommand::run(app.arguments());
    }
    // Paints into files only, so it needs no display unless one asks for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return chart::ChartCommand::run(app.arguments());
}
