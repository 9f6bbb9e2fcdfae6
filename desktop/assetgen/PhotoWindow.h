// Windows and glazed doors for the painted photographs: a frame holding a row
// of units (fixed lights, awning, casement, double-hung or sliding sashes),
// an optional half-round or elliptical head with spokes, grid bars, trim and
// glass that shows a view and a touch of reflection.
#pragma once

#include "PhotoOutdoor.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <vector>

class QPainter;

namespace photo {

enum class Sash { Fixed, Awning, Casement, DoubleHung, Slider };
enum class Head { Flat, HalfRound, Ellipse };

struct WindowLook
{
    QColor frame = QColor(248, 247, 242);
    QColor hardware = QColor(70, 66, 60);
    double frameWidth = 4;
    double sashWidth = 3;
    std::vector<Sash> units{Sash::Fixed}; // side by side, left to right
    std::vector<double> widths;           // relative unit widths; empty for equal
    int litesAcross = 1;                  // grid of each glass
    int litesDown = 1;
    Head head = Head::Flat;
    double rise = 0; // height of the head above the rectangular part
    int spokes = 0;  // bars of the head, fanning from the middle of its base
    int headLitesDown = 1;
    double casing = 5; // the trim around the frame; 0 for none
    bool sill = true;
    double open = 0;      // how far awning and casement sashes stand open, 0 to 1
    int openUnit = -1;    // which unit is open; -1 for all that can open
    bool outside = false; // seen from outside: no crank handles, a darker glass
};

void drawWindow(QPainter &p, const QRectF &bounds, const WindowLook &look, const View &view);

// Glass in the painter's current coordinates showing the view and reflections.
void glassPane(QPainter &p, const QPainterPath &area, const View &view, bool outside);

// Interior glimpse for glass seen from outside: a dim room with a lamp's glow.
View interiorGlimpse(const QColor &wall, std::uint32_t seed);

} // namespace photo
