#include "window/HeaderUnit.h"

#include "assets/Assets.h"
#include "assets/ImageList.h"
#include "catalogue/vendor.h"
#include "fonts/Typefaces.h"
#include "window/MenuMnemonics.h"
#include "window/widgets/Bevel.h"
#include "window/widgets/NoticeLabel.h"
#include "window/widgets/Panel.h"
#include "window/widgets/PickList.h"
#include "window/widgets/PictureBox.h"
#include "window/widgets/Shape.h"
#include "window/widgets/TFlatPanel.h"
#include "window/widgets/TFlatRadioButton.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <climits>
#include <string>

namespace {

// The module flag of the screen flow.
std::uint8_t StartScreenActive = 0;

using catalogue::PictureRef;

constexpr std::string_view TitleList = "ImageListAWS";
// Where the list captions end, in flatpnWindow's coordinates (x 375 in the window).
constexpr int CaptionRightEdge = 383;
const QColor MoneyGreen(192, 220, 192);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);

// The start screen's notes: the vendor's lines, indented by blanks. They live
// as long as the program so that the view can refer to them.
const catalogue::Notes &startNotes()
{
    static const std::string address = std::string(6, ' ') + std::string(vendor::PostalAddress);
    static const std::string telephone = std::string(15, ' ') + std::string(vendor::TelephoneLine);
    static const std::string fax = std::string(15, ' ') + std::string(vendor::FaxLine);
    static const catalogue::Notes notes = {address, std::string_view(), telephone, fax};
    return notes;
}

template <typename Control>
Control *place(QWidget *parent, const char *name, int x, int y, int width, int height)
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(x, y, width, height);
    return control;
}

// A label that paints a face of its own behind its text, as opposed to the
// transparent ones that show whatever lies beneath.
void makeOpaque(QLabel *label, const QColor &face)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, face);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

// Sizes an auto-sized label to its text, keeping the edge its alignment
// anchors: the right edge for right-aligned captions, else the left one. A
// left-anchored label that would run past rightLimit moves left instead.
void fitToText(QLabel *label, int rightLimit = INT_MAX)
{
    const QFontMetrics metrics(label->font());
    const int width = metrics.horizontalAdvance(label->text());
    const int height = std::max(label->height(), metrics.height());
    QRect box = label->geometry();
    if (label->alignment() & Qt::AlignRight)
        box.setLeft(box.right() + 1 - width);
    else
        box.setWidth(width);
    if (box.x() + box.width() > rightLimit)
        box.moveRight(rightLimit - 1);
    box.setHeight(height);
    label->setGeometry(box);
}

void setAutoSizedText(QLabel *label, const QString &caption)
{
    label->setText(caption);
    fitToText(label);
}

void setFlatColours(TFlatRadioButton *button, const QColor &face, const QColor &ring,
                    const QColor &dot)
{
    button->setColor(face);
    button->setColorBorder(ring);
    button->setColorDot(dot);
}

// A holder's picture, with the one painted at twice the size where a display
// needs it.
void putHolderPicture(PictureBox *box, std::string_view holder)
{
    box->setPicture(assets::holderPicture(holder),
                    PictureBox::wantsSharpPictures() ? assets::holderPicture(holder, 2) : QImage());
}

// A list picture drawn into a box the way an image list draws: into the box's
// bitmap of that size, or a fresh white one.
void drawListPicture(PictureBox *box, const PictureRef &ref)
{
    if (const ImageList *list = assets::imageList(ref.list))
        box->drawListPicture(*list, ref.index);
}

} // namespace

std::uint8_t startScreenActive()
{
    return StartScreenActive;
}

THeaderForm::THeaderForm(QWidget *parent) : QMainWindow(parent)
{
    // The window is created once per run, with the flag at its start value.
    StartScreenActive = 0;

    setObjectName(QStringLiteral("HeaderForm"));
    setWindowTitle(QString::fromUtf8(vendor::BrandWord));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(fonts::windowFont());

    createControls();
    createMenu();
    connectHandlers();

    // The client area is fixed; the window is as tall as the menu bar needs
    // on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_view.typeItems = {std::string_view()};
    m_view.sizeItems = {std::string_view()};
    m_view.typePicture = PictureRef{TitleList, 0};
    m_view.notes = startNotes();

    rbmm->setFocus();
}

THeaderForm::~THeaderForm() = default;

