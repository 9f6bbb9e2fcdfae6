// The catalogue as a person meets it through the window: the three lists
// fill one another, the pictures and notes follow the selection, and Enter and
// the unit buttons show the rough opening in both units.
#include "ScreenProbe.h"
#include "WindowDriver.h"

#include <QComboBox>
#include <QTest>

using namespace probe;

namespace {

// QCOMPARE on lists checks order as well as content. The position here is not the picture's index
// in ImageListAWS: HALF ROUND is at position 5 but its picture is entry 13.
const QStringList WeatherSealTypes = {"AWNING",      "BAY",          "CASEMENT",   "ELLIPSE",
                                      "FIXED",       "HALF ROUND",   "PATIO DOOR", "PICTURE SLIDER",
                                      "SINGLE HUNG", "SINGLE SLIDER"};
// In the rows tested below, the position in this list is also the picture's index in
// ImageListINTE, for example INSWING DOOR at 5 and TRANSOM at 10.
const QStringList IntegrityTypes = {
    "AWNING",    "CASEMENT",           "CASEMENT PICTURE", "DOUBLE HUNG",
    "ELLIPSE",   "INSWING DOOR",       "SLIDER(GLIDER)",   "DOUBLE HUNG PICTURE",
    "ROUND TOP", "SLIDING PATIO DOOR", "TRANSOM"};

QString current(const WindowDriver &driver, const char *list)
{
    return driver.control<QComboBox>(list)->currentText();
}

} // namespace

// The tests begin the catalogue through the title picture first, since the lists hold their real
// entries only from then on, and then follow how a choice in one list resets those after it.
class TestWindowCascade : public QObject
{
    Q_OBJECT

private slots:
    void companyFillsTypes_data();
    void companyFillsTypes();
    void selectionShowsRoughOpening_data();
    void selectionShowsRoughOpening();
    void ownNotesOnlyForPatioDoor();
    void sizeChangeKeepsResult();
    void typeChangeResetsSizeAndResult();
};

// The sizes and notes are those of AWNING, the first type of both companies, because a company
// choice selects the first type and, through it, the first size.
void TestWindowCascade::companyFillsTypes_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("WEATHER SEAL") << "WEATHER SEAL" << WeatherSealTypes
                                  << QStringList{"2016", "2020", "2416", "2420"}
                                  << QStringList{"1. Low-E glass사용", "2. Algon Gas주입",
                                                 "3. 단열유리 사용 - 에너지 효율성 우수", ""};
    QTest::newRow("INTEGRITY") << "INTEGRITY" << IntegrityTypes
                               << QStringList{"IAWN2519", "IAWN2523", "IAWN3319", "IAWN3323"}
                               << QStringList{"1. Low-E glass II 사용", "2. Algon Gas주입",
                                              "3. 단열유리 사용 - 에너지 효율성 우수",
                                              "4. ULTREX소재 사용"};
}

void TestWindowCascade::companyFillsTypes()
{
    QFETCH(QString, company);
    QFETCH(QStringList, types);
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, notes);

    // The catalogue opens on WEATHER SEAL, so choosing that company directly would prove little.
    // Its row goes to INTEGRITY at entry 1 and back, while the INTEGRITY row starts from entry 0.
    WindowDriver driver;
    driver.clickTitlePicture();
    // Go through the other line first, so that everything has to change.
    driver.chooseEntry("cboCompany", company == QLatin1String("INTEGRITY") ? 0 : 1);
    driver.chooseEntry("cboCompany", company);

    QCOMPARE(driver.entries("cboType"), types);
    QCOMPARE(current(driver, "cboType"), QStringLiteral("AWNING"));
    QCOMPARE(driver.entries("cboSize"), sizes);
    QCOMPARE(current(driver, "cboSize"), sizes.first());
    // The qualifier is needed because the variable fetched above is also called notes and hides
    // the function.
    QCOMPARE(probe::notes(driver), notes);
    QCOMPARE(driver.text("lbResult"), QString());
}

