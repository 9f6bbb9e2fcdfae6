/*
 * Runs the --fit mode: it reads the unit, the opening and the tolerance from their typed text,
 * asks measure::AnswerFit for the sizes, and writes them through FitReport and save. Each input is
 * checked before the next is read, and nothing is written until all three are good. Finding no
 * size is still a success.
 */
#include "chart/ChartModes.h"

#include "chart/ChartCommand.h"
#include "chart/CommandOutput.h"
#include "chart/FitReport.h"

#include "measure/Fit.h"
#include "measure/OpeningParser.h"

#include <QCoreApplication>

namespace chart::command {

int findFittingSizes(const QString &openingText, const QString &unitName,
                     const QString &toleranceText, const QString &csvPath,
                     messages::Language language)
{
    const QString unitLower = unitName.toLower();
    if (unitLower != QLatin1String("in") && unitLower != QLatin1String("mm"))
        return usageError(
            QCoreApplication::translate("quorvel-chart", "unknown unit '%1' (use in or mm)")
                .arg(unitName));
    const auto unit = unitLower == QLatin1String("mm") ? measure::MeasureUnit::Millimetres
                                                       : measure::MeasureUnit::Inches;

    const measure::OpeningParse opening =
        measure::ParseOpening(utf8(openingText.toUtf8()), unit);
    // The error is filled in the reader's language and ends with the usage status, but without the
    // --help hint that usageError adds.
    if (!opening.opening) {
        report(said(opening.error, language));
        return ChartCommand::UsageError;
    }
    const measure::ToleranceParse tolerance =
        measure::ParseTolerance(utf8(toleranceText.toUtf8()));
    if (!tolerance.toleranceMm) {
        report(said(tolerance.error, language));
        return ChartCommand::UsageError;
    }

    const measure::FitAnswer answer =
        measure::AnswerFit({*opening.opening, *tolerance.toleranceMm});
    const QString query = FitReport::query(openingText, *opening.opening, *tolerance.toleranceMm);
    const QString measuresNote = said(opening.measuresNote, language);
    // Without a CSV path the table goes to standard output, and it carries the measures note and
    // any "no size fits" sentence itself.
    if (csvPath.isEmpty())
        return save(QStringLiteral("-"), FitReport::table(query, answer, measuresNote, language))
                   ? ChartCommand::Success
                   : ChartCommand::WriteFailed;
    // Saved first, so the notes below appear only after a successful write. They go to standard
    // error and leave a CSV on standard output readable by programs.
    if (!save(csvPath, FitReport::csv(answer.matches, language)))
        return ChartCommand::WriteFailed;
    // The CSV holds only its header then; say why where a person sees it.
    if (!measuresNote.isEmpty())
        report(measuresNote);
    if (answer.matches.empty())
        report(FitReport::noFit(query, answer, language));
    return ChartCommand::Success;
}

} // namespace chart::command
