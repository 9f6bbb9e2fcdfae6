// Prints the catalogue's product lines (with their feature notes), the types
// with notes of their own, and every offered size with its rough opening as
// JSON, for the chart's read-back tests; a size whose two texts disagree
// with the catalogue's warning for it.
#include "measure/Fit.h"
#include "catalogue/catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

// Walks the catalogue by brand, type and size and gathers three JSON arrays: the brands with their
// notes, the types that have notes of their own, and one row per size. The arrays are printed to
// standard output as one object at the end. A row has brand, type and size in any case, and
// further keys when the catalogue has a rough opening for it.
int main()
{
    QJsonArray brands;
    QJsonArray rows;
    QJsonArray typesWithOwnNotes;
    for (const catalogue::BrandEntry &brand : catalogue::Brands()) {
        QJsonArray notes;
        for (std::string_view note : brand.notes)
            notes.append(QString::fromUtf8(note));
        brands.append(QJsonObject{{"brand", QString::fromUtf8(brand.brand)}, {"notes", notes}});
        for (const catalogue::TypeEntry &type : brand.types) {
            // A type without own notes gets no entry, while one with an empty list of its own gets
            // an entry with empty notes, so a reader can tell the two apart.
            if (type.ownNotes) {
                QJsonArray own;
                for (std::string_view note : *type.ownNotes)
                    own.append(QString::fromUtf8(note));
                typesWithOwnNotes.append(QJsonObject{{"brand", QString::fromUtf8(brand.brand)},
                                                     {"type", QString::fromUtf8(type.windowType)},
                                                     {"notes", own}});
            }
            for (std::string_view size : type.sizes) {
                QJsonObject row{{"brand", QString::fromUtf8(brand.brand)},
                                {"type", QString::fromUtf8(type.windowType)},
                                {"size", QString::fromUtf8(size)}};
                // A size with no rough opening keeps its row, without the two figures.
                if (const catalogue::RoughOpening *opening =
                        catalogue::FindRoughOpening(brand.brand, type.windowType, size)) {
                    row.insert("feetInches", QString::fromUtf8(opening->feetInches));
                    row.insert("millimetres", QString::fromUtf8(opening->millimetres));
                    // With no disagreement reported the key is left out, not set to an empty text.
                    // The wording is English whatever the locale.
                    if (const std::optional<double> d = measure::FigureDisagreementMm(*opening))
                        row.insert("warning", QString::fromStdString(
                                                  messages::Say(measure::DisagreementWarning(*d),
                                                                 messages::Language::English)));
                }
                rows.append(row);
            }
        }
    }
    const QByteArray json =
        QJsonDocument(
            QJsonObject{{"brands", brands}, {"rows", rows}, {"ownNotes", typesWithOwnNotes}})
            .toJson();
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
