// The main window: the start screen, the catalogue screen and the about panel
// share its one set of controls. A screen is what the controls show plus the
// module flag StartScreenActive; the catalogue itself lives in one
// CatalogueView that the list handlers drive and the window mirrors.
#pragma once

#include "catalogue/catalogue.h"

#include <QMainWindow>

#include <cstdint>
#include <string_view>

class Bevel;
class NoticeLabel;
class Panel;
class PickList;
class PictureBox;
class Shape;
class TFlatPanel;
class TFlatRadioButton;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// 1 while the start screen or the about panel is armed, 0 once the catalogue
// screen has begun.
std::uint8_t startScreenActive();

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void setUpLeftColumn();
    void setUpRightColumn();
    void setUpUnitBox();
    void setUpAboutPanel();
    void createMenu();
    void connectHandlers();

    // Event handlers, named after the control and the event.
    void FormShow();
    void Image2Click();
    void Image2MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void About1Click();
    void Image4Click();
    void Exit1Click();
    void Button1Click();
    void cboCompanyChange();
    void cboTypeChange();
    void cboSizeChange();

    // Backgrounds and links.
    void Wood1Click();
    void DouglasFir1Click();
    void HemFir1Click();
    void SprucePineFir1Click();
    void RedCedar1Click();
    void WhiteOak1Click();
    void EngelmannSpruce1Click();
    void flatRepaint();
    void showWood(std::string_view holder);
    void HomePage1Click();
    void IntegritySite1Click();
    void WeatherSealSite1Click();
    void Label8Click();
    void Label8MouseMove(Qt::KeyboardModifiers shift, QPoint pos);
    void Label8MouseLeave();
    void openPage(std::string_view host);

    // Mirroring the catalogue view into the controls.
    void showView();
    void showTypePicture();
    void showSizePicture();
    void showNotes();
    void showResult();
    void putTitlePicture(int index);
    void setStartNotes();

    catalogue::CatalogueView m_view;
    bool m_centred = false;
    bool m_label8Pressed = false;

    QWidget *client = nullptr;
    PictureBox *Image1 = nullptr;
    TFlatPanel *flatpnWindow = nullptr;
    Panel *panelHelp = nullptr;
    PictureBox *Image4 = nullptr;

    QLabel *lbCompany = nullptr;
    QLabel *lbType = nullptr;
    QLabel *lbSize = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label8 = nullptr;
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

    QMenu *File1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Option1 = nullptr;
    QMenu *s1 = nullptr;
    QAction *Wood1 = nullptr;
    QAction *DouglasFir1 = nullptr;
    QAction *HemFir1 = nullptr;
    QAction *SprucePineFir1 = nullptr;
    QAction *RedCedar1 = nullptr;
    QAction *WhiteOak1 = nullptr;
    QAction *EngelmannSpruce1 = nullptr;
    QMenu *Link1 = nullptr;
    QAction *HomePage1 = nullptr;
    QAction *IntegritySite1 = nullptr;
    QAction *WeatherSealSite1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *About1 = nullptr;
};
