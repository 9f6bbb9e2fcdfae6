// The main window: the start screen, the catalogue screen and the about panel
// share its one set of controls. A screen is what the controls show plus the
// module flag StartScreenActive; the catalogue itself lives in one
// CatalogueView that the list handlers drive and a CatalogueMirror shows.
#pragma once

#include "catalogue/catalogue.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string_view>

class Bevel;
class CatalogueMirror;
class NoticeLabel;
class Panel;
class PickList;
class PictureBox;
class Shape;
class TFlatPanel;
class TFlatRadioButton;
class UrlLabel;
class QLabel;
class QAction;
class QPushButton;

// The values of the module flag StartScreenActive: Armed while the start
// screen or the about panel is armed, so that a click on the picture, Enter or
// a unit button begins the catalogue screen; CatalogueBegun once it has begun.
enum class StartScreenFlag : std::uint8_t { CatalogueBegun = 0, Armed = 1 };
StartScreenFlag startScreenActive();

class THeaderForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit THeaderForm(QWidget *parent = nullptr);
    ~THeaderForm() override;

    // Set in window/CMakeLists.txt, where the scripts read it too.
    static constexpr int ClientWidth = QUORVEL_CLIENT_WIDTH;
    static constexpr int ClientHeight = QUORVEL_CLIENT_HEIGHT;

    const catalogue::CatalogueView &view() const { return m_view; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // An item of Option > Background: its handler, its caption (untranslated)
    // and the holder whose picture it lays under the window (none: take the
    // picture away).
    struct Background
    {
        std::string_view handler;
        const char *caption;
        std::string_view holder;
    };
    // An item of the Link menu: its handler and the host of the page it
    // opens, which is also its caption.
    struct Link
    {
        std::string_view handler;
        std::string_view host;
    };
    static const Background Backgrounds[7];
    static const Link Links[3];

    // The screen flow.
    void FormShow();
    void Image2Click();
    void Image2MouseUp();
    void About1Click();
    void Image4Click();
    void Exit1Click();
    void Button1Click();
    // The catalogue steps.
    void cboCompanyChange();
    void cboTypeChange();
    void cboSizeChange();
    // Wood1Click and the six wood handlers, the Link items and the web label.
    void backgroundClick(const Background &item);
    void flatRepaint();
    void openPage(std::string_view host);

    void putTitlePicture(int index);
    void setStartNotes();

    // Where the controls lie and how they look (HeaderLayout.cpp).
    void createControls();
    void setUpLeftColumn();
    void setUpRightColumn();
    void setUpUnitBox();
    void setUpAboutPanel();
    void createMenu();
    void connectHandlers();

    catalogue::CatalogueView m_view;
    std::unique_ptr<CatalogueMirror> m_mirror;
    bool m_centred = false;

    QWidget *client = nullptr;
    PictureBox *Image1 = nullptr;
    TFlatPanel *flatpnWindow = nullptr;
    Panel *panelHelp = nullptr;
    PictureBox *Image4 = nullptr;

    QLabel *lbCompany = nullptr;
    QLabel *lbType = nullptr;
    QLabel *lbSize = nullptr;
    QLabel *Label1 = nullptr;
    UrlLabel *Label8 = nullptr;
    Bevel *Bevel1 = nullptr;
    PictureBox *Image2 = nullptr;
    Bevel *Bevel2 = nullptr;
    Shape *Shape1 = nullptr;
    PictureBox *Image3 = nullptr;
    PickList *cboCompany = nullptr;
    PickList *cboType = nullptr;
    PickList *cboSize = nullptr;
    Panel *Panel1 = nullptr;
    Panel *Panel2 = nullptr;
    TFlatPanel *FlatPanel1 = nullptr;
    QPushButton *Button1 = nullptr;

    NoticeLabel *lbResult = nullptr;
    QLabel *desc3 = nullptr;
    QLabel *desc2 = nullptr;
    QLabel *desc4 = nullptr;
    QLabel *desc1 = nullptr;

    TFlatRadioButton *rbInch = nullptr;
    TFlatRadioButton *rbFeet = nullptr;
    TFlatRadioButton *rbmm = nullptr;

    QAction *Exit1 = nullptr;
    QAction *About1 = nullptr;
};
