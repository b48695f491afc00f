/*
 * Derives colors from images and reshapes them in HSV. dominantColor shrinks an image to 48×48,
 * pools grey pixels apart from coloured ones, buckets the coloured pixels into 24 hue bins and
 * lets the heaviest bin compete with the grey pool. tintFromWallpaper turns that result into a
 * light, vivid tint, and tintImage blends such a tint into an icon, in neon mode adding a faint
 * halo. adjustColor scales saturation and value by percentages.
 */
#include "core/colors.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace qv {

namespace {

constexpr int kSampleSize = 48;
constexpr int kHueBins = 24;
// A coloured pixel weighs at most 1.4 (full saturation and value), so greys win only when they
// clearly outnumber the strongest hue.
constexpr double kGreyWeight = 0.15;
constexpr qreal kHaloOpacity = 0.18;

// Grey, black and white carry hue -1 when built from RGB but hue 0 when
// built from HSV; either way they have no saturation.
bool achromatic(const QColor& c)
{
    return c.hsvHueF() < 0 || c.hsvSaturationF() <= 0;
}

struct Bin {
    double weight = 0;
    double saturation = 0;
    double value = 0;
};

}  // namespace

QColor adjustColor(const QColor& c, int intensity, int saturation)
{
    float h = 0, s = 0, v = 0, a = 0;
    c.getHsvF(&h, &s, &v, &a);
    float s2 = std::clamp(saturation * s / 100.0f, 0.0f, 1.0f);
    float v2 = std::clamp(intensity * v / 100.0f, 0.0f, 1.0f);
    // Black scaled above 100% would stay black, so it rises with the excess instead: intensity 150
    // gives value 0.5.
    if (intensity > 100 && v == 0.0f)
        v2 = std::min((intensity - 100) / 100.0f, 1.0f);
    // Achromatic colors report hue -1, and they have no saturation, so hue 0 changes nothing.
    if (h < 0)
        h = 0;
    return QColor::fromHsvF(h, s2, v2, a);
}

QColor dominantColor(const QImage& image)
{
    if (image.isNull())
        return QColor(0x80, 0x80, 0x80);

    const QImage sample = image
                              .scaled(kSampleSize, kSampleSize, Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    std::array<Bin, kHueBins> bins{};
    double greyWeight = 0;
    double greyValue = 0;
    for (int y = 0; y < sample.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(sample.constScanLine(y));
        for (int x = 0; x < sample.width(); ++x) {
            float h = 0, s = 0, v = 0;
            QColor(line[x]).getHsvF(&h, &s, &v);
            // Hueless, washed-out (saturation below 0.15) and very dark (value below 0.12) pixels
            // join the grey pool.
            if (h < 0 || s < 0.15f || v < 0.12f) {
                greyWeight += kGreyWeight;
                greyValue += kGreyWeight * v;
                continue;
            }
            // The clamp keeps a hue of exactly 1.0 in the last bin; hue 0.5 lands in bin 12.
            const int bin = std::clamp(int(h * kHueBins), 0, kHueBins - 1);
            // The 0.4 keeps dark but saturated pixels counting.
            const double w = (v + 0.4) * s;
            bins[size_t(bin)].weight += w;
            bins[size_t(bin)].saturation += w * s;
            bins[size_t(bin)].value += w * v;
        }
    }

    int heaviest = 0;
    for (int i = 1; i < kHueBins; ++i) {
        if (bins[size_t(i)].weight > bins[size_t(heaviest)].weight)
            heaviest = i;
    }
    const Bin& top = bins[size_t(heaviest)];
    // Ties go to grey, which also covers an image without coloured pixels and so avoids dividing
    // by a zero weight below.
    if (greyWeight >= top.weight)
        return QColor::fromHsvF(0, 0, greyWeight > 0 ? greyValue / greyWeight : 0.5, 1);
    // The hue is the bin's centre (bin 12 gives 0.521); saturation and value are weighted
    // averages.
    return QColor::fromHsvF((heaviest + 0.5) / kHueBins, top.saturation / top.weight,
                            top.value / top.weight, 1);
}

QColor tintFromWallpaper(const QColor& dominant)
{
    if (achromatic(dominant))
        return QColor::fromHsvF(0, 0, 0.92, 1);
    float h = 0, s = 0, v = 0;
    dominant.getHsvF(&h, &s, &v);
    return QColor::fromHsvF(h, std::clamp(s, 0.45f, 0.85f), std::max(v, 0.85f), 1);
}

QImage tintImage(const QImage& icon, const QColor& tint, int strength, bool neon)
{
    if (strength < 1 || icon.isNull())
        return icon;
    // Strength is capped at 100, giving a mix factor in (0, 1].
    const double m = std::min(strength, 100) / 100.0;

    QColor work = tint;
    if (neon) {
        // Full saturation and value of the tint's hue; an achromatic tint
        // has no hue to saturate and glows white.
        work = achromatic(tint) ? QColor::fromHsvF(0, 0, 1, 1)
                                : QColor::fromHsvF(tint.hsvHueF(), 1, 1, 1);
    }
    const double wr = work.red() * m;
    const double wg = work.green() * m;
    const double wb = work.blue() * m;

    QImage tinted = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < tinted.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            // The pixels are premultiplied, so dividing by alpha recovers the straight color.
            const double r = qRed(line[x]) * 255.0 / a;
            const double g = qGreen(line[x]) * 255.0 / a;
            const double b = qBlue(line[x]) * 255.0 / a;
            // Luminance is mapped to 0.35..1 so dark pixels still take some tint.
            const double l = 0.35 + 0.65 * (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255.0;
            const auto channel = [&](double own, double workTimesM) {
                const double mixed = own * (1 - m) + workTimesM * l;
                // Re-premultiplying and clamping to alpha keeps every channel at or below alpha,
                // as the format needs.
                return std::clamp(int(mixed * a / 255.0), 0, a);
            };
            line[x] = qRgba(channel(r, wr), channel(g, wg), channel(b, wb), a);
        }
    }
    if (!neon)
        return tinted;

    QImage glyph = tinted;
    {
        QPainter p(&glyph);
        // SourceIn keeps the glyph's alpha and paints it in the neon color.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(glyph.rect(), work);
    }
    QImage out(tinted.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // The halo radius is 1 below 48 pixels wide, otherwise width/24 (96 gives 4).
    const int radius = tinted.width() < 48 ? 1 : tinted.width() / 24;
    QPainter p(&out);
    p.setOpacity(kHaloOpacity);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Copies at each offset in a disk overlap, so the halo grows denser near the glyph.
            if (dx * dx + dy * dy <= radius * radius)
                p.drawImage(dx, dy, glyph);
        }
    }
    p.setOpacity(1);
    p.drawImage(0, 0, tinted);
    p.end();
    return out;
}

}  // namespace qv
