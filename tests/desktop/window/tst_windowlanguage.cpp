// The window in the user's language: Korean captions for a user who prefers
// Korean, each fitting its box in the face it is drawn with; for every other
// user exactly the English captions the window has without any translation,
// and the catalogue's own texts unchanged in both.
#include "WindowDriver.h"

#include "window/WindowLanguage.h"
#include "window/widgets/PictureBox.h"
#include "window/widgets/WidgetAccessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <map>

namespace {

using Language = WindowLanguage::Language;

// Every text the window shows or gives a screen reader, keyed by control:
// "<class> <name>.<what>".
using Texts = std::map<QString, QString>;

QString key(const QObject *object, const char *what)
{
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
           object->objectName() + QLatin1Char('.') + QLatin1String(what);
}

Texts shownTexts(const WindowDriver &driver)
{
    THeaderForm &window = driver.window();
    Texts texts{{key(&window, "title"), window.windowTitle()}};
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue;
        texts[key(widget, "accessibleName")] = widget->accessibleName();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts[key(widget, "text")] = label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts[key(widget, "text")] = button->text();
        if (auto *list = qobject_cast<QComboBox *>(widget))
            texts[key(widget, "entries")] =
                driver.entries(list->objectName().toLatin1()).join(QLatin1Char('\n'));
    }
    for (QAction *action : window.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            texts[key(action, "text")] = action->text();
    }
    return texts;
}

// What a user sees after looking up the first rough opening.
Texts textsOfCatalogueScreen(const WindowDriver &driver)
{
    driver.clickTitlePicture();
    driver.click("Button1");
    return shownTexts(driver);
}

// The keys and values of `texts` that differ from `english`.
Texts differences(const Texts &texts, const Texts &english)
{
    Texts changed;
    for (const auto &[name, text] : texts) {
        const auto found = english.find(name);
        if (found == english.end() || found->second != text)
            changed[name] = text;
    }
    return changed;
}

QString describe(const Texts &texts)
{
    QStringList lines;
    for (const auto &[name, text] : texts)
        lines << name + QStringLiteral(" = \"") + text + QLatin1Char('"');
    return lines.join(QLatin1Char('\n'));
}

// Every caption the Korean translation changes, and what it shows instead.
// The mnemonic letters are the English captions', in brackets.
const Texts &koreanCaptions()
{
    static const Texts captions = {
        {"QLabel lbCompany.text", "브랜드"},
        {"QLabel lbType.text", "종류"},
        {"QLabel lbSize.text", "규격"},
        {"QLabel Label1.text", "개구부 치수"},
        {"Panel Panel1.accessibleName", "개구부 치수"},
        {"QPushButton Button1.text", "조회"},
        {"TFlatRadioButton rbFeet.text", "피트"},
        {"TFlatRadioButton rbInch.text", "인치"},
        {"PictureBox Image1.accessibleName", "배경"},
        {"PictureBox Image2.accessibleName", "창호 사진"},
        {"Panel Panel2.accessibleName", "특징·연락처"},
        {"PictureBox Image3.accessibleName", "치수 도면"},
        {"PictureBox Image4.accessibleName", "Tevrin 정보"},
        {"QAction File1.text", "파일(&F)"},
        {"QAction Print1.text", "인쇄"},
        {"QAction Exit1.text", "끝내기"},
        {"QAction Option1.text", "옵션(&O)"},
        {"QAction s1.text", "배경(&B)"},
        {"QAction Wood1.text", "없음(&N)"},
        {"QAction DouglasFir1.text", "더글라스퍼(&D)"},
        {"QAction HemFir1.text", "헴퍼(&H)"},
        {"QAction SprucePineFir1.text", "SPF(&S)"},
        {"QAction RedCedar1.text", "레드시더(&R)"},
        {"QAction WhiteOak1.text", "화이트오크(&W)"},
        {"QAction EngelmannSpruce1.text", "엥겔만 스프루스(&E)"},
        {"QAction Link1.text", "링크(&L)"},
        {"QAction Help1.text", "도움말(&H)"},
        {"QAction About1.text", "프로그램 정보(&A)"},
    };
    return captions;
}

// The faces a text is drawn with in a font, and whether every character
// found a glyph in them (none drawn as a box).
struct Drawn
{
    QStringList faces;
    bool allGlyphs = true;
    bool hangul = false; // the text holds Hangul (a trade name such as SPF holds none)

    // Drawn with the window's pinned faces alone, its Hangul with NanumGothic.
    bool pinnedWithHangul() const
    {
        const QStringList pinned{QStringLiteral("Liberation Sans"), QStringLiteral("NanumGothic")};
        return allGlyphs && (!hangul || faces.contains(pinned[1])) &&
               std::all_of(faces.begin(), faces.end(),
                           [&](const QString &face) { return pinned.contains(face); });
    }
};

Drawn drawn(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Drawn result;
    result.hangul = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.script() == QChar::Script_Hangul;
    });
    for (const QGlyphRun &run : layout.glyphRuns()) {
        result.faces << run.rawFont().familyName();
        if (run.glyphIndexes().contains(0))
            result.allGlyphs = false;
    }
    result.faces.removeDuplicates();
    return result;
}

