// A second yardstick for start-up: an otherwise empty Qt window with what
// every window of this look pays for before it shows any of its own pictures
// or controls: the Fusion style, a menu bar, and a line of Latin and Hangul
// text in the registered Liberation Sans and NanumGothic fonts.
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    for (const char *path : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                             "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                             "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                             "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(path));

    QMainWindow window;
    for (const char *menu : {"File", "Option", "Link", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    auto *text = new QLabel(QString::fromUtf8("TEL : 02-555-0147  \xec\x84\x9c\xec\x9a\xb8"));
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("NanumGothic")});
    font.setPixelSize(13);
    text->setFont(font);
    window.setCentralWidget(text);
    window.resize(377, 355);
    window.show();
    return QApplication::exec();
}
