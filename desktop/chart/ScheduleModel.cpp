/*
 * Jobs become the finished strings, pictures and totals that the pages show. of() words each
 * opening from its own fields and from what job::Derive() works out, then lets summarise() build
 * the order lines. orderOf() pools the openings of several jobs and runs the same summarise() on
 * them, leaving the model's own list of openings empty. summarise() appends to orderLines and adds
 * to windowsToOrder, so it has to run once on a fresh model.
 */
#include "chart/ScheduleModel.h"

#include "chart/ListPicture.h"
#include "chart/PdfChartWriter.h"

namespace chart {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// The language goes to the warnings alone; the other wording comes from tr(), which follows the
// installed translators, so these have to match it for a page in one language.
ScheduleModel ScheduleModel::of(const job::Job &job, QDate date, messages::Language language,
                                const std::vector<std::vector<QImage>> &photos)
{
    // A translated string has one %n and so one plural form; the two counts are therefore worded
    // apart and then joined.
    const auto counts = [](int openings, int windows) {
        return tr("%1, %2").arg(tr("%n opening(s)", nullptr, openings),
                                tr("%n window(s)", nullptr, windows));
    };

    ScheduleModel model;
    model.name = QString::fromStdString(job.name);
    model.documentName = tr("Window schedule \u00b7 %1").arg(model.name);
    model.date = date.toString(Qt::ISODate);
    model.site = QString::fromStdString(job.site);

    int windows = 0;
    int warned = 0;
    for (const job::JobOpening &opening : job.openings) {
        const job::DerivedOpening derived = job::Derive(opening);
        windows += opening.quantity;
        // Counts openings, not warnings: one with three warnings adds 1.
        warned += derived.warnings.empty() ? 0 : 1;

        Opening o;
        o.mark = QString::fromStdString(opening.mark);
        o.location = QString::fromStdString(opening.location);
        o.measured = QString::fromStdString(opening.measured);
        o.unit = fromUtf8(job::UnitText(opening.unit));
        o.quantity = QString::number(opening.quantity);
        // Without a chosen size these texts stay empty, which is what sized() tests. A size
        // without a picture leaves the drawing null.
        if (opening.size) {
            o.size = QString::fromStdString(opening.size->size);
            o.type = QString::fromStdString(opening.size->type);
            o.line = QString::fromStdString(opening.size->line);
            if (const catalogue::PictureRef *ref = catalogue::FindSizePicture(
                    opening.size->line, opening.size->type, opening.size->size))
                o.drawing = listPicture(*ref);
            // The text belongs to the PdfChartWriter context, and a translation is found only
            // under the context it was filed in.
            if (!derived.roughOpening)
                o.roughOpeningMissing =
                    QCoreApplication::translate("PdfChartWriter", PdfChartWriter::NoOpeningMark);
        }
        o.feetInches = fromUtf8(derived.feetInches());
        o.millimetres = fromUtf8(derived.millimetres());
        if (derived.gaps) {
            o.widthGap = tr("W %1").arg(
                QString::fromStdString(job::GapText(derived.gaps->widthGapMm)));
            o.heightGap = tr("H %1").arg(
                QString::fromStdString(job::GapText(derived.gaps->heightGapMm)));
        }
        if (!opening.note.empty())
            o.note = tr("Note: %1").arg(QString::fromStdString(opening.note));
        if (!opening.diagonals.empty())
            o.diagonals = tr("Diagonals %1").arg(QString::fromStdString(opening.diagonals));
        for (const messages::Message &warning : derived.warnings)
            o.warnings.push_back(QString::fromStdString(messages::Say(warning, language)));
        // The opening is not yet in the list, so the list's size is its position: for the second
        // opening it is 1, which picks photos[1]. Appending the opening any earlier would give it
        // the next one's photos.
        if (model.openings.size() < photos.size())
            o.photos = photos[model.openings.size()];
        model.openings.push_back(std::move(o));
    }
    model.overview =
        QStringLiteral("%1 \u00b7 %2 \u00b7 %3")
            .arg(tr("Window schedule"), model.date, counts(int(job.openings.size()), windows));
    if (warned > 0)
        model.warnedOpenings = tr("%n opening(s) have warnings, marked", nullptr, warned);

    model.summarise(job.openings);
    return model;
}

void ScheduleModel::summarise(const std::vector<job::JobOpening> &openings)
{
    const auto counts = [](int openings, int windows) {
        return tr("%1, %2").arg(tr("%n opening(s)", nullptr, openings),
                                tr("%n window(s)", nullptr, windows));
    };
    const job::OrderSummary summary = job::SummariseOrder(openings);
    for (const job::OrderLine &order : summary.lines) {
        // The values are matched to the fields by position, and six of them are strings, so a
        // change in the order of OrderLine's fields would mix up the columns without a compile
        // error. The three empty ones are filled below.
        OrderLine line{fromUtf8(order.line->brand),
                       fromUtf8(order.type->windowType),
                       fromUtf8(order.size),
                       {},
                       {},
                       {},
                       order.quantity};
        // Either both measures are set or the text that says they are missing, never both.
        if (const catalogue::RoughOpening *opening = catalogue::FindRoughOpening(
                order.line->brand, order.type->windowType, order.size)) {
            line.feetInches = fromUtf8(opening->feetInches);
            line.millimetres = fromUtf8(opening->millimetres);
        } else {
            line.roughOpeningMissing =
                QCoreApplication::translate("PdfChartWriter", PdfChartWriter::NoOpeningMark);
        }
        // Sums the order lines alone; openings without a size are counted in the unsized text
        // instead.
        windowsToOrder += order.quantity;
        orderLines.push_back(std::move(line));
    }
    if (summary.unsizedOpenings > 0)
        unsized = tr("No size chosen yet: %1")
                            .arg(counts(summary.unsizedOpenings, summary.unsizedQuantity));
}

ScheduleModel ScheduleModel::orderOf(const std::vector<job::Job> &jobs, QDate date,
                                     messages::Language)
{
    ScheduleModel model;
    model.name = tr("Order");
    model.date = date.toString(Qt::ISODate);
    QStringList covered;
    std::vector<job::JobOpening> all;
    for (const job::Job &job : jobs) {
        QString line = QString::fromStdString(job.name);
        // simplified() turns line breaks in a site into single spaces, so each job stays one entry
        // in the list joined by semicolons.
        if (!job.site.empty())
            line += QStringLiteral(" \u2014 ") +
                    QString::fromStdString(job.site).simplified();
        covered.push_back(line);
        // The openings are pooled so that the order is summarised once over all jobs, not job by
        // job.
        all.insert(all.end(), job.openings.begin(), job.openings.end());
    }
    QStringList names;
    for (const job::Job &job : jobs)
        names.push_back(QString::fromStdString(job.name));
    model.documentName = tr("Order \u00b7 %1").arg(names.join(QStringLiteral(", ")));
    model.site = tr("Covers: %1").arg(covered.join(QStringLiteral("; ")));
    // Has to come before the overview, which prints the windowsToOrder counted here.
    model.summarise(all);
    model.overview = QStringLiteral("%1 \u00b7 %2 \u00b7 %3")
                         .arg(tr("Order"), model.date,
                              tr("%n window(s)", nullptr, model.windowsToOrder));
    return model;
}

} // namespace chart
