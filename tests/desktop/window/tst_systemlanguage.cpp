// The language the window takes from the environment at start, the way a
// desktop session hands it over (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Each
// run of this program gets one environment from CMake and the language it
// should lead to in QUORVEL_EXPECTED_LANGUAGE ("Korean" or "English").
#include "WindowDriver.h"

#include "window/WindowLanguage.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

class TestSystemLanguage : public QObject
{
    Q_OBJECT

private slots:
    void captionsFollowTheEnvironment();
};

void TestSystemLanguage::captionsFollowTheEnvironment()
{
    const QString expected = qEnvironmentVariable("QUORVEL_EXPECTED_LANGUAGE");
    QVERIFY2(expected == QLatin1String("Korean") || expected == QLatin1String("English"),
             "QUORVEL_EXPECTED_LANGUAGE is neither Korean nor English");
    const bool korean = expected == QLatin1String("Korean");

    const WindowLanguage language;
    QCOMPARE(language.language(),
             korean ? WindowLanguage::Language::Korean : WindowLanguage::Language::English);

    WindowDriver driver(false);
    QCOMPARE(driver.text("lbCompany"),
             korean ? QStringLiteral("브랜드") : QStringLiteral("COMPANY"));
    QCOMPARE(driver.control<QPushButton>("Button1")->text(),
             korean ? QStringLiteral("조회") : QStringLiteral("Enter"));
    QStringList menus;
    for (QAction *menu : driver.window().menuBar()->actions())
        menus << menu->text();
    const QStringList koreanMenus{"파일(&F)", "옵션(&O)", "링크(&L)", "도움말(&H)"};
    const QStringList englishMenus{"&File", "&Option", "&Link", "&Help"};
    QCOMPARE(menus, korean ? koreanMenus : englishMenus);
}

QTEST_MAIN(TestSystemLanguage)
#include "tst_systemlanguage.moc"