// The part of a control that shows: a child is clipped by its parents.
QRect visibleRect(const QWidget *control)
{
    QRect visible = control->rect();
    QPoint origin; // the control's origin in the ancestor's coordinates
    for (const QWidget *w = control; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        origin += w->pos();
        visible &= w->parentWidget()->rect().translated(-origin);
    }
    return visible;
}

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installWidgetAccessibility(); }

    void preferredLanguage_data();
    void preferredLanguage();
    void otherLocalesShowTheEnglishCaptions_data();
    void otherLocalesShowTheEnglishCaptions();
    void koreanTranslatesTheCaptionsAndNothingElse();
    void koreanCaptionsFitTheirBoxes_data();
    void koreanCaptionsFitTheirBoxes();
    void koreanMenuBarKeepsOneRow();
    void mnemonicsOpenTheSameItems_data();
    void mnemonicsOpenTheSameItems();
    void toolkitTextsFollow();
};

void TestWindowLanguage::preferredLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("language");

    QTest::newRow("ko_KR") << "ko_KR" << Language::Korean;
    QTest::newRow("ko") << "ko" << Language::Korean;
    QTest::newRow("en_US") << "en_US" << Language::English;
    QTest::newRow("en_GB") << "en_GB" << Language::English;
    QTest::newRow("de_DE") << "de_DE" << Language::English;
    QTest::newRow("fr_FR") << "fr_FR" << Language::English;
    QTest::newRow("ja_JP") << "ja_JP" << Language::English;
    QTest::newRow("C") << "C" << Language::English;
}

void TestWindowLanguage::preferredLanguage()
{
    QFETCH(QString, locale);
    QFETCH(Language, language);
    QCOMPARE(WindowLanguage::preferred(QLocale(locale)), language);
    const WindowLanguage installed{QLocale(locale)};
    QCOMPARE(installed.language(), language);
}

void TestWindowLanguage::otherLocalesShowTheEnglishCaptions_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"en_US", "en_GB", "de_DE", "fr_FR", "C"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Against the window built with no translation at all, as it was before
// there were any: every text of every named control and menu item.
void TestWindowLanguage::otherLocalesShowTheEnglishCaptions()
{
    QFETCH(QString, locale);
    Texts untranslated;
    {
        WindowDriver driver;
        untranslated = textsOfCatalogueScreen(driver);
    }
    QCOMPARE(untranslated[QStringLiteral("QLabel lbCompany.text")], QStringLiteral("COMPANY"));
    QCOMPARE(untranslated[QStringLiteral("QAction File1.text")], QStringLiteral("&File"));

    const WindowLanguage language{QLocale(locale)};
    WindowDriver driver;
    const Texts texts = textsOfCatalogueScreen(driver);
    QVERIFY2(texts == untranslated, qPrintable(describe(differences(texts, untranslated))));
}

// Only the captions of the table change; the lists' entries, the notes, the
// result, the host names and the window's caption read as in English.
void TestWindowLanguage::koreanTranslatesTheCaptionsAndNothingElse()
{
    Texts english;
    {
        WindowDriver driver;
        english = textsOfCatalogueScreen(driver);
    }
    const WindowLanguage language{QLocale(QStringLiteral("ko_KR"))};
    WindowDriver driver;
    // Beginning the catalogue screen sets two of the captions again.
    const Texts korean = textsOfCatalogueScreen(driver);
    const Texts changed = differences(korean, english);
    QVERIFY2(changed == koreanCaptions(), qPrintable(describe(changed)));
    QCOMPARE(driver.text("lbResult"), QStringLiteral("2'-0\" x 1'-6\""));
}

void TestWindowLanguage::koreanCaptionsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"lbCompany", "lbType", "lbSize", "Label1", "Button1", "rbFeet", "rbInch"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each caption's text, drawn with Liberation Sans and, for its Hangul,
// NanumGothic (every character found in them), lies inside the part of its
// control that shows; the captions above the lists stay inside the window
// and right of where the lists start.
void TestWindowLanguage::koreanCaptionsFitTheirBoxes()
{
    QFETCH(QString, name);
    const WindowLanguage language{QLocale(QStringLiteral("ko_KR"))};
    WindowDriver driver;
    QWidget *control = driver.widget(name.toLatin1().constData());
    QVERIFY(control);
    QString text;
    QRect box; // where the text may go, in the control
    if (auto *label = qobject_cast<QLabel *>(control)) {
        text = label->text();
        box = label->contentsRect();
        const QRect inWindow = driver.windowRect(label);
        const int listsLeft = driver.windowRect(driver.widget("cboCompany")).left();
        QVERIFY2(inWindow.left() >= listsLeft && inWindow.right() < THeaderForm::ClientWidth,
                 qPrintable(QStringLiteral("%1 spans x %2 to %3")
                                .arg(name)
                                .arg(inWindow.left())
                                .arg(inWindow.right())));
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    } else {
        // A flat radio button's caption starts 16 pixels in, 1 down.
        text = qobject_cast<QAbstractButton *>(control)->text();
        box = visibleRect(control).adjusted(16, 1, 0, 0);
    }
    QVERIFY(!text.isEmpty());

    const Drawn faces = drawn(control->font(), text);
    QVERIFY2(faces.pinnedWithHangul(),
             qPrintable(text + QStringLiteral(": ") + faces.faces.join(QLatin1Char(','))));

    // The width as the notes' test measures it; the height of the line the
    // text makes, which the Hangul face makes taller than the Latin one's.
    QTextLayout layout(text, control->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QSize needed(control->fontMetrics().horizontalAdvance(text), qCeil(line.height()));
    QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
             qPrintable(QStringLiteral("\"%1\" needs %2 x %3, its box is %4 x %5")
                            .arg(text)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(box.width())
                            .arg(box.height())));
}

