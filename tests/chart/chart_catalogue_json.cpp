// Prints the catalogue's product lines (with their feature notes), the types
// with notes of their own, and every offered size with its rough opening as
// JSON, for the chart's read-back tests.
#include "catalogue/catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

QString qs(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

int main()
{
    // Three flat lists instead of a nested tree: each row repeats its brand and type, so a reader
    // can match entries without relying on their position.
    QJsonArray brands;
    QJsonArray rows;
    QJsonArray typesWithOwnNotes;
    for (const catalogue::BrandEntry &brand : catalogue::Brands()) {
        QJsonArray notes;
        for (std::string_view note : brand.notes)
            notes.append(qs(note));
        brands.append(QJsonObject{{"brand", qs(brand.brand)}, {"notes", notes}});
        for (const catalogue::TypeEntry &type : brand.types) {
            // Types without notes of their own get no entry at all; an own list that is empty
            // would still appear, with an empty array.
            if (type.ownNotes) {
                QJsonArray own;
                for (std::string_view note : *type.ownNotes)
                    own.append(qs(note));
                typesWithOwnNotes.append(QJsonObject{
                    {"brand", qs(brand.brand)}, {"type", qs(type.windowType)}, {"notes", own}});
            }
            for (std::string_view size : type.sizes) {
                QJsonObject row{
                    {"brand", qs(brand.brand)}, {"type", qs(type.windowType)}, {"size", qs(size)}};
                // A size without a rough opening, such as the bay code 2050/3050/2050, still gets
                // its row but lacks both figure keys, so a reader must test for the keys.
                if (const catalogue::RoughOpening *opening =
                        catalogue::FindRoughOpening(brand.brand, type.windowType, size)) {
                    row.insert("feetInches", qs(opening->feetInches));
                    row.insert("millimetres", qs(opening->millimetres));
                }
                rows.append(row);
            }
        }
    }
    const QByteArray json =
        QJsonDocument(
            QJsonObject{{"brands", brands}, {"rows", rows}, {"ownNotes", typesWithOwnNotes}})
            .toJson();
    // Written by byte count, as the UTF-8 that toJson returns, with no conversion to the local
    // encoding on the way.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
