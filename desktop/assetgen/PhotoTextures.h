// Surface textures for the painted photographs (wood, brick, fabric, roof
// shingles, siding, plaster, bark) and the finishing touches that make a flat
// painting read as a photograph. Everything is derived from explicit seeds.
#pragma once

#include "catalogue/catalogue.h"

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QSize>
#include <cstdint>

class QPainter;

namespace photo {

// The type photographs' size.
inline constexpr int Width =
    catalogue::PictureSizeOf(catalogue::ListContent::TypePhotographs).width;
inline constexpr int Height =
    catalogue::PictureSizeOf(catalogue::ListContent::TypePhotographs).height;

QColor mix(const QColor &a, const QColor &b, double t);
// Multiplies the colour's channels by factor (above 1 lightens, below darkens).
QColor shade(const QColor &c, double factor);
QColor withAlpha(const QColor &c, int alpha);

// Smooth value noise in about [-1, 1], and a few octaves of it.
double noise(double x, double y, std::uint32_t seed);
double fractalNoise(double x, double y, std::uint32_t seed, int octaves = 4);

// Boards run from top to bottom of the texture (along the depth of a floor).
// A piece length of 0 cuts the boards into random lengths.
QImage woodBoards(QSize size, const QColor &base, double boardWidth, std::uint32_t seed,
                  double pieceLength = 0);
QImage bricks(QSize size, const QColor &base, double brickWidth, double brickHeight,
              std::uint32_t seed);
QImage fabric(QSize size, const QColor &base, std::uint32_t seed);
QImage shingles(QSize size, const QColor &base, std::uint32_t seed);
QImage siding(QSize size, const QColor &base, double boardHeight, std::uint32_t seed);
QImage plaster(QSize size, const QColor &base, std::uint32_t seed);
QImage bark(QSize size, const QColor &base, std::uint32_t seed);
QImage paving(QSize size, const QColor &base, double stone, std::uint32_t seed);

// Draws the whole texture into a four-cornered area (top-left, top-right,
// bottom-right, bottom-left), in perspective when the area is not a rectangle.
void textureQuad(QPainter &p, const QImage &texture, const QPolygonF &quad);

// Light grain and a soft vignette over the finished picture.
void finishPhoto(QImage &image, std::uint32_t seed, double vignette = 0.18);

} // namespace photo
