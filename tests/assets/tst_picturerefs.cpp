// Every picture that the catalogue tables name exists in the compiled-in lists.
#include "assets/Assets.h"
#include "assets/ImageList.h"
#include "catalogue/catalogue.h"

#include <QtTest>

namespace {

QString toQString(std::string_view text)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Qt Test runs pictureResolves once for each row that pictureResolves_data adds, pairing the two
// by the _data suffix.
class tst_PictureRefs : public QObject
{
    Q_OBJECT

private slots:
    void pictureResolves_data();
    void pictureResolves();
};

void tst_PictureRefs::pictureResolves_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    for (const catalogue::BrandEntry &brand : catalogue::Brands())
        for (const catalogue::TypeEntry &type : brand.types)
            QTest::addRow("type %s / %s", qPrintable(toQString(brand.brand)),
                          qPrintable(toQString(type.windowType)))
                << toQString(type.picture.list) << type.picture.index;
    // Rows that apply to any size have "any" in the row name in place of their size.
    for (const catalogue::SizePictureRow &row : catalogue::SizePictureRows())
        QTest::addRow("size %s / %s / %s", qPrintable(toQString(row.brand)),
                      qPrintable(toQString(row.windowType)),
                      row.anySize ? "any" : qPrintable(toQString(row.size)))
            << toQString(row.picture.list) << row.picture.index;
    // The start screen's title picture.
    QTest::newRow("title picture") << QStringLiteral("ImageListAWS") << 0;
}

void tst_PictureRefs::pictureResolves()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    // An unknown list name shows up as a null pointer, and the failure prints that name. QVERIFY2
    // returns from the test on failure, so images is not dereferenced then.
    const ImageList *images = assets::imageList(list.toStdString());
    QVERIFY2(images, qPrintable(list));
    // Both bounds are checked before picture(index) is called; with a count of 5, indexes 0 to 4
    // pass.
    QVERIFY(index >= 0);
    QVERIFY(index < images->count());
    QCOMPARE(images->picture(index).size(), images->imageSize());
}

QTEST_MAIN(tst_PictureRefs)
#include "tst_picturerefs.moc"
