// Icon tinting at 48 and 256 px, with and without the neon halo, beside
// ImageMagick's colorize of the same icon (process start and PNG included).
#include "bench/benchutil.h"
#include "core/colors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace qv;

namespace {

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(230, 180, 40));
    p.setPen(QPen(QColor(60, 40, 10), size / 16.0));
    p.drawRoundedRect(QRectF(size * 0.1, size * 0.2, size * 0.8, size * 0.65), size / 10.0, size / 10.0);
    return image;
}

void rowUs(const char* what, double ms)
{
    std::printf("  %-46s %9.1f us\n", what, ms * 1000);
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::offscreenByDefault();
    QGuiApplication app(argc, argv);
    QTemporaryDir tmp;
    const QColor tint(0x4F, 0xC3, 0xF7);
    const QString magick = QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16"));

    for (int size : {48, 256}) {
        const QImage source = icon(size);
        const int runs = 31;
        const QString png = tmp.filePath(QStringLiteral("icon%1.png").arg(size));
        source.save(png);
        const QString out = tmp.filePath(QStringLiteral("out.png"));
        std::printf("tintImage, %d px icon, strength 60, median of %d, run in turn\n", size, runs);
        tintImage(source, tint, 60, true);  // warm up the painting engine
        // The anchor reads and writes PNG in a process of its own, so ours
        // is also shown with the same PNG read and write.
        const std::vector<double> ms = bench::alternatingMediansMs(
            runs,
            {[&] { return !tintImage(source, tint, 60, false).isNull(); },
             [&] { return !tintImage(source, tint, 60, true).isNull(); },
             [&] { return tintImage(QImage(png), tint, 60, false).save(out); },
             [&] {
                 return !magick.isEmpty()
                     && bench::runCommand(QStringLiteral("'%1' '%2' -fill '%3' -colorize 60% '%4'")
                                              .arg(magick, png, tint.name(), out));
             }});
        rowUs("qv::tintImage", ms[0]);
        rowUs("qv::tintImage with neon halo", ms[1]);
        rowUs("qv::tintImage, PNG read and written", ms[2]);
        if (magick.isEmpty())
            std::printf("  %-46s %12s\n", "ImageMagick -colorize 60% (anchor)", "not installed: row skipped");
        else
            rowUs("ImageMagick -colorize 60% (anchor, a process)", ms[3]);
    }
    std::printf("dominantColor of a 3840x2160 wallpaper, median of 11\n");
    QImage wallpaper(3840, 2160, QImage::Format_RGB32);
    wallpaper.fill(QColor(40, 90, 160));
    bench::row("qv::dominantColor", bench::medianMs(11, [&] { dominantColor(wallpaper); }));
    return 0;
}
