// What the folder portal benchmarks share: a big folder of files and
// photos, and the icon list of Qt's own they are measured beside.
#pragma once

#include "bench/benchx.h"
#include "views/itempainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QSize>
#include <QString>

namespace bench {

// A folder of `count` files, every tenth a JPEG photo 320x240 of its own hue.
inline bool makePhotoFolder(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QHash<int, QByteArray> photos;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) {
            QByteArray& bytes = photos[i % 360];
            if (bytes.isEmpty()) {
                QImage photo(320, 240, QImage::Format_RGB32);
                photo.fill(QColor::fromHsv(i % 360, 160, 200));
                QBuffer buffer(&bytes);
                if (!buffer.open(QIODevice::WriteOnly) || !photo.save(&buffer, "JPEG"))
                    return false;
            }
            if (!writeFile(folder + QStringLiteral("/foto %1.jpg").arg(i, 5, 10, QLatin1Char('0')), bytes))
                return false;
        } else if (!writeFile(folder + QStringLiteral("/archivo %1.txt").arg(i, 5, 10, QLatin1Char('0')), "x")) {
            return false;
        }
    }
    return true;
}

// QListView in icon mode with our cells' size, over `model`.
inline QListView* iconList(const qv::CellMetrics& m, QAbstractItemModel* model, const QSize& size,
                           QWidget* parent = nullptr)
{
    auto* list = new QListView(parent);
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    list->setWordWrap(true);
    list->setIconSize(QSize(m.iconSize, m.iconSize));
    list->setGridSize(QSize(m.cellWidth, m.cellHeight));
    list->setModel(model);
    list->resize(size);
    return list;
}

}  // namespace bench