// The four menus stay side by side in the bar, none pushed into an overflow.
void TestWindowLanguage::koreanMenuBarKeepsOneRow()
{
    int englishHeight = 0;
    {
        WindowDriver driver;
        englishHeight = driver.window().menuBar()->height();
    }
    const WindowLanguage language{QLocale(QStringLiteral("ko_KR"))};
    WindowDriver driver;
    QMenuBar *bar = driver.window().menuBar();
    QCOMPARE(bar->height(), englishHeight);
    QCOMPARE(driver.clientArea()->size(), QSize(377, 337));
    const QList<QAction *> menus = bar->actions();
    QCOMPARE(menus.size(), 4);
    for (QAction *menu : menus) {
        const QRect at = bar->actionGeometry(menu);
        QVERIFY2(bar->rect().contains(at) && at.top() == bar->actionGeometry(menus[0]).top(),
                 qPrintable(menu->text()));
        QVERIFY2(drawn(bar->font(), menu->text()).pinnedWithHangul(), qPrintable(menu->text()));
    }
    // The items of the window's menus, but for the Link menu's host names.
    for (const char *name : {"File1", "Option1", "s1", "Help1"}) {
        auto *menu = driver.window().findChild<QMenu *>(QLatin1String(name));
        QVERIFY(menu);
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            QVERIFY2(drawn(menu->font(), item->text()).pinnedWithHangul(),
                     qPrintable(item->text()));
        }
    }
}

void TestWindowLanguage::mnemonicsOpenTheSameItems_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Korean") << "ko_KR";
    QTest::newRow("English") << "en_US";
}

// Alt+H, then A, opens the about panel; Alt+O, B, D lays Douglas Fir under
// the window: the same keys in both languages.
void TestWindowLanguage::mnemonicsOpenTheSameItems()
{
    QFETCH(QString, locale);
    const WindowLanguage language{QLocale(locale)};
    WindowDriver driver;
    QWindow *window = driver.window().windowHandle();
    QMenuBar *bar = driver.window().menuBar();

    QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
    QMenu *option = driver.window().findChild<QMenu *>(QStringLiteral("Option1"));
    QTRY_VERIFY(option->isVisible());
    QTest::keyClick(option, Qt::Key_B);
    QMenu *background = driver.window().findChild<QMenu *>(QStringLiteral("s1"));
    QTRY_VERIFY(background->isVisible());
    QTest::keyClick(background, Qt::Key_D);
    QTRY_VERIFY(!bar->activeAction());
    QVERIFY(!driver.control<PictureBox>("Image1")->picture().isNull());

    QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
    QMenu *help = driver.window().findChild<QMenu *>(QStringLiteral("Help1"));
    QTRY_VERIFY(help->isVisible());
    QTest::keyClick(help, Qt::Key_A);
    QTRY_VERIFY(driver.widget("panelHelp")->isVisible());
}

// Qt's own texts follow the window's language: the description a screen
// reader gives of a list's action is Qt's Korean one while the translations
// are installed, and English again once they are gone.
void TestWindowLanguage::toolkitTextsFollow()
{
    auto description = [] {
        WindowDriver driver(false);
        QAccessibleInterface *list =
            QAccessible::queryAccessibleInterface(driver.widget("cboCompany"));
        QAccessibleActionInterface *actions = list ? list->actionInterface() : nullptr;
        return actions ? actions->localizedActionDescription(
                             QAccessibleActionInterface::showMenuAction())
                       : QString();
    };
    const QString english = description();
    QCOMPARE(english, QStringLiteral("Open the combo box selection popup"));
    {
        const WindowLanguage language{QLocale(QStringLiteral("ko_KR"))};
        const QString korean = description();
        QVERIFY(korean != english);
        QVERIFY2(std::any_of(korean.begin(), korean.end(),
                             [](QChar c) { return c.script() == QChar::Script_Hangul; }),
                 qPrintable(korean));
    }
    QCOMPARE(description(), english);
}

QTEST_MAIN(TestWindowLanguage)
#include "tst_windowlanguage.moc"
