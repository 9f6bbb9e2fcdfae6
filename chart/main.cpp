// quorvel-chart: the rough-opening chart as PDF or CSV.
#include "chart/ChartCommand.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // Paints into files only, so it needs no display unless one asks for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return chart::ChartCommand::run(app.arguments());
}
