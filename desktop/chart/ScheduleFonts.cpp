// The schedule's and the order's faces, one for each kind of text.
#include "chart/ScheduleLayout.h"

#include "fonts/Typefaces.h"

namespace chart {

QFont ScheduleLayout::nameFont()
{
    return fonts::chartFont(20, {.bold = true});
}

QFont ScheduleLayout::siteFont()
{
    return fonts::chartFont(12);
}

QFont ScheduleLayout::overviewFont()
{
    return fonts::chartFont(11);
}

// titleAt() also measures the last warned line in this face, to set the warning mark just behind
// it.
QFont ScheduleLayout::warnedFont()
{
    return fonts::chartFont(11, {.bold = true});
}

// Sets the texts of both headers. columnWidths() measures the headings in it too, so a larger face
// can widen the columns and leave less to the location.
QFont ScheduleLayout::headingFont()
{
    return fonts::chartFont(10, {.bold = true});
}

QFont ScheduleLayout::markFont()
{
    return fonts::chartFont(12, {.bold = true});
}

QFont ScheduleLayout::locationFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::measuredFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::unitFont()
{
    return fonts::chartFont(10);
}

QFont ScheduleLayout::diagonalsFont()
{
    return fonts::chartFont(10);
}

QFont ScheduleLayout::quantityFont()
{
    return fonts::chartFont(12, {.bold = true});
}

// The size column holds texts in this face, typeFont(), lineFont() and noSizeFont();
// columnWidths() takes the widest of the four.
QFont ScheduleLayout::sizeFont()
{
    return fonts::chartFont(12, {.bold = true});
}

QFont ScheduleLayout::noSizeFont()
{
    return fonts::chartFont(11, {.italic = true});
}

QFont ScheduleLayout::typeFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::lineFont()
{
    return fonts::chartFont(10);
}

QFont ScheduleLayout::roughOpeningFont()
{
    return fonts::chartFont(11);
}

// Stands in for the opening's texts in the table and, in the summary, in the feet column.
QFont ScheduleLayout::roughOpeningMissingFont()
{
    return fonts::chartFont(10, {.italic = true});
}

QFont ScheduleLayout::gapFont()
{
    return fonts::chartFont(11);
}

QFont ScheduleLayout::noteFont()
{
    return fonts::chartFont(10, {.italic = true});
}

QFont ScheduleLayout::warningFont()
{
    return fonts::chartFont(10, {.bold = true});
}

QFont ScheduleLayout::summaryHeadingFont()
{
    return fonts::chartFont(15, {.bold = true});
}

QFont ScheduleLayout::summaryFont()
{
    return fonts::chartFont(11);
}

// The summary's sizes are both measured and set in this face; changing it on one side only would
// give them a column of the wrong width.
QFont ScheduleLayout::summaryBoldFont()
{
    return fonts::chartFont(11, {.bold = true});
}

} // namespace chart