void THeaderForm::createControls()
{
    const QColor buttonFace = palette().color(QPalette::Button);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(ClientWidth, ClientHeight);
    {
        QPalette face = client->palette();
        face.setColor(QPalette::Window, buttonFace);
        client->setPalette(face);
        client->setAutoFillBackground(true);
    }
    setCentralWidget(client);

    // Children of the window. The picture holders are not controls here:
    // their pictures are reached by holder name through the asset library.
    Image1 = place<PictureBox>(client, "Image1", 0, 0, 513, 486);
    flatpnWindow = place<TFlatPanel>(client, "flatpnWindow", -8, -3, 425, 505);
    panelHelp = place<Panel>(client, "panelHelp", 379, 115, 370, 351);

    // Children of flatpnWindow: first what paints in listed order, then the
    // windowed controls, which lie above all of it.
    lbCompany = place<QLabel>(flatpnWindow, "lbCompany", 328, 122, 55, 14);
    lbType = place<QLabel>(flatpnWindow, "lbType", 356, 159, 27, 14);
    lbSize = place<QLabel>(flatpnWindow, "lbSize", 360, 195, 23, 14);
    Label1 = place<QLabel>(flatpnWindow, "Label1", 270, 234, 112, 14);
    Label8 = place<QLabel>(flatpnWindow, "Label8", 71, 320, 114, 17);
    Bevel1 = place<Bevel>(flatpnWindow, "Bevel1", 14, 7, 223, 241);
    Image2 = place<PictureBox>(flatpnWindow, "Image2", 15, 8, 220, 239);
    Bevel2 = place<Bevel>(flatpnWindow, "Bevel2", 244, 8, 136, 114);
    Shape1 = place<Shape>(flatpnWindow, "Shape1", 246, 9, 132, 111);
    Image3 = place<PictureBox>(flatpnWindow, "Image3", 245, 9, 134, 113);
    cboCompany = place<PickList>(flatpnWindow, "cboCompany", 244, 136, 141, 22);
    cboType = place<PickList>(flatpnWindow, "cboType", 244, 172, 141, 22);
    cboSize = place<PickList>(flatpnWindow, "cboSize", 244, 209, 141, 22);
    Panel1 = place<Panel>(flatpnWindow, "Panel1", 243, 252, 140, 23);
    Panel2 = place<Panel>(flatpnWindow, "Panel2", 14, 254, 222, 63);
    FlatPanel1 = place<TFlatPanel>(flatpnWindow, "FlatPanel1", 243, 307, 139, 21);
    Button1 = place<QPushButton>(flatpnWindow, "Button1", 242, 279, 142, 24);

    lbResult = place<NoticeLabel>(Panel1, "lbResult", 1, 5, 137, 13);

    desc3 = place<QLabel>(Panel2, "desc3", 2, 27, 216, 12);
    desc2 = place<QLabel>(Panel2, "desc2", 118, 6, 101, 16);
    desc4 = place<QLabel>(Panel2, "desc4", 2, 41, 217, 12);
    desc1 = place<QLabel>(Panel2, "desc1", 2, 9, 202, 14);

    rbInch = place<TFlatRadioButton>(FlatPanel1, "rbInch", 53, 3, 51, 17);
    rbFeet = place<TFlatRadioButton>(FlatPanel1, "rbFeet", 5, 3, 42, 17);
    rbmm = place<TFlatRadioButton>(FlatPanel1, "rbmm", 102, 3, 49, 17);

    Image4 = place<PictureBox>(panelHelp, "Image4", 1, 1, 368, 349);

    // The window's face: the background picture, and over it the panel that
    // holds the rest.
    flatpnWindow->setTransparent(true);
    flatpnWindow->setColorHighLight(buttonFace);
    flatpnWindow->setColorShadow(buttonFace);

    Image1->setStretch(true);
    Image1->setAccessibleName(tr("Background"));

    setUpLeftColumn();
    setUpRightColumn();
    setUpUnitBox();
    setUpAboutPanel();

    // Tab visits the unit box before Enter, as the layout reads; creation
    // order alone would put Enter first.
    QWidget *chain[] = {cboCompany, cboType, cboSize, rbInch, rbFeet, rbmm, Button1};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    setStartNotes();
}

