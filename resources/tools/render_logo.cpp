// Renders the logo master (icons/logo.svg) into the PNG sizes the program
// embeds. Run by hand after changing the master:
//   cmake --build build --target render_logo && build/bin/render_logo resources/icons
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_logo <icons folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer svg(dir + QStringLiteral("/logo.svg"));
    if (!svg.isValid())
        return 1;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        if (!image.save(dir + QStringLiteral("/logo-%1.png").arg(size)))
            return 1;
    }
    return 0;
}
