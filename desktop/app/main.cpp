// Start-up: the application object, its title, the one main window, and the
// event loop until that window closes.
#include "app/AfterFirstFrame.h"
#include "app/AppStyle.h"
#include "app/StartupGuard.h"
#include "assets/Assets.h"
#include "catalogue/vendor.h"
#include "fonts/Typefaces.h"
#include "window/HeaderUnit.h"
#include "window/WindowLanguage.h"
#include "window/widgets/WidgetAccessibility.h"

#include <QApplication>

int main(int, char *argv[])
{
    StartupGuard::install("quorvel");
    fonts::startReadingConfiguration();
    // The program takes no arguments, not even the toolkit's own.
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    // One style and palette everywhere, so the fixed layout looks the same on
    // every desktop.
    QApplication::setStyle(new AppStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    fonts::requireFiles("quorvel", fonts::WindowFontFiles);
    installWidgetAccessibility();

    // Names the program to the desktop; the title bar shows the window's own
    // caption alone.
    QApplication::setApplicationName(QString::fromUtf8(catalogue::vendor::ApplicationTitle));

    // A user who prefers Korean gets the captions in Korean; every other one
    // in English, as they are written.
    const WindowLanguage language;

    THeaderForm HeaderForm;
    // The icon is no part of the first frame: decoding its five sizes and
    // handing them to the window system waits until the window is up.
    AfterFirstFrame::run(&HeaderForm,
                         [] { QApplication::setWindowIcon(assets::applicationIcon()); });
    HeaderForm.show();
    return QApplication::exec();
}
