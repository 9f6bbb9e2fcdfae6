// The yardstick for start-up: an empty Qt window of the main window's size,
// shown and run the plain way. Its size is the main window's client area.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(QUORVEL_CLIENT_WIDTH, QUORVEL_CLIENT_HEIGHT);
    window.show();
    return QApplication::exec();
}
