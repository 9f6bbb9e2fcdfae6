/*
 * Plays synthetic input on a main window and compares the window afterwards with its view, the
 * screen rules and the rough-opening table. start must succeed before play: it builds the window,
 * records its size and connects the signals that count lookups. play notes the state before the
 * event, passes the event to the method for its kind, settles the event queue and runs the checks.
 * The checks read what play noted, so the notes about lookups and keys hold just for that event
 * and are cleared before play returns.
 */
#include "MonkeyDriver.h"

#include "RecordingLauncher.h"

#include "catalogue/catalogue.h"
#include "catalogue/vendor.h"
#include "window/HeaderUnit.h"
#include "window/widgets/PickList.h"
#include "window/widgets/PictureBox.h"
#include "window/widgets/TFlatRadioButton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

QStringList entries(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Brings the view's UTF-8 items into the same form as a list's entries, so that both can be
// compared and printed alike.
QStringList entries(const std::vector<std::string_view> &items)
{
    QStringList out;
    for (std::string_view item : items)
        out << QString::fromUtf8(item);
    return out;
}

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Accepts the text of any row in either unit. This is the weak rule for a result at any time;
// checkResult asks for the exact row after a lookup.
bool isTableText(const QString &shown)
{
    for (const catalogue::RoughOpeningRow &row : catalogue::RoughOpeningRows()) {
        if (shown == QString::fromUtf8(row.opening.feetInches) ||
            shown == QString::fromUtf8(row.opening.millimetres))
            return true;
    }
    return false;
}

// The menu that holds an action, and the chain of menus down to it.
QList<QMenu *> menuPath(QAction *action)
{
    // Climbs the parents and puts each menu found in front, so the outermost comes first. An
    // action whose ancestors include no menu gives an empty path, on which playMenu does nothing.
    QList<QMenu *> path;
    for (QObject *o = action->parent(); o; o = o->parent()) {
        if (auto *menu = qobject_cast<QMenu *>(o))
            path.prepend(menu);
    }
    return path;
}

} // namespace

MonkeyDriver::MonkeyDriver(QObject *parent) : QObject(parent) {}

// The members are destroyed after this body, so open popups are closed while the window still
// exists.
MonkeyDriver::~MonkeyDriver()
{
    closePopups();
}

// The window must be both exposed and active before events are sent, or key presses could miss it;
// each wait gives up after its timeout and start then returns false.
bool MonkeyDriver::start()
{
    m_form = std::make_unique<THeaderForm>();
    m_client = m_form->centralWidget();
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        return false;
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return false;
    // Taken once the window is on screen, as the size checkScreen holds it to from then on.
    m_windowSize = m_form->size();

    // Records that the action was triggered, not that the window closed, so checkScreen can tell
    // an Exit that did nothing from a window that vanished by itself.
    connect(m_form->findChild<QAction *>(QStringLiteral("Exit1")), &QAction::triggered, this,
            [this] { m_exited = true; });

    // Every run of Button1Click, whichever control raised it.
    auto countRun = [this] { ++m_lookupRuns; };
    connect(qobject_cast<QPushButton *>(control(QStringLiteral("Button1"))), &QPushButton::clicked,
            this, countRun);
    // Inch is left out: checkScreen demands that it stays disabled, so it has no click to count.
    for (const char *unit : {"rbFeet", "rbmm"}) {
        connect(qobject_cast<TFlatRadioButton *>(control(QLatin1String(unit))),
                &TFlatRadioButton::clicked, this, countRun);
    }
    return true;
}

// Gives an invalid size before start, or after the client widget is destroyed, when the QPointer
// turns null.
QSize MonkeyDriver::clientSize() const
{
    return m_client ? m_client->size() : QSize();
}

// Searches all descendants by object name and gives null when there is none; playControl and
// playChoose then skip the event.
QWidget *MonkeyDriver::control(const QString &name) const
{
    return m_form->findChild<QWidget *>(name);
}

