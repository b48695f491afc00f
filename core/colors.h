// Colour effects of fences and icons. Pure; dominantColor and
// tintFromWallpaper also run on worker threads.
#pragma once

#include <QColor>
#include <QImage>

namespace qv {

// The colour with its saturation and value scaled by percentages (100
// leaves them); intensity above 100 lifts black to a grey.
QColor adjustColor(const QColor& c, int intensity, int saturation);
// The main colour of an image: the heaviest of 24 hue bins, or a grey when
// grey pixels outweigh it.
QColor dominantColor(const QImage& image);
// A clear, light tint from a dominant colour; a light grey for an
// achromatic one (no hue, or no saturation).
QColor tintFromWallpaper(const QColor& dominant);
// The icon tinted towards the colour by strength percent, keeping its
// shading; neon adds a halo of the tint's hue within the icon's rectangle.
QImage tintImage(const QImage& icon, const QColor& tint, int strength, bool neon);

}  // namespace qv