// The window picture, the notes and the web label.
void THeaderForm::setUpLeftColumn()
{
    const QColor buttonFace = palette().color(QPalette::Button);

    putHolderPicture(Image2, "Image2");
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setAccessibleName(tr("Window picture"));

    Panel2->setBevelInner(Panel::Bevel::Lowered);
    Panel2->setBevelOuter(Panel::Bevel::None);
    Panel2->setColor(buttonFace);
    for (QLabel *note : {desc1, desc2, desc3, desc4}) {
        note->setFont(fonts::liberationSans(11));
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        makeOpaque(note, buttonFace);
    }
    Panel2->setAccessibleName(tr("Notes"));

    Label8->setFont(fonts::liberationSans(15, {.underline = true}));
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoSizedText(Label8, QString::fromUtf8(vendor::HomeHost));
    Label8->setMouseTracking(true);
    Label8->installEventFilter(this);
}

// The list captions, the size drawing, the three lists, the result box and Enter.
void THeaderForm::setUpRightColumn()
{
    const QFont captionFont = fonts::liberationSans(11, {.bold = true});
    for (QLabel *caption : {lbCompany, lbType, lbSize, Label1})
        caption->setFont(captionFont);
    lbCompany->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbType->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbSize->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoSizedText(lbCompany, QStringLiteral("COMPANY"));
    setAutoSizedText(lbType, QStringLiteral("TYPE"));
    setAutoSizedText(lbSize, QStringLiteral("SIZE"));
    // The caption starts at x 262 where the face is narrow enough; a wider face
    // would push it out of the window, so then it ends with the captions above.
    Label1->setText(QStringLiteral("ROUGH OPENING SIZE"));
    fitToText(Label1, CaptionRightEdge);
    lbCompany->setBuddy(cboCompany);
    lbType->setBuddy(cboType);
    lbSize->setBuddy(cboSize);

    Shape1->setBrushColor(Qt::white);
    Shape1->setPenColor(Qt::white);

    Image3->setCenter(true);
    Image3->setTransparent(true);
    putHolderPicture(Image3, "Image3");
    Image3->setAccessibleName(tr("Size drawing"));

    for (PickList *list : {cboCompany, cboType, cboSize}) {
        list->setFont(fonts::liberationSans(11));
        list->addItem(QString());
        list->setCurrentIndex(-1);
    }

    Panel1->setBevelInner(Panel::Bevel::Lowered);
    Panel1->setBevelOuter(Panel::Bevel::None);
    Panel1->setColor(MoneyGreen);
    lbResult->setFont(fonts::liberationSans(12, {.bold = true}));
    lbResult->setAlignment(Qt::AlignCenter);
    makeOpaque(lbResult, MoneyGreen);
    // A label's accessible name is its text, so the box around it says what
    // that text is; the caption above is not tied to it for a screen reader.
    Panel1->setAccessibleName(Label1->text());

    Button1->setText(QStringLiteral("Enter"));
    Button1->setFont(fonts::liberationSans(12, {.bold = true}));
    Button1->setDefault(false);
    // Like a desktop push button, Enter or Space presses it while it has the focus.
    Button1->setAutoDefault(true);
    Button1->setEnabled(false);
}

// The unit box: Inch (never available), Feet and mm.
void THeaderForm::setUpUnitBox()
{
    FlatPanel1->setTransparent(true);

    const QFont unitFont = fonts::windowFont();
    rbInch->setText(QStringLiteral("Inch"));
    rbFeet->setText(QStringLiteral("Feet"));
    rbmm->setText(QStringLiteral("mm"));
    for (TFlatRadioButton *unit : {rbInch, rbFeet, rbmm}) {
        unit->setFont(unitFont);
        unit->setTransparent(true);
        unit->setGroupIndex(0);
    }
    setFlatColours(rbInch, Silver, Grey, Grey);
    setFlatColours(rbFeet, Qt::white, Qt::black, Qt::black);
    setFlatColours(rbmm, Qt::white, Qt::black, Qt::black);
    rbInch->setEnabled(false);
    rbFeet->setChecked(true);
}

// The about panel, hidden until Help > About, which puts its picture in.
void THeaderForm::setUpAboutPanel()
{
    const QColor buttonFace = palette().color(QPalette::Button);

    panelHelp->setBevelOuter(Panel::Bevel::Raised);
    panelHelp->setBevelInner(Panel::Bevel::None);
    panelHelp->setColor(buttonFace);
    panelHelp->hide();
    // The about picture fills the panel's inside at whatever size the panel has.
    auto *helpLayout = new QHBoxLayout(panelHelp);
    helpLayout->setContentsMargins(1, 1, 1, 1);
    helpLayout->setSpacing(0);
    helpLayout->addWidget(Image4);
    Image4->setAccessibleName(tr("About %1").arg(QString::fromUtf8(vendor::BrandWord)));
}

