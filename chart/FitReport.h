// The answer of the fit search as the chart tool prints it: a table for
// people on standard output, or CSV (as the chart's, with the gaps added) for
// spreadsheets. Both list the same sizes in the same order.
#pragma once

#include "catalogue/Fit.h"

#include <QByteArray>
#include <QString>
#include <span>

namespace chart {

class FitReport
{
public:
    // "927.1 x 1219.2 mm within 25 mm": what was searched for.
    static QString query(const catalogue::Opening &measured, double toleranceMm);
    // The heading and the aligned table, or a line saying nothing fits.
    static QByteArray table(const QString &query, std::span<const catalogue::FitMatch> matches);
    // A header line and one record per size, nearest first.
    static QByteArray csv(std::span<const catalogue::FitMatch> matches);
    static QString noFit(const QString &query);
    // A length or a gap in millimetres to a tenth.
    static QString millimetres(double mm);
};

} // namespace chart