// The millimetre texts are expected as they stand, not computed from the feet. 6'-0" is 1828.8 mm
// and appears as 1,828 for WEATHER SEAL 6050 but as 1,829 for INTEGRITY ISFDG7216, so one common
// rounding rule would break a row.
void TestWindowCascade::selectionShowsRoughOpening_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("typeList");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("sizeList");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("mm");

    QTest::newRow("WS AWNING 2016")
        << "WEATHER SEAL"
        << "AWNING"
        << "2016"
        << "ImageListAWS" << 1 << "ImageListAw" << 0 << "2'-0\" x 1'-6\""
        << "609 x 457";
    QTest::newRow("WS HALF ROUND HR5026(F)")
        << "WEATHER SEAL"
        << "HALF ROUND"
        << "HR5026(F)"
        << "ImageListAWS" << 13 << "ImageListHL" << 3 << "5'-0\" x 2'-6\""
        << "1,524 x 762";
    QTest::newRow("WS PATIO DOOR 2868")
        << "WEATHER SEAL"
        << "PATIO DOOR"
        << "2868"
        << "ImageListAWS" << 9 << "ImageListPa" << 0 << "2'-8\" x 6'-8\""
        << "758 x 2,032";
    QTest::newRow("WS SINGLE SLIDER 6050")
        << "WEATHER SEAL"
        << "SINGLE SLIDER"
        << "6050"
        << "ImageListAWS" << 11 << "ImageListSL" << 14 << "6'-0\" x 5'-0\""
        << "1,828 x 1,524";
    QTest::newRow("INT AWNING IAWN2519")
        << "INTEGRITY"
        << "AWNING"
        << "IAWN2519"
        << "ImageListINTE" << 0 << "ImageListIAWN" << 0 << "2'-1\" x 1'-7 5/8\""
        << "635 x 498";
    QTest::newRow("INT INSWING DOOR IIFD2668 O")
        << "INTEGRITY"
        << "INSWING DOOR"
        << "IIFD2668 O"
        << "ImageListINTE" << 5 << "ImageListIFR" << 0 << "2'-7 5/16\" x 6'-10 1/2\""
        << "795 x 2,096";
    QTest::newRow("INT ROUND TOP IRT29-1W CA")
        << "INTEGRITY"
        << "ROUND TOP"
        << "IRT29-1W CA"
        << "ImageListINTE" << 8 << "ImageListIRT" << 1 << "2'-5\" x 1'-2 1/2\""
        << "737 x 368";
    QTest::newRow("INT TRANSOM ISFDG7216")
        << "INTEGRITY"
        << "TRANSOM"
        << "ISFDG7216"
        << "ImageListINTE" << 10 << "ImageList1" << 1 << "6'-0\" x 1'-4 1/4\""
        << "1,829 x 413";
}

void TestWindowCascade::selectionShowsRoughOpening()
{
    QFETCH(QString, company);
    QFETCH(QString, type);
    QFETCH(QString, size);
    QFETCH(QString, typeList);
    QFETCH(int, typeIndex);
    QFETCH(QString, sizeList);
    QFETCH(int, sizeIndex);
    QFETCH(QString, feet);
    QFETCH(QString, mm);

    WindowDriver driver;
    driver.clickTitlePicture();
    // The order matters: a company choice refills the types and a type choice refills the sizes,
    // so choosing the size earlier would see it replaced.
    driver.chooseEntry("cboCompany", company);
    driver.chooseEntry("cboType", type);
    driver.chooseEntry("cboSize", size);

    QCOMPARE(current(driver, "cboCompany"), company);
    QCOMPARE(current(driver, "cboType"), type);
    QCOMPARE(current(driver, "cboSize"), size);
    QVERIFY(showsListPicture(picture(driver, "Image2"), typeList.toStdString(), typeIndex));
    QVERIFY(samePicture(picture(driver, "Image3"), listPicture(sizeList.toStdString(), sizeIndex)));

    // Feet is the unit at launch, so Enter gives feet first. The mm click writes its text at once,
    // the second Enter must keep that unit, and the Feet click leads back to the first text.
    driver.click("Button1");
    QCOMPARE(driver.text("lbResult"), feet);
    driver.click("rbmm");
    QCOMPARE(driver.text("lbResult"), mm);
    driver.click("Button1");
    QCOMPARE(driver.text("lbResult"), mm);
    driver.click("rbFeet");
    QCOMPARE(driver.text("lbResult"), feet);
}

void TestWindowCascade::ownNotesOnlyForPatioDoor()
{
    WindowDriver driver;
    driver.clickTitlePicture();
    // PATIO DOOR brings a fourth note of its own. Going on to FIXED checks that the note is
    // cleared and not left standing from the previous type.
    driver.chooseEntry("cboType", QStringLiteral("PATIO DOOR"));
    QCOMPARE(driver.text("desc4"), QStringLiteral("4. 안전유리(Tempered glass) 사용"));
    driver.chooseEntry("cboType", QStringLiteral("FIXED"));
    QCOMPARE(driver.text("desc4"), QString());
}

void TestWindowCascade::sizeChangeKeepsResult()
{
    WindowDriver driver;
    driver.clickTitlePicture();
    driver.click("Button1");
    const QString result = driver.text("lbResult");
    QVERIFY(!result.isEmpty());
    // The result belongs to 2016, the size selected when Enter was clicked. Moving to 2420 changes
    // the drawing to entry 3 but leaves the old text until the next lookup.
    driver.chooseEntry("cboSize", QStringLiteral("2420"));
    QCOMPARE(driver.text("lbResult"), result);
    QVERIFY(samePicture(picture(driver, "Image3"), listPicture("ImageListAw", 3)));
}

void TestWindowCascade::typeChangeResetsSizeAndResult()
{
    WindowDriver driver;
    driver.clickTitlePicture();
    // The last of the four sizes is chosen so that the fall back to 2016 and drawing 0 is visible;
    // with the default size the reset would change nothing.
    driver.chooseEntry("cboSize", QStringLiteral("2420"));
    driver.click("Button1");
    // Choosing the selected type again runs its step again.
    driver.chooseEntry("cboType", QStringLiteral("AWNING"));
    QCOMPARE(current(driver, "cboSize"), QStringLiteral("2016"));
    QCOMPARE(driver.text("lbResult"), QString());
    QVERIFY(samePicture(picture(driver, "Image3"), listPicture("ImageListAw", 0)));
}

QTEST_MAIN(TestWindowCascade)
#include "tst_windowcascade.moc"