void THeaderForm::createMenu()
{
    QMenuBar *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    setMenuBar(bar);

    // Takes a menu just added to the bar or to another menu.
    auto addMenu = [this](QMenu *menu, const char *name) {
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        menu->setFont(font());
        return menu;
    };
    auto addItem = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    File1 = addMenu(bar->addMenu(QStringLiteral("File")), "File1");
    Print1 = addItem(File1, "Print1", QStringLiteral("Print"));
    Print1->setEnabled(false);
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = addItem(File1, "Exit1", QStringLiteral("Exit"));

    Option1 = addMenu(bar->addMenu(QStringLiteral("Option")), "Option1");
    s1 = addMenu(Option1->addMenu(QStringLiteral("Background")), "s1");
    Wood1 = addItem(s1, "Wood1", QStringLiteral("None"));
    DouglasFir1 = addItem(s1, "DouglasFir1", QStringLiteral("Douglas Fir"));
    HemFir1 = addItem(s1, "HemFir1", QStringLiteral("Hem Fir"));
    SprucePineFir1 = addItem(s1, "SprucePineFir1", QStringLiteral("Spruce Pine Fir"));
    RedCedar1 = addItem(s1, "RedCedar1", QStringLiteral("Red Cedar"));
    WhiteOak1 = addItem(s1, "WhiteOak1", QStringLiteral("White Oak"));
    EngelmannSpruce1 = addItem(s1, "EngelmannSpruce1", QStringLiteral("EngelmannSpruce"));

    Link1 = addMenu(bar->addMenu(QStringLiteral("Link")), "Link1");
    HomePage1 = addItem(Link1, "HomePage1", QString::fromUtf8(vendor::HomeHost));
    IntegritySite1 = addItem(Link1, "IntegritySite1", QString::fromUtf8(vendor::IntegrityHost));
    WeatherSealSite1 =
        addItem(Link1, "WeatherSealSite1", QString::fromUtf8(vendor::WeatherSealHost));

    Help1 = addMenu(bar->addMenu(QStringLiteral("Help")), "Help1");
    About1 = addItem(Help1, "About1", QStringLiteral("About.."));

    // File's items keep their captions as they are.
    assignMnemonics(bar->actions());
    assignMnemonics(Option1->actions());
    assignMnemonics(s1->actions());
    assignMnemonics(Link1->actions());
    assignMnemonics(Help1->actions());
}

void THeaderForm::connectHandlers()
{
    connect(Image2, &PictureBox::clicked, this, &THeaderForm::Image2Click);
    connect(Image2, &PictureBox::mouseUp, this, &THeaderForm::Image2MouseUp);
    connect(Image4, &PictureBox::clicked, this, &THeaderForm::Image4Click);
    connect(cboCompany, &PickList::change, this, &THeaderForm::cboCompanyChange);
    connect(cboType, &PickList::change, this, &THeaderForm::cboTypeChange);
    connect(cboSize, &PickList::change, this, &THeaderForm::cboSizeChange);
    connect(Button1, &QPushButton::clicked, this, &THeaderForm::Button1Click);
    connect(rbFeet, &TFlatRadioButton::clicked, this, &THeaderForm::Button1Click);
    connect(rbmm, &TFlatRadioButton::clicked, this, &THeaderForm::Button1Click);
    connect(Exit1, &QAction::triggered, this, &THeaderForm::Exit1Click);
    connect(About1, &QAction::triggered, this, &THeaderForm::About1Click);
    connect(Wood1, &QAction::triggered, this, &THeaderForm::Wood1Click);
    connect(DouglasFir1, &QAction::triggered, this, &THeaderForm::DouglasFir1Click);
    connect(HemFir1, &QAction::triggered, this, &THeaderForm::HemFir1Click);
    connect(SprucePineFir1, &QAction::triggered, this, &THeaderForm::SprucePineFir1Click);
    connect(RedCedar1, &QAction::triggered, this, &THeaderForm::RedCedar1Click);
    connect(WhiteOak1, &QAction::triggered, this, &THeaderForm::WhiteOak1Click);
    connect(EngelmannSpruce1, &QAction::triggered, this, &THeaderForm::EngelmannSpruce1Click);
    connect(HomePage1, &QAction::triggered, this, &THeaderForm::HomePage1Click);
    connect(IntegritySite1, &QAction::triggered, this, &THeaderForm::IntegritySite1Click);
    connect(WeatherSealSite1, &QAction::triggered, this, &THeaderForm::WeatherSealSite1Click);
}

