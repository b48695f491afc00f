// ZIP archives made in memory for fixtures and benchmarks (documents of the
// office formats are ZIP archives): stored or deflated entries with their
// CRCs, as unzip and our reader both accept them. Needs zlib.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <zlib.h>

namespace qvtest {

// `v` as `size` bytes, least significant first.
inline QByteArray le(quint32 v, int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// Entries by name, in order; `deflated` packs them (method 8), otherwise
// they are stored as they are (method 0).
inline QByteArray zipOf(const QList<QPair<QString, QByteArray>>& entries, bool deflated = false)
{
    QByteArray out;
    QByteArray dir;
    for (const auto& [entryName, content] : entries) {
        const QByteArray name = entryName.toUtf8();
        QByteArray packed = content;
        if (deflated) {
            z_stream s{};
            deflateInit2(&s, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
            packed = QByteArray(int(deflateBound(&s, uLong(content.size()))) + 64, '\0');
            s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
            s.avail_in = uInt(content.size());
            s.next_out = reinterpret_cast<Bytef*>(packed.data());
            s.avail_out = uInt(packed.size());
            deflate(&s, Z_FINISH);
            packed.resize(qsizetype(s.total_out));
            deflateEnd(&s);
        }
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
        const QByteArray common = le(deflated ? 8 : 0, 2) + le(0, 4) + le(crc, 4) + le(quint32(packed.size()), 4)
            + le(quint32(content.size()), 4) + le(quint32(name.size()), 2) + le(0, 2);
        const quint32 offset = quint32(out.size());
        out += QByteArray("PK\3\4", 4) + le(20, 2) + le(0, 2) + common + name + packed;
        dir += QByteArray("PK\1\2", 4) + le(20, 2) + le(20, 2) + le(0, 2) + common + le(0, 2) + le(0, 2) + le(0, 2)
            + le(0, 4) + le(offset, 4) + name;
    }
    const quint32 dirOffset = quint32(out.size());
    return out + dir + QByteArray("PK\5\6", 4) + le(0, 4) + le(quint32(entries.size()), 2)
        + le(quint32(entries.size()), 2) + le(quint32(dir.size()), 4) + le(dirOffset, 4) + le(0, 2);
}

}  // namespace qvtest
