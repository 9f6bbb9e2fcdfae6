// quorvel-chart's command line: its options, their help in the program's
// language, and every check of how they go together, made before anything
// is read or written.
#pragma once

#include "chart/PageFrame.h"
#include "messages/Language.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace chart::command {

inline constexpr const char *PdfOption = "pdf";
inline constexpr const char *LangOption = "lang";

// What the command line asks for; a path not given is empty.
struct ChartOptions
{
    enum class Mode { Chart, Fit, Schedule, Order };
    Mode mode = Mode::Chart;
    messages::Language language = messages::Language::English;
    QString pdfPath;
    QString csvPath;
    Paper paper = Paper::A4; // not read for --fit
    // --fit: the opening, the unit of its bare lengths, the tolerance, as typed.
    QString opening;
    QString unitName;
    QString tolerance;
    // --schedule and --order: the job files, the option's first.
    QStringList jobPaths;
};

// The value of --lang NAME or --lang=NAME, the last one given; null when none is.
QString LangArgument(const QStringList &arguments);

// The options, or the exit status the program ends with at once: Success
// after --help or --version, UsageError (said on standard error) for a
// command line that does not go together. chosen: the language the program
// speaks, none when langName names none.
std::variant<ChartOptions, int> ParseOptions(const QStringList &arguments, const QString &langName,
                                             std::optional<messages::Language> chosen);

} // namespace chart::command
