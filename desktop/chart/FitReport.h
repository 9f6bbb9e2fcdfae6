// The answer of the fit search as the chart tool prints it: a table for
// people on standard output, narrow enough for an 80-column terminal, or CSV
// (as the chart's, with the gaps and the warning added) for spreadsheets.
// Both list the same sizes in the same order.
#pragma once

#include "measure/Fit.h"

#include <QByteArray>
#include <QString>
#include <span>

namespace chart {

class FitReport
{
public:
    static constexpr int Columns = 80; // of the terminal the table is made for

    // "36 1/2 x 48 (927.1 x 1219.2 mm) within 25 mm": what was searched
    // for, as typed and as understood.
    static QString query(const QString &typed, const measure::Opening &measured,
                         double toleranceMm);
    // What a gap is, in the heading and in --help.
    static QString gapMeaning();
    // The heading and the table, or a line saying nothing fits (and what
    // would, swapped). measuresNote: which of several measures were used.
    static QByteArray table(const QString &query, const measure::FitAnswer &answer,
                            const QString &measuresNote, messages::Language language);
    // A header line and one record per size, nearest first.
    // The column names are English in every language, for the programs that
    // read them; the warnings are in language.
    static QByteArray csv(std::span<const measure::FitMatch> matches,
                          messages::Language language);
    static QString noFit(const QString &query, const measure::FitAnswer &answer,
                         messages::Language language);
    // Columns text takes on a terminal: a Hangul character takes two.
    static qsizetype displayWidth(const QString &text);
    // A length or a gap in millimetres to a tenth.
    static QString millimetres(double mm);
    // The words of text in lines of at most Columns characters (a longer
    // word stands alone), the lines after the first indented.
    static QString wrapped(const QString &text, int indent = 0);
};

} // namespace chart
