// The printed pages' colours and picture scales, shared by the chart and the
// window schedule so that both look like one document family.
#pragma once

#include <QColor>

namespace chart::style {

inline const QColor Ink(0x1a, 0x1a, 0x1a);
inline const QColor Muted(0x55, 0x55, 0x55);
inline const QColor Accent(0x1f, 0x3a, 0x68);
inline const QColor Rule(0xb0, 0xb0, 0xb0);
inline const QColor HeaderFill(0xe4, 0xe8, 0xee);
inline const QColor Shade(0xf4, 0xf4, 0xf4);

// The photographs at half and the drawings at 0.64 of their pixel size keep
// them sharp on paper (about 144 and 112 pixels per inch).
inline constexpr double PhotoScale = 0.5;
inline constexpr double DrawingScale = 0.64;

} // namespace chart::style
