// Auto-sized labels: a label as wide as its text and as tall as its font
// needs, anchored at the edge its alignment names.
#pragma once

#include <QString>

#include <climits>

class QLabel;

// Keeps the right edge of a right-aligned label, else the left one; a
// left-anchored label that would run past rightLimit moves left instead.
void fitToText(QLabel *label, int rightLimit = INT_MAX);
void setAutoSizedText(QLabel *label, const QString &text);