// mapTo needs the form to be an ancestor of the widget, so this does not work for widgets inside a
// popup window.
QPoint MonkeyDriver::toWindow(QWidget *widget, QPoint pos) const
{
    return widget->mapTo(m_form.get(), pos);
}

// processEvents does not deliver deferred deletions when called like this, so they are sent
// separately; otherwise objects released with deleteLater would linger into the next event.
void MonkeyDriver::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes nested popups from the innermost outwards, settling after each so that the next becomes
// the active one. The bound of four keeps a popup that ignores Escape from holding the test in an
// endless loop.
void MonkeyDriver::closePopups()
{
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
        settle();
    }
}

// Sends the click to the window, not to a widget, so Qt itself picks the receiver, including
// whatever covers the spot.
void MonkeyDriver::click(QPoint windowPos, Qt::MouseButton button)
{
    QTest::mouseClick(m_form->windowHandle(), button, {}, windowPos);
}

QString MonkeyDriver::play(const MonkeyEvent &event)
{
    // The flag, the unit and the run count must be taken before the event is played, since the
    // event may change all of them.
    m_flagBefore = int(startScreenActive());
    m_lookupRuns = 0;
    m_feetBefore = qobject_cast<TFlatRadioButton *>(control(QStringLiteral("rbFeet")))->isChecked();
    m_keyEvent = event.kind == MonkeyEvent::Kind::Key;
    switch (event.kind) {
    case MonkeyEvent::Kind::Click:
    case MonkeyEvent::Kind::DoubleClick:
    case MonkeyEvent::Kind::Drag:
    case MonkeyEvent::Kind::Move:
        playMouse(event);
        break;
    case MonkeyEvent::Kind::Wheel:
        playWheel(event);
        break;
    case MonkeyEvent::Kind::Key:
        // Backtab is what Shift+Tab produces, so it is sent with the Shift modifier held.
        QTest::keyClick(m_form->windowHandle(), Qt::Key(event.value),
                        event.value == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    case MonkeyEvent::Kind::Control:
        playControl(event);
        break;
    case MonkeyEvent::Kind::Choose:
        playChoose(event);
        break;
    case MonkeyEvent::Kind::Menu:
        playMenu(event);
        break;
    }
    settle();
    // Each run of Button1Click empties the result; on a start screen the first
    // run begins the catalogue screen instead of looking up, any later run of
    // the same action looks up.
    m_lookupExpected = m_lookupRuns > 0 && (m_flagBefore == 0 || m_lookupRuns > 1);
    // With the flag at 1, a single run just begins the catalogue screen and must leave the result
    // empty; two runs mean the second did look up, so the table's text is expected instead. With
    // the flag at 0, one run is already a lookup.
    const bool startOnly = m_lookupRuns == 1 && m_flagBefore == 1;
    QString failure = check();
    if (failure.isEmpty() && startOnly) {
        const QString shown = qobject_cast<QLabel *>(control(QStringLiteral("lbResult")))->text();
        if (!shown.isEmpty())
            failure = QStringLiteral("result after beginning the catalogue screen: %1, not empty")
                          .arg(quoted(shown));
    }
    // Cleared so that a later call of check on its own does not apply the rules for a lookup or a
    // key press to an event long past.
    m_lookupExpected = false;
    m_keyEvent = false;
    // Once true it stays true, even if a start screen comes back. It is updated after the checks,
    // which is why checkScreen also accepts a flag of 0 as begun.
    m_begun = m_begun || startScreenActive() == StartScreenFlag::CatalogueBegun;
    return failure;
}

// Event positions are relative to the client area and are mapped to the window, which also holds
// the menu bar.
void MonkeyDriver::playMouse(const MonkeyEvent &event)
{
    QWindow *window = m_form->windowHandle();
    const QPoint at = toWindow(m_client, QPoint(event.x, event.y));
    const auto button = Qt::MouseButton(event.value);
    switch (event.kind) {
    case MonkeyEvent::Kind::Click:
        QTest::mouseClick(window, button, {}, at);
        break;
    case MonkeyEvent::Kind::DoubleClick:
        QTest::mouseDClick(window, button, {}, at);
        break;
    case MonkeyEvent::Kind::Drag: {
        const QPoint to = toWindow(m_client, QPoint(event.x2, event.y2));
        QTest::mousePress(window, button, {}, at);
        // The press is handled fully before the move, and the move before the release, so that
        // grabs and popups opened by one step are in place for the next.
        settle();
        QTest::mouseMove(window, to);
        settle();
        QTest::mouseRelease(window, button, {}, to);
        break;
    }
    // Among the kinds play passes here, this is Move, which uses no button.
    default:
        QTest::mouseMove(window, at);
        break;
    }
}

void MonkeyDriver::playWheel(const MonkeyEvent &event)
{
    // A wheel turn goes to the widget under the pointer, as the platform sends it.
    const QPoint at = toWindow(m_client, QPoint(event.x, event.y));
    // An open popup takes the wheel even when the pointer is outside it; otherwise the child under
    // the pointer gets it, and with no child there the event is dropped.
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = m_form->childAt(at);
    if (!target)
        return;
    const QPoint local = target->mapFrom(m_form.get(), at);
    const QPoint global = m_form->mapToGlobal(at);
    // Qt counts 120 units to one notch of a wheel, so a value of -2 turns by -240. Pixel scrolling
    // is left empty, as with a plain mouse wheel.
    QWheelEvent wheel(QPointF(local), QPointF(global), QPoint(), QPoint(0, 120 * event.value),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

void MonkeyDriver::playControl(const MonkeyEvent &event)
{
    QWidget *widget = control(event.name);
    if (!widget)
        return;
    // Aimed at the middle of the control; whatever lies on top there gets it,
    // as it would for a person (the about panel covers everything).
    QPoint at = widget->mapTo(m_client, widget->rect().center());
    // A control whose middle lies outside the client area is clicked at the nearest edge: in a
    // width of 377, an x of 400 becomes 376.
    at.setX(qBound(0, at.x(), m_client->width() - 1));
    at.setY(qBound(0, at.y(), m_client->height() - 1));
    click(toWindow(m_client, at), Qt::MouseButton(event.value));
}

void MonkeyDriver::playChoose(const MonkeyEvent &event)
{
    auto *list = qobject_cast<PickList *>(control(event.name));
    if (!list)
        return;
    // With another popup still open, the click below would go to that popup instead of opening
    // this list.
    closePopups();
    click(toWindow(list, list->rect().center()), Qt::LeftButton);
    settle();
    QWidget *popup = QApplication::activePopupWidget();
    // Goes on only if the popup is this list's own. A list that is covered or disabled opens none,
    // and the event then ends as a plain click.
    if (!popup || popup != list->view()->window())
        return;
    // Guards the remainder below against a division by zero. Otherwise any value is brought into
    // the list: 7 on a list of 3 entries picks entry 1.
    if (list->count() == 0) {
        closePopups();
        return;
    }
    // The person scrolls to the entry, moves onto it and clicks it.
    const QModelIndex entry = list->model()->index(event.value % list->count(), 0);
    QAbstractItemView *view = list->view();
    // Must come before visualRect, which gives the entry's place in the viewport as scrolled at
    // that moment.
    view->scrollTo(entry);
    const QPoint at = view->viewport()->mapTo(popup, view->visualRect(entry).center());
    // The move is settled before the click so that the view has taken note of the hovered entry,
    // as with a real pointer.
    QTest::mouseMove(popup->windowHandle(), at);
    settle();
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
}

void MonkeyDriver::playMenu(const MonkeyEvent &event)
{
    auto *action = m_form->findChild<QAction *>(event.name);
    if (!action)
        return;
    const QList<QMenu *> path = menuPath(action);
    if (path.isEmpty())
        return;
    closePopups();
    QMenuBar *bar = m_form->menuBar();
    // Opens the outermost menu. The geometry is relative to the menu bar, hence the mapping from
    // the bar to the window.
    click(toWindow(bar, bar->actionGeometry(path.first()->menuAction()).center()), Qt::LeftButton);
    settle();
    // Down the submenus to the item, each by a click on its own line.
    for (int i = 0; i < path.size(); ++i) {
        QMenu *menu = path[i];
        // A menu that did not open, for example because the bar was covered, ends the event
        // without a click.
        if (!menu->isVisible())
            return;
        // In every menu but the last, the target is the line that opens the next submenu; in the
        // last it is the action itself. For a path of two menus, the first round clicks the second
        // menu's line and the second round the item.
        QAction *next = i + 1 < path.size() ? path[i + 1]->menuAction() : action;
        const QPoint at = menu->actionGeometry(next).center();
        QTest::mouseMove(menu->windowHandle(), at);
        settle();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, at);
        settle();
    }
}

// All four checks run before the loop starts, as they fill its list; their order decides which
// failure is reported when several rules are broken.
QString MonkeyDriver::check() const
{
    for (const QString &failure : {checkMirror(), checkScreen(), checkResult(), checkPages()}) {
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

// Compares the widgets with the view the form keeps. It does not judge whether the view itself is
// right; that is left to the other checks.
QString MonkeyDriver::checkMirror() const
{
    const catalogue::CatalogueView &view = m_form->view();
    auto *company = qobject_cast<PickList *>(control(QStringLiteral("cboCompany")));
    auto *type = qobject_cast<PickList *>(control(QStringLiteral("cboType")));
    auto *size = qobject_cast<PickList *>(control(QStringLiteral("cboSize")));

    // Just the shown text is compared for this list; checkScreen compares its entries with the
    // catalogue's brands.
    if (company->currentText() != QString::fromStdString(view.brandText))
        return QStringLiteral("mirror: COMPANY shows %1, the view holds %2")
            .arg(quoted(company->currentText()), quoted(QString::fromStdString(view.brandText)));
    // Entries are compared in order and together with the selected index, so a right list with a
    // wrong selection fails too.
    if (entries(type) != entries(view.typeItems) || type->currentIndex() != view.typeIndex)
        return QStringLiteral("mirror: TYPE shows [%1] at %2, the view holds [%3] at %4")
            .arg(entries(type).join(QLatin1Char('|')))
            .arg(type->currentIndex())
            .arg(entries(view.typeItems).join(QLatin1Char('|')))
            .arg(view.typeIndex);
    if (entries(size) != entries(view.sizeItems) || size->currentIndex() != view.sizeIndex)
        return QStringLiteral("mirror: SIZE shows [%1] at %2, the view holds [%3] at %4")
            .arg(entries(size).join(QLatin1Char('|')))
            .arg(size->currentIndex())
            .arg(entries(view.sizeItems).join(QLatin1Char('|')))
            .arg(view.sizeIndex);
    const QString shown = qobject_cast<QLabel *>(control(QStringLiteral("lbResult")))->text();
    if (shown != QString::fromUtf8(view.resultText))
        return QStringLiteral("mirror: the result shows %1, the view holds %2")
            .arg(quoted(shown), quoted(QString::fromUtf8(view.resultText)));
    // The labels count from one and the notes from zero, so desc1 shows notes[0] and desc4 shows
    // notes[3].
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("desc%1").arg(i + 1);
        const QString note = qobject_cast<QLabel *>(control(name))->text();
        if (note != QString::fromUtf8(view.notes[std::size_t(i)]))
            return QStringLiteral("mirror: %1 shows %2, the view holds %3")
                .arg(name, quoted(note), quoted(QString::fromUtf8(view.notes[std::size_t(i)])));
    }
    // The type picture: a photograph, the placeholder, or nothing.
    const QImage picture = qobject_cast<PictureBox *>(control(QStringLiteral("Image2")))->picture();
    const bool photograph = std::holds_alternative<catalogue::PictureRef>(view.typePicture);
    const bool placeholder = std::holds_alternative<catalogue::NoImage>(view.typePicture);
    // The kind of picture is told by its size: 220 x 239 for a photograph, 258 x 374 for the
    // placeholder. If the view holds neither, the box must hold a null image.
    if ((photograph && picture.size() != QSize(220, 239)) ||
        (placeholder && picture.size() != QSize(258, 374)) ||
        (!photograph && !placeholder && !picture.isNull()))
        return QStringLiteral("mirror: Image2 holds a %1 x %2 picture for the view's type picture")
            .arg(picture.width())
            .arg(picture.height());

    // A set keeps equal texts once, so a list of A, B, A has 3 entries but a set of 2 and is
    // reported.
    for (const PickList *list : {company, type, size}) {
        const QStringList items = entries(list);
        if (QSet<QString>(items.begin(), items.end()).size() != items.size())
            return QStringLiteral("duplicate: %1 holds [%2]")
                .arg(list->objectName(), items.join(QLatin1Char('|')));
    }
    return QString();
}

// Checks the state of the screen against the flag. The size and visibility rules come first,
// because the rest makes sense just for an open window.
QString MonkeyDriver::checkScreen() const
{
    const int flag = int(startScreenActive());
    if (flag != 0 && flag != 1)
        return QStringLiteral("flag: StartScreenActive is %1").arg(flag);
    if (m_client->size() != QSize(THeaderForm::ClientWidth, THeaderForm::ClientHeight))
        return QStringLiteral("size: the client area is %1 x %2")
            .arg(m_client->width())
            .arg(m_client->height());
    if (m_form->size() != m_windowSize)
        return QStringLiteral("size: the window went from %1 x %2 to %3 x %4")
            .arg(m_windowSize.width())
            .arg(m_windowSize.height())
            .arg(m_form->width())
            .arg(m_form->height());
    // Visible and exited must be opposites, so equality is a failure both ways: still open after
    // Exit, or gone without it.
    if (m_form->isVisible() == m_exited)
        return m_exited ? QStringLiteral("screen: File > Exit left the window open")
                        : QStringLiteral("screen: the window has closed");
    // A window closed through Exit has nothing more to show, and its children no longer count as
    // visible.
    if (m_exited)
        return QString();

    const QWidget *panel = control(QStringLiteral("panelHelp"));
    if (panel->isVisible() && panel->geometry() != m_client->rect())
        return QStringLiteral("screen: the about panel covers only part of the window");
    // A start screen shows the title picture on its own, without the white
    // backdrop of the size drawing.
    if (flag == 1 && !panel->isVisible() && control(QStringLiteral("Shape1"))->isVisible())
        return QStringLiteral("screen: a start screen shows the size drawing's backdrop");
    const bool begun = m_begun || flag == 0;
    if (control(QStringLiteral("Button1"))->isEnabled() != begun)
        return begun ? QStringLiteral("screen: Enter is disabled after the catalogue screen")
                     : QStringLiteral("screen: Enter is enabled before the catalogue screen");

    const auto unit = [this](const char *name) {
        return qobject_cast<TFlatRadioButton *>(control(QLatin1String(name)));
    };
    // Comparing the two check marks catches both faults at once: Feet and mm both checked, or
    // neither.
    if (unit("rbInch")->isChecked() || unit("rbInch")->isEnabled() ||
        unit("rbFeet")->isChecked() == unit("rbmm")->isChecked())
        return QStringLiteral("units: Feet %1, mm %2, Inch %3")
            .arg(unit("rbFeet")->isChecked())
            .arg(unit("rbmm")->isChecked())
            .arg(unit("rbInch")->isChecked());
    // play sets both values, so this rule applies just while it is checking a key event.
    if (m_keyEvent && unit("rbFeet")->isChecked() != m_feetBefore)
        return QStringLiteral("units: a key changed the unit");

    // Told by size, as in checkMirror: 258 x 374 is the placeholder, which belongs to the type
    // picture and not to this box.
    const QImage drawing = qobject_cast<PictureBox *>(control(QStringLiteral("Image3")))->picture();
    if (drawing.size() == QSize(258, 374))
        return QStringLiteral("screen: the size drawing's box shows the no-picture placeholder");

    if (flag == 0) {
        // Only beginning the catalogue screen clears the flag, and it fills
        // the COMPANY list and enables Enter.
        QStringList brands;
        // The brands are compared in catalogue order, so a reordered list fails as well as an
        // incomplete one.
        for (const catalogue::BrandEntry &line : catalogue::Brands())
            brands << QString::fromUtf8(line.brand);
        const auto *company = qobject_cast<PickList *>(control(QStringLiteral("cboCompany")));
        if (entries(company) != brands)
            return QStringLiteral("screen: the catalogue screen's COMPANY list holds [%1]")
                .arg(entries(company).join(QLatin1Char('|')));
    }
    return QString();
}

QString MonkeyDriver::checkResult() const
{
    const QString shown = qobject_cast<QLabel *>(control(QStringLiteral("lbResult")))->text();
    if (!shown.isEmpty() && !isTableText(shown))
        return QStringLiteral("result: %1 is no text of the table").arg(quoted(shown));
    // Without a lookup in this event the weak rule above is all that applies to the result.
    if (!m_lookupExpected)
        return QString();

    const auto boxText = [this](const char *name) {
        return qobject_cast<PickList *>(control(QLatin1String(name)))->currentText().toStdString();
    };
    // The lookup is repeated from the texts the boxes show, not from the view, so the expected
    // result does not depend on the state under test inside the form.
    const std::string brand = boxText("cboCompany");
    const std::string type = boxText("cboType");
    const std::string size = boxText("cboSize");
    const bool feet =
        qobject_cast<TFlatRadioButton *>(control(QStringLiteral("rbFeet")))->isChecked();
    const catalogue::RoughOpening *opening = catalogue::FindRoughOpening(brand, type, size);
    // No row for the three texts gives a null pointer, and the label must then be empty; otherwise
    // the checked unit picks which of the row's two texts is expected.
    const QString expected =
        !opening ? QString() : QString::fromUtf8(feet ? opening->feetInches : opening->millimetres);
    if (shown != expected)
        return QStringLiteral("lookup: after Enter or a unit click the result is %1, the table "
                              "gives %2 for %3 / %4 / %5 in %6")
            .arg(quoted(shown), quoted(expected), quoted(QString::fromStdString(brand)),
                 quoted(QString::fromStdString(type)), quoted(QString::fromStdString(size)),
                 feet ? QStringLiteral("Feet") : QStringLiteral("mm"));
    return QString();
}

QString MonkeyDriver::checkPages() const
{
    // Addresses are compared whole, so even an added path or trailing slash counts as an unknown
    // page.
    const QStringList known = {QStringLiteral("http://") + QString::fromUtf8(catalogue::vendor::HomeHost),
                               QStringLiteral("http://") + QString::fromUtf8(catalogue::vendor::IntegrityHost),
                               QStringLiteral("http://") +
                                   QString::fromUtf8(catalogue::vendor::WeatherSealHost)};
    for (const QString &page : m_launcher.pages()) {
        if (!known.contains(page))
            return QStringLiteral("link: a page was opened at %1").arg(quoted(page));
    }
    return QString();
}

// Meant to be called right after play: the run count still belongs to that event, and the boxes,
// result, focus and popup are read as they are now.
QString MonkeyDriver::describe(const MonkeyEvent &event) const
{
    const auto box = [this](const char *name) {
        return qobject_cast<PickList *>(control(QLatin1String(name)))->currentText();
    };
    // With no popup or no focused widget, a dash is printed in its place.
    QWidget *popup = QApplication::activePopupWidget();
    return QStringLiteral("%1 -> flag %2, runs %3, [%4|%5|%6] result %7, focus %8, popup %9")
        .arg(event.toText())
        .arg(int(startScreenActive()))
        .arg(m_lookupRuns)
        .arg(box("cboCompany"), box("cboType"), box("cboSize"),
             quoted(qobject_cast<QLabel *>(control(QStringLiteral("lbResult")))->text()),
             QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                         : QStringLiteral("-"),
             popup ? QString::fromLatin1(popup->metaObject()->className()) : QStringLiteral("-"));
}
