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

// `in` compressed at level 6; `windowBits` as zlib takes it (-15: raw
// deflate as in ZIP entries, 15: with the zlib wrapper).
inline QByteArray deflated(const QByteArray& in, int windowBits)
{
    z_stream s{};
    deflateInit2(&s, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&s, uLong(in.size()))) + 64, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    s.avail_in = uInt(in.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.resize(qsizetype(s.total_out));
    deflateEnd(&s);
    return out;
}

// Entries by name, in order; `compress` deflates them (method 8), otherwise
// they are stored as they are (method 0).
inline QByteArray zipOf(const QList<QPair<QString, QByteArray>>& entries, bool compress = false)
{
    QByteArray out;
    QByteArray dir;
    for (const auto& [entryName, content] : entries) {
        const QByteArray name = entryName.toUtf8();
        const QByteArray packed = compress ? deflated(content, -15) : content;
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
        const QByteArray common = le(compress ? 8 : 0, 2) + le(0, 4) + le(crc, 4) + le(quint32(packed.size()), 4)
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
