// The third yardstick for start-up: the empty window's plain look with one
// line of the start screen's Latin and Hangul text in the window's fonts, and
// nothing else. What it costs over the empty window is what any window that
// shows this text pays, however the rest of it is built.
#include "fonts/Typefaces.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    fonts::startReadingConfiguration();
    QApplication application(argc, argv);
    fonts::requireFiles("text-window", fonts::WindowFontFiles);

    QLabel text(QString::fromUtf8("TEL : 02-555-0147  \xec\x84\x9c\xec\x9a\xb8"));
    text.setFont(fonts::liberationSans(11));
    text.resize(QUORVEL_CLIENT_WIDTH, QUORVEL_CLIENT_HEIGHT);
    text.show();
    return QApplication::exec();
}
