// The one picture that is not a bitmap: the scalable program icon, kept as
// SVG text of the same design as the painted icons.
#pragma once

#include <QByteArray>
#include <QLatin1StringView>

inline constexpr QLatin1StringView ScalableIconPath("icons/quorvel.svg");

QByteArray scalableIconSvg();