// The web label is a plain label; its click, pointer moves and leaving are
// taken from its events here.
bool THeaderForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Label8)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        Label8MouseMove(move->modifiers(), move->position().toPoint());
        break;
    }
    case QEvent::Leave:
        Label8MouseLeave();
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_label8Pressed = true;
        break;
    case QEvent::MouseButtonRelease: {
        auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton && m_label8Pressed) {
            m_label8Pressed = false;
            if (Label8->rect().contains(release->position().toPoint()))
                Label8Click();
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void THeaderForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_centred) {
        m_centred = true;
        const QRect available = screen()->availableGeometry();
        // The frame is known here only where the platform draws it itself; a
        // window manager's frame arrives later and shifts it by half its size.
        const QSize frame = frameGeometry().size();
        move(available.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    FormShow();
}

// ---- Screen flow ----------------------------------------------------------

void THeaderForm::FormShow()
{
    putTitlePicture(0);
    StartScreenActive = 1;
    Shape1->hide();
}

void THeaderForm::Image2Click()
{
    Shape1->show();
    if (StartScreenActive != 1)
        return;
    putTitlePicture(1);
    cboCompany->clear();
    for (const catalogue::BrandEntry &line : catalogue::Brands())
        cboCompany->addItem(QString::fromUtf8(line.brand));
    cboCompany->setCurrentIndex(0);
    cboCompanyChange();
    lbCompany->setText(QStringLiteral("COMPANY"));
    lbSize->setText(QStringLiteral("SIZE"));
    StartScreenActive = 0;
    Button1->setEnabled(true);
}

void THeaderForm::Image2MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    Image2->setCursor(StartScreenActive == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void THeaderForm::About1Click()
{
    // Decoded when first shown rather than at start-up, where it is hidden.
    if (Image4->picture().isNull())
        putHolderPicture(Image4, "Image4");
    panelHelp->show();
    panelHelp->setGeometry(client->rect());
    StartScreenActive = 1;
}

void THeaderForm::Image4Click()
{
    panelHelp->hide();
    Shape1->hide();
    setStartNotes();
    putTitlePicture(0);
    Image3->setTransparent(true);
    putHolderPicture(Image3, "ImageAddr");
    // Taking the selections off raises no change: the lists keep their entries
    // and no catalogue step runs.
    cboCompany->setCurrentIndex(-1);
    m_view.brandText.clear();
    cboType->setCurrentIndex(-1);
    m_view.typeIndex = -1;
    cboSize->setCurrentIndex(-1);
    m_view.sizeIndex = -1;
}

void THeaderForm::Exit1Click()
{
    close();
}

void THeaderForm::Button1Click()
{
    m_view.resultText = {};
    showResult();
    if (StartScreenActive == 1) {
        Image2Click();
        return;
    }
    catalogue::ShowRoughOpening(m_view, rbFeet->isChecked() ? catalogue::LengthUnit::Feet
                                                            : catalogue::LengthUnit::mm);
    showResult();
    // Whatever has the focus, a screen reader speaks the answer to each press.
    lbResult->announce();
}

// ---- Catalogue steps ------------------------------------------------------

void THeaderForm::cboCompanyChange()
{
    m_view.brandText = cboCompany->currentText().toStdString();
    catalogue::SelectBrand(m_view);
    showView();
}

void THeaderForm::cboTypeChange()
{
    m_view.typeIndex = cboType->currentIndex();
    catalogue::SelectType(m_view);
    showView();
}

void THeaderForm::cboSizeChange()
{
    m_view.sizeIndex = cboSize->currentIndex();
    catalogue::SelectSize(m_view);
    showView();
}

// ---- Showing the view -----------------------------------------------------

namespace {

// Lists are refilled only when their entries differ, so that a list the user
// is working in keeps its state; a selection set here raises no change.
void showEntries(PickList *list, const std::vector<std::string_view> &items, int index)
{
    bool same = list->count() == qsizetype(items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->itemText(i) == QString::fromUtf8(items[std::size_t(i)]);
    if (!same) {
        list->clear();
        for (std::string_view item : items)
            list->addItem(QString::fromUtf8(item));
    }
    list->setCurrentIndex(index);
}

} // namespace

void THeaderForm::showView()
{
    showEntries(cboType, m_view.typeItems, m_view.typeIndex);
    showEntries(cboSize, m_view.sizeItems, m_view.sizeIndex);
    showResult();
    showTypePicture();
    showSizePicture();
    showNotes();
}

void THeaderForm::showTypePicture()
{
    const catalogue::PictureSlot &slot = m_view.typePicture;
    if (const PictureRef *ref = std::get_if<PictureRef>(&slot))
        drawListPicture(Image2, *ref);
    else if (std::holds_alternative<catalogue::NoImage>(slot))
        putHolderPicture(Image2, "noimage");
    else
        Image2->clear();
}

void THeaderForm::showSizePicture()
{
    // Every size step builds the drawing afresh on white, opaque.
    Image3->setTransparent(false);
    Image3->clear();
    const catalogue::PictureSlot &slot = m_view.sizePicture;
    if (const PictureRef *ref = std::get_if<PictureRef>(&slot))
        drawListPicture(Image3, *ref);
    else if (std::holds_alternative<catalogue::NoImage>(slot))
        putHolderPicture(Image3, "noimage");
}

void THeaderForm::showNotes()
{
    setAutoSizedText(desc1, QString::fromUtf8(m_view.notes[0]));
    desc2->setText(QString::fromUtf8(m_view.notes[1]));
    desc3->setText(QString::fromUtf8(m_view.notes[2]));
    desc4->setText(QString::fromUtf8(m_view.notes[3]));
}

void THeaderForm::showResult()
{
    lbResult->setText(QString::fromUtf8(m_view.resultText));
}

void THeaderForm::putTitlePicture(int index)
{
    const PictureRef title{TitleList, index};
    m_view.typePicture = title;
    drawListPicture(Image2, title);
}

void THeaderForm::setStartNotes()
{
    m_view.notes = startNotes();
    showNotes();
}

// ---- Backgrounds ----------------------------------------------------------

void THeaderForm::Wood1Click()
{
    // The picture stays in the box, undrawn.
    Image1->hide();
    flatRepaint();
}

void THeaderForm::DouglasFir1Click()
{
    showWood("DouglasFir");
}

void THeaderForm::HemFir1Click()
{
    showWood("HemFir");
}

void THeaderForm::SprucePineFir1Click()
{
    showWood("SprucePineFir");
}

void THeaderForm::RedCedar1Click()
{
    showWood("RedCedar");
}

void THeaderForm::WhiteOak1Click()
{
    showWood("WhiteOak");
}

void THeaderForm::EngelmannSpruce1Click()
{
    showWood("EngelmannSpruce");
}

void THeaderForm::showWood(std::string_view holder)
{
    putHolderPicture(Image1, holder);
    Image1->show();
    flatRepaint();
}

// The transparent flat controls draw what lies beneath them only when they
// are repainted themselves.
void THeaderForm::flatRepaint()
{
    FlatPanel1->repaint();
    rbFeet->repaint();
    rbInch->repaint();
    rbmm->repaint();
    flatpnWindow->repaint();
}

// ---- Links ----------------------------------------------------------------

void THeaderForm::HomePage1Click()
{
    openPage(vendor::HomeHost);
}

void THeaderForm::IntegritySite1Click()
{
    openPage(vendor::IntegrityHost);
}

void THeaderForm::WeatherSealSite1Click()
{
    openPage(vendor::WeatherSealHost);
}

void THeaderForm::Label8Click()
{
    openPage(vendor::HomeHost);
}

void THeaderForm::Label8MouseMove(Qt::KeyboardModifiers, QPoint)
{
    QPalette palette = Label8->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label8->setPalette(palette);
    Label8->setCursor(Qt::PointingHandCursor);
}

void THeaderForm::Label8MouseLeave()
{
    QPalette palette = Label8->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    Label8->setPalette(palette);
    Label8->setCursor(Qt::ArrowCursor);
}

// The desktop's own opener shows the page (xdg-open, or the portal inside a
// sandbox); nothing waits for it, and without one nothing opens.
void THeaderForm::openPage(std::string_view host)
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + QString::fromUtf8(host)));
}
