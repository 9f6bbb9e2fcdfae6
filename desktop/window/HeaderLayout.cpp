// Where each control of the main window lies, how it looks and which handler
// each of its events runs; the menu bar with its items.
#include "window/HeaderUnit.h"

#include "catalogue/vendor.h"
#include "fonts/Typefaces.h"
#include "window/AutoSize.h"
#include "window/BoxPictures.h"
#include "window/MenuMnemonics.h"
#include "window/widgets/Bevel.h"
#include "window/widgets/NoticeLabel.h"
#include "window/widgets/Panel.h"
#include "window/widgets/PickList.h"
#include "window/widgets/PictureBox.h"
#include "window/widgets/Shape.h"
#include "window/widgets/TFlatPanel.h"
#include "window/widgets/TFlatRadioButton.h"
#include "window/widgets/UrlLabel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Where the list captions end, in flatpnWindow's coordinates (x 375 in the window).
constexpr int CaptionRightEdge = 383;
const QColor MoneyGreen(192, 220, 192);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);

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

void setFlatColors(TFlatRadioButton *button, const QColor &face, const QColor &ring,
                   const QColor &dot)
{
    button->setColor(face);
    button->setColorBorder(ring);
    button->setColorDot(dot);
}

// A menu item is named after its handler: DouglasFir1 runs DouglasFir1Click.
QString itemName(std::string_view handler)
{
    handler.remove_suffix(std::string_view("Click").size());
    return QString::fromUtf8(handler);
}

} // namespace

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
    Label8 = place<UrlLabel>(flatpnWindow, "Label8", 71, 320, 114, 17);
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
    //: The feature notes' box (on the start screen: the vendor's address).
    Panel2->setAccessibleName(tr("Notes"));

    Label8->setFont(fonts::liberationSans(15, {.underline = true}));
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoSizedText(Label8, QString::fromUtf8(catalogue::vendor::HomeHost));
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
    setAutoSizedText(lbCompany, tr("COMPANY"));
    setAutoSizedText(lbType, tr("TYPE"));
    setAutoSizedText(lbSize, tr("SIZE"));
    // The caption starts at x 262 where the face is narrow enough; a wider face
    // would push it out of the window, so then it ends with the captions above.
    Label1->setText(tr("ROUGH OPENING SIZE"));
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

    // COMPANY starts with one empty entry; TYPE and SIZE show the view.
    for (PickList *list : {cboCompany, cboType, cboSize})
        list->setFont(fonts::liberationSans(11));
    cboCompany->addItem(QString());
    cboCompany->setCurrentIndex(-1);

    Panel1->setBevelInner(Panel::Bevel::Lowered);
    Panel1->setBevelOuter(Panel::Bevel::None);
    Panel1->setColor(MoneyGreen);
    lbResult->setFont(fonts::liberationSans(12, {.bold = true}));
    lbResult->setAlignment(Qt::AlignCenter);
    makeOpaque(lbResult, MoneyGreen);
    // A label's accessible name is its text, so the box around it says what
    // that text is; the caption above is not tied to it for a screen reader.
    Panel1->setAccessibleName(Label1->text());

    //: The button that looks up the rough opening of the chosen size.
    Button1->setText(tr("Enter"));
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
    rbInch->setText(tr("Inch"));
    //: The unit button that shows the rough opening in feet and inches.
    rbFeet->setText(tr("Feet"));
    // A unit symbol, written the same in every language.
    rbmm->setText(QStringLiteral("mm"));
    for (TFlatRadioButton *unit : {rbInch, rbFeet, rbmm}) {
        unit->setFont(unitFont);
        unit->setTransparent(true);
        unit->setGroupIndex(0);
    }
    setFlatColors(rbInch, Silver, Grey, Grey);
    setFlatColors(rbFeet, Qt::white, Qt::black, Qt::black);
    setFlatColors(rbmm, Qt::white, Qt::black, Qt::black);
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
    Image4->setAccessibleName(tr("About %1").arg(QString::fromUtf8(catalogue::vendor::BrandWord)));
}

void THeaderForm::createMenu()
{
    QMenuBar *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    setMenuBar(bar);

    // The captions are marked for translation where they are written; the
    // mnemonic letters come from the untranslated ones.
    auto setCaption = [](QAction *action, const char *untranslated) {
        action->setText(tr(untranslated));
        setUntranslatedCaption(action, QString::fromUtf8(untranslated));
    };
    // A menu on the bar or in another menu.
    auto addMenu = [this, &setCaption](auto *parent, const char *name, const char *caption) {
        QMenu *menu = parent->addMenu(QString());
        setCaption(menu->menuAction(), caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        menu->setFont(font());
        return menu;
    };
    auto addItem = [](QMenu *menu, const QString &name) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(name);
        return action;
    };

    QMenu *File1 = addMenu(bar, "File1", QT_TR_NOOP("File"));
    QAction *Print1 = addItem(File1, QStringLiteral("Print1"));
    setCaption(Print1, QT_TR_NOOP("Print"));
    Print1->setEnabled(false);
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = addItem(File1, QStringLiteral("Exit1"));
    setCaption(Exit1, QT_TR_NOOP("Exit"));

    QMenu *Option1 = addMenu(bar, "Option1", QT_TR_NOOP("Option"));
    QMenu *s1 = addMenu(Option1, "s1", QT_TR_NOOP("Background"));
    for (const Background &item : Backgrounds) {
        QAction *action = addItem(s1, itemName(item.handler));
        setCaption(action, item.caption);
        connect(action, &QAction::triggered, this, [this, &item] { backgroundClick(item); });
    }

    // The pages' host names read the same in every language.
    QMenu *Link1 = addMenu(bar, "Link1", QT_TR_NOOP("Link"));
    for (const Link &item : Links) {
        QAction *action = addItem(Link1, itemName(item.handler));
        action->setText(QString::fromUtf8(item.host));
        connect(action, &QAction::triggered, this, [this, &item] { openPage(item.host); });
    }

    QMenu *Help1 = addMenu(bar, "Help1", QT_TR_NOOP("Help"));
    About1 = addItem(Help1, QStringLiteral("About1"));
    setCaption(About1, QT_TR_NOOP("About.."));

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
    // Label8Click: the web label opens the vendor's home page, as HomePage1 does.
    connect(Label8, &UrlLabel::leftClicked, this, [this] { openPage(catalogue::vendor::HomeHost); });
}
