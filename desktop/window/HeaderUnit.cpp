#include "window/HeaderUnit.h"

#include "catalogue/vendor.h"
#include "fonts/Typefaces.h"
#include "window/BoxPictures.h"
#include "window/CatalogueMirror.h"
#include "window/widgets/NoticeLabel.h"
#include "window/widgets/Panel.h"
#include "window/widgets/PickList.h"
#include "window/widgets/PictureBox.h"
#include "window/widgets/Shape.h"
#include "window/widgets/TFlatPanel.h"
#include "window/widgets/TFlatRadioButton.h"

#include <QDesktopServices>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

#include <cstdint>
#include <string>

namespace {

// The module flag of the screen flow.
std::uint8_t StartScreenActive = 0;

constexpr std::string_view TitleList = "ImageListAWS";

// The start screen's notes: the vendor's lines, indented by blanks. They live
// as long as the program so that the view can refer to them.
const catalogue::Notes &startNotes()
{
    static const std::string address = std::string(6, ' ') + std::string(catalogue::vendor::PostalAddress);
    static const std::string telephone = std::string(15, ' ') + std::string(catalogue::vendor::TelephoneLine);
    static const std::string fax = std::string(15, ' ') + std::string(catalogue::vendor::FaxLine);
    static const catalogue::Notes notes = {address, std::string_view(), telephone, fax};
    return notes;
}

} // namespace

StartScreenFlag startScreenActive()
{
    return StartScreenFlag(StartScreenActive);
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
    lbCompany->setText(tr("COMPANY"));
    lbSize->setText(tr("SIZE"));
    StartScreenActive = 0;
    Button1->setEnabled(true);
}

void THeaderForm::Image2MouseUp()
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
    m_view.typeIndex = -1;
    m_view.sizeIndex = -1;
    m_mirror->showLists(m_view);
}

void THeaderForm::Exit1Click()
{
    close();
}

void THeaderForm::Button1Click()
{
    m_view.resultText = {};
    m_mirror->showResult(m_view);
    if (StartScreenActive == 1) {
        Image2Click();
        return;
    }
    catalogue::ShowRoughOpening(m_view, rbFeet->isChecked() ? catalogue::LengthUnit::Feet
                                                            : catalogue::LengthUnit::mm);
    m_mirror->showResult(m_view);
    // Whatever has the focus, a screen reader speaks the answer to each press.
    lbResult->announce();
}

void THeaderForm::putTitlePicture(int index)
{
    m_view.typePicture = catalogue::PictureRef{TitleList, index};
    m_mirror->showTypePicture(m_view);
}

void THeaderForm::setStartNotes()
{
    m_view.notes = startNotes();
    m_mirror->showNotes(m_view);
}

// ---- Catalogue steps ------------------------------------------------------

void THeaderForm::cboCompanyChange()
{
    m_view.brandText = cboCompany->currentText().toStdString();
    catalogue::SelectBrand(m_view);
    m_mirror->show(m_view);
}

void THeaderForm::cboTypeChange()
{
    m_view.typeIndex = cboType->currentIndex();
    catalogue::SelectType(m_view);
    m_mirror->show(m_view);
}

void THeaderForm::cboSizeChange()
{
    m_view.sizeIndex = cboSize->currentIndex();
    catalogue::SelectSize(m_view);
    m_mirror->show(m_view);
}

// ---- Backgrounds and links ------------------------------------------------

const THeaderForm::Background THeaderForm::Backgrounds[] = {
    {"Wood1Click", QT_TRANSLATE_NOOP("THeaderForm", "None"), {}},
    {"DouglasFir1Click", QT_TRANSLATE_NOOP("THeaderForm", "Douglas Fir"), "DouglasFir"},
    {"HemFir1Click", QT_TRANSLATE_NOOP("THeaderForm", "Hem Fir"), "HemFir"},
    {"SprucePineFir1Click", QT_TRANSLATE_NOOP("THeaderForm", "Spruce Pine Fir"), "SprucePineFir"},
    {"RedCedar1Click", QT_TRANSLATE_NOOP("THeaderForm", "Red Cedar"), "RedCedar"},
    {"WhiteOak1Click", QT_TRANSLATE_NOOP("THeaderForm", "White Oak"), "WhiteOak"},
    {"EngelmannSpruce1Click", QT_TRANSLATE_NOOP("THeaderForm", "EngelmannSpruce"),
     "EngelmannSpruce"},
};

const THeaderForm::Link THeaderForm::Links[] = {
    {"HomePage1Click", catalogue::vendor::HomeHost},
    {"IntegritySite1Click", catalogue::vendor::IntegrityHost},
    {"WeatherSealSite1Click", catalogue::vendor::WeatherSealHost},
};

void THeaderForm::backgroundClick(const Background &item)
{
    if (item.holder.empty()) {
        // The picture stays in the box, undrawn.
        Image1->hide();
    } else {
        putHolderPicture(Image1, item.holder);
        Image1->show();
    }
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

// The desktop's own opener shows the page (xdg-open, or the portal inside a
// sandbox); nothing waits for it, and without one nothing opens.
void THeaderForm::openPage(std::string_view host)
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + QString::fromUtf8(host)));
}

// ---- The window itself ----------------------------------------------------

THeaderForm::THeaderForm(QWidget *parent) : QMainWindow(parent)
{
    // The window is created once per run, with the flag at its start value.
    StartScreenActive = 0;

    setObjectName(QStringLiteral("HeaderForm"));
    setWindowTitle(QString::fromUtf8(catalogue::vendor::BrandWord));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(fonts::windowFont());

    m_view.typeItems = {std::string_view()};
    m_view.sizeItems = {std::string_view()};
    m_view.typePicture = catalogue::PictureRef{TitleList, 0};
    m_view.notes = startNotes();

    createControls();
    m_mirror = std::make_unique<CatalogueMirror>(
        CatalogueMirror::Controls{
            cboType, cboSize, Image2, Image3, {desc1, desc2, desc3, desc4}, lbResult},
        m_view);
    m_mirror->showNotes(m_view);
    createMenu();
    connectHandlers();

    // The client area is fixed; the window is as tall as the menu bar needs
    // on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    rbmm->setFocus();
}

THeaderForm::~THeaderForm() = default;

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
