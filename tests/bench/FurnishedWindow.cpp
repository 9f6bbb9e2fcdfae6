// A second yardstick for start-up: an otherwise empty Qt window with what
// every window of this look pays for before it shows any of its own pictures
// or controls: the Fusion style, a menu bar, and a line of Latin and Hangul
// text in the window's registered fonts.
#include "fonts/Typefaces.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    fonts::startReadingConfiguration();
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    fonts::requireFiles("furnished-window", fonts::WindowFontFiles);

    QMainWindow window;
    for (const char *menu : {"File", "Option", "Link", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    auto *text = new QLabel(QString::fromUtf8("TEL : 02-555-0147  \xec\x84\x9c\xec\x9a\xb8"));
    text->setFont(fonts::liberationSans(13));
    // The client area is the real window's; the menu bar adds its own height.
    text->setFixedSize(QUORVEL_CLIENT_WIDTH, QUORVEL_CLIENT_HEIGHT);
    window.setCentralWidget(text);
    window.show();
    return QApplication::exec();
}
