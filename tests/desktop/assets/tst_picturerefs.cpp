// Every picture that the catalogue tables name exists in the compiled-in lists.
#include "assets/Assets.h"
#include "assets/ImageList.h"
#include "catalogue/catalogue.h"

#include <QTest>

// Turns each picture reference in the catalogue into a test row and checks that it resolves. The
// data function adds a (list, index) pair for each type of each brand and for each size row, plus
// the start screen's title picture. Qt Test then runs the check once per row, so a failure names
// the table entry at fault.
class TestPictureRefs : public QObject
{
    Q_OBJECT

private slots:
    void pictureResolves_data();
    void pictureResolves();
};

void TestPictureRefs::pictureResolves_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    for (const catalogue::BrandEntry &brand : catalogue::Brands())
        for (const catalogue::TypeEntry &type : brand.types)
            QTest::addRow("type %s / %s", qPrintable(QString::fromUtf8(brand.brand)),
                          qPrintable(QString::fromUtf8(type.windowType)))
                << QString::fromUtf8(type.picture.list) << type.picture.index;
    for (const catalogue::SizePictureRow &row : catalogue::SizePictureRows())
        QTest::addRow("size %s / %s / %s", qPrintable(QString::fromUtf8(row.brand)),
                      qPrintable(QString::fromUtf8(row.windowType)),
                      row.anySize ? "any" : qPrintable(QString::fromUtf8(row.size)))
            << QString::fromUtf8(row.picture.list) << row.picture.index;
    // The start screen's title picture.
    QTest::newRow("title picture") << QStringLiteral("ImageListAWS") << 0;
}

void TestPictureRefs::pictureResolves()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    const ImageList *images = assets::imageList(list.toStdString());
    // A failed check returns from the slot, so the lines below never use a null list.
    QVERIFY2(images, qPrintable(list));
    QVERIFY(index >= 0);
    // In a list of 13 pictures, index 12 passes and 13 fails.
    QVERIFY(index < images->count());
    QCOMPARE(images->picture(index).size(), images->imageSize());
}

QTEST_MAIN(TestPictureRefs)
#include "tst_picturerefs.moc"
