// The yardstick for start-up: an empty Qt window of the main window's size,
// shown and run the plain way.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(377, 355); // the main window with its menu bar
    window.show();
    return QApplication::exec();
}
