#include "wormhole/wormholeindex.h"

#include "core/fileio.h"
#include "platform/base/dirwalk.h"
#include "platform/filenames.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

namespace qv::wormhole {

namespace {

constexpr quint32 kMagic = 0x51565857;  // "QVXW"
constexpr quint32 kVersion = 2;
// zlib never packs more than about 1032 bytes into one: a header that
// promises more than that of the bytes present is a lie.
constexpr qint64 kMostInflation = 1032;
// Paths stop at 4096 bytes, so no real tree is deeper than this.
constexpr int kMaxDepth = 2048;
// An entry with a null name and no files: parent, two lengths, time, flag.
constexpr qint64 kSmallestEntry = 4 + 4 + 8 + 1 + 4;
// Entries made room for before they are read: a home of a million folders.
// Past that the list grows, moving its entries without copying them.
constexpr quint32 kMostReserved = 1 << 20;
static_assert(std::is_nothrow_move_constructible_v<Dir>);

// A name a path may be built from: not empty, not "." or "..", no "/" or NUL.
bool usableName(const char* name, qsizetype length)
{
    if (length == 0 || (name[0] == '.' && (length == 1 || (length == 2 && name[1] == '.'))))
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (name[i] == '/' || name[i] == 0)
            return false;
    }
    return true;
}

bool usableFileList(const QByteArray& files)
{
    if (files.isNull())
        return true;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = files.indexOf('\0', start);
        if (end < 0)
            end = files.size();
        if (!usableName(files.constData() + start, end - start))
            return false;
        if (end == files.size())
            return true;
        start = end + 1;
    }
}

quint32 bigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// The payload behind qCompress's form (32-bit size, zlib stream), read a
// piece at a time straight from the stream: the whole uncompressed payload
// is never held at once. The size is bounded before anything is read, no
// read goes past it, and the stream must end exactly there. Fields are in
// QDataStream's form (big-endian; a byte array is a 32-bit length, or
// 0xFFFFFFFF for a null one, and its bytes).
class PayloadReader {
public:
    PayloadReader(const char* block, qsizetype size)
    {
        if (size < 5)
            return;
        m_declared = bigEndian32(block);
        const qint64 compressed = size - 4;
        if (m_declared == 0 || m_declared > kMaxPayload || m_declared > compressed * kMostInflation + 64)
            return;
        if (inflateInit(&m_zs) != Z_OK)
            return;
        m_open = true;
        m_zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block + 4));
        m_zs.avail_in = uInt(compressed);
        m_ok = true;
    }
    ~PayloadReader()
    {
        if (m_open)
            inflateEnd(&m_zs);
    }
    PayloadReader(const PayloadReader&) = delete;
    PayloadReader& operator=(const PayloadReader&) = delete;

    bool ok() const { return m_ok; }
    // Declared bytes not read yet.
    qint64 left() const { return m_declared - m_taken; }

    quint32 u32()
    {
        char b[4];
        return read(b, 4) ? bigEndian32(b) : 0;
    }
    qint64 i64()
    {
        char b[8];
        if (!read(b, 8))
            return 0;
        return qint64((quint64(bigEndian32(b)) << 32) | bigEndian32(b + 4));
    }
    quint8 u8()
    {
        char b = 0;
        return read(&b, 1) ? quint8(b) : 0;
    }
    QByteArray bytes()
    {
        const quint32 length = u32();
        if (!m_ok || length == 0xFFFFFFFF)
            return QByteArray();
        if (qint64(length) > left()) {
            m_ok = false;
            return QByteArray();
        }
        QByteArray out(qsizetype(length), Qt::Uninitialized);
        return read(out.data(), length) ? out : QByteArray();
    }

    // Every declared byte read, and the stream (checksum included) ends
    // right there.
    bool finished()
    {
        if (!m_ok || m_taken != m_declared || m_begin != m_end)
            return false;
        if (m_ended)
            return true;
        char extra;
        m_zs.next_out = reinterpret_cast<Bytef*>(&extra);
        m_zs.avail_out = 1;
        return inflate(&m_zs, Z_NO_FLUSH) == Z_STREAM_END && m_zs.avail_out == 1;
    }

private:
    bool read(char* into, qint64 n)
    {
        if (!m_ok || n > left()) {
            m_ok = false;
            return false;
        }
        m_taken += n;
        const qint64 buffered = std::min<qint64>(n, m_end - m_begin);
        std::memcpy(into, m_buffer + m_begin, size_t(buffered));
        m_begin += buffered;
        into += buffered;
        n -= buffered;
        // A large field is inflated in place; small ones through the buffer.
        if (n >= qint64(sizeof m_buffer))
            return m_ok = inflateInto(into, n, n);
        if (n > 0) {
            const qint64 room = std::min<qint64>(sizeof m_buffer, m_declared - m_inflated);
            m_begin = 0;
            m_end = 0;
            if (!inflateInto(m_buffer, n, room))
                return m_ok = false;
            m_end = room - m_zs.avail_out;
            std::memcpy(into, m_buffer, size_t(n));
            m_begin = n;
        }
        return true;
    }

    // Inflates at least `need` and at most `room` bytes into `out`.
    bool inflateInto(char* out, qint64 need, qint64 room)
    {
        m_zs.next_out = reinterpret_cast<Bytef*>(out);
        m_zs.avail_out = uInt(room);
        while (room - qint64(m_zs.avail_out) < need) {
            if (m_ended)
                return false;
            // Z_OK: progress made; anything else but the end: damaged or
            // cut short.
            const int rc = inflate(&m_zs, Z_NO_FLUSH);
            if (rc == Z_STREAM_END)
                m_ended = true;
            else if (rc != Z_OK)
                return false;
        }
        m_inflated += room - qint64(m_zs.avail_out);
        return true;
    }

    z_stream m_zs{};
    bool m_open = false;
    bool m_ok = false;
    bool m_ended = false;
    qint64 m_declared = 0;
    qint64 m_taken = 0;     // handed to the caller
    qint64 m_inflated = 0;  // out of the stream
    char m_buffer[65536];
    qint64 m_begin = 0;
    qint64 m_end = 0;
};

class Walker {
public:
    const Index* previous = nullptr;
    Index* target = nullptr;
    const ScanOptions* options = nullptr;
    bool full = false;
    const std::atomic<bool>* cancel = nullptr;
    quint64 rootDevice = 0;
    QSet<QByteArray> excluded;
    int listed = 0;

    int walk(const QByteArray& path, const QByteArray& name, int parent, int previousEntry, int depth);
};

int Walker::walk(const QByteArray& path, const QByteArray& name, int parent, int previousEntry, int depth)
{
    if (cancel && cancel->load())
        return -1;
    if (depth > kMaxDepth)
        return -1;
    // Only the root is followed when it is a link; below it a link is never
    // a folder.
    const bool isRoot = parent < 0;
    platform::FolderStamp st;
    if (!platform::folderStamp(path.constData(), isRoot, &st) || !st.isFolder)
        return -1;
    const bool sameDevice = st.device == rootDevice;
    if (!sameDevice && !options->includeMounts)
        return -1;
    const int p = int(target->dirs.size());
    Dir entry;
    entry.parent = parent;
    entry.name = name;
    entry.modified = st.modifiedMs;
    entry.otherDevice = !sameDevice;
    target->dirs.append(std::move(entry));

    const Dir* before = (previousEntry >= 0 && previousEntry < previous->dirs.size())
        ? &previous->dirs.at(previousEntry) : nullptr;
    if (before && !full && before->modified == st.modifiedMs && before->otherDevice == !sameDevice) {
        target->dirs[p].files = before->files;
        target->dirs[p].children.reserve(before->children.size());
        for (int c : before->children) {
            const QByteArray& childName = previous->dirs.at(c).name;
            const int child = walk(path + '/' + childName, childName, p, c, depth + 1);
            if (child >= 0)
                target->dirs[p].children.append(child);
        }
        return p;
    }
    ++listed;

    QHash<QByteArray, int> table;
    if (before) {
        table.reserve(before->children.size());
        for (int c : before->children)
            table.insert(previous->dirs.at(c).name, c);
    }
    QByteArray files;
    QList<QByteArray> subdirs;
    const bool hidden = options->includeHidden;
    platform::listFolderEntries(path.constData(), isRoot,
                                [&](const char* entryName, std::size_t length, platform::EntryType type) {
        if (type == platform::EntryType::Other || type == platform::EntryType::Link
            || (!hidden && entryName[0] == '.'))
            return;
        if (!platform::isValidUtf8(entryName, length))
            return;  // cannot be shown or named again
        if (type == platform::EntryType::File) {
            if (!files.isEmpty())
                files.append('\0');
            files.append(entryName, qsizetype(length));
        } else {
            QByteArray dirName(entryName, qsizetype(length));
            if (!excluded.contains(dirName))
                subdirs.append(std::move(dirName));
        }
    });
    target->dirs[p].files = files;
    for (const QByteArray& s : std::as_const(subdirs)) {
        const int c = table.value(s, -1);
        const int child = walk(path + '/' + s, s, p, c, depth + 1);
        if (child >= 0)
            target->dirs[p].children.append(child);
    }
    return p;
}

}  // namespace

QString signatureOf(const QString& root, const ScanOptions& options)
{
    QStringList excludes = options.excludes;
    excludes.sort(Qt::CaseSensitive);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(root.toUtf8());
    hash.addData(options.includeHidden ? "h" : "-");
    hash.addData(options.includeMounts ? "m" : "-");
    hash.addData(excludes.join(QLatin1Char(';')).toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

int refresh(Index& index, const ScanOptions& options, bool full, const std::atomic<bool>* cancel)
{
    const QString signature = signatureOf(index.root, options);
    const bool same = signature == index.signature;
    if (index.root.isEmpty())
        return 0;
    const QByteArray rootPath = platform::encodeFileName(index.root);
    platform::FolderStamp rootStamp;
    if (!platform::folderStamp(rootPath.constData(), true, &rootStamp))
        return 0;

    const Index empty;
    Index fresh;
    fresh.root = index.root;
    fresh.signature = signature;
    // The tree seldom changes much between walks: room for the last one's.
    if (same)
        fresh.dirs.reserve(index.dirs.size());
    Walker walker;
    walker.previous = same ? &index : &empty;
    walker.target = &fresh;
    walker.options = &options;
    walker.full = full;
    walker.cancel = cancel;
    walker.rootDevice = rootStamp.device;
    for (const QString& name : options.excludes)
        walker.excluded.insert(name.toUtf8());
    walker.walk(rootPath, QByteArray(), -1, same && !index.dirs.isEmpty() ? 0 : -1, 0);

    if (!cancel || !cancel->load()) {
        index.root = fresh.root;
        index.signature = fresh.signature;
        index.dirs = std::move(fresh.dirs);
    }
    return walker.listed;
}

Index upToDate(const QString& path, const QString& root, const ScanOptions& options, bool full,
               const std::atomic<bool>* cancel, int* listed)
{
    Index index;
    {
        Index loaded = load(path);
        if (loaded.valid && loaded.root == root)
            index = std::move(loaded);
    }
    index.root = root;
    const QString signatureBefore = index.signature;
    const int n = refresh(index, options, full, cancel);
    if (listed)
        *listed = n;
    if ((!cancel || !cancel->load()) && (n > 0 || index.signature != signatureBefore))
        save(index, path);
    return index;
}

QString pathOf(const Index& index, int entry)
{
    QStringList parts;
    int guard = 0;
    while (entry > 0 && entry < index.dirs.size() && guard++ <= index.dirs.size()) {
        const Dir& d = index.dirs.at(entry);
        parts.prepend(QString::fromUtf8(d.name));
        entry = d.parent;
    }
    return parts.join(QLatin1Char('/'));
}

bool contains(const Index& index, const QString& relativePath)
{
    for (int i = 0; i < index.dirs.size(); ++i) {
        if (pathOf(index, i) == relativePath)
            return true;
    }
    return false;
}

bool save(const Index& index, const QString& path)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << index.root.toUtf8() << index.signature.toUtf8() << qint32(index.dirs.size());
        for (const Dir& d : index.dirs)
            out << qint32(d.parent) << d.name << qint64(d.modified) << quint8(d.otherDevice ? 1 : 0) << d.files;
    }
    QByteArray bytes;
    {
        QDataStream head(&bytes, QIODevice::WriteOnly);
        head << kMagic << kVersion;
    }
    bytes += qCompress(payload, 6);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return fileio::writeAtomically(path, bytes, nullptr);
}

Index load(const QString& path)
{
    QByteArray bytes;
    if (fileio::readRegular(path, kMaxPayload, &bytes, nullptr) != fileio::ReadResult::Ok
        || bytes.size() < 8)
        return Index();
    if (bigEndian32(bytes.constData()) != kMagic || bigEndian32(bytes.constData() + 4) != kVersion)
        return Index();
    PayloadReader in(bytes.constData() + 8, bytes.size() - 8);
    const QByteArray root = in.bytes();
    const QByteArray signature = in.bytes();
    const quint32 count = in.u32();
    // A count the payload cannot hold is a lie; room is made for the rest
    // at once, up to a cap that no damaged file can push further.
    if (!in.ok() || qint64(count) > in.left() / kSmallestEntry)
        return Index();
    Index index;
    index.root = QString::fromUtf8(root);
    index.signature = QString::fromUtf8(signature);
    index.dirs.reserve(qsizetype(std::min(count, kMostReserved)));
    std::vector<int> depth;  // no walk goes deeper than kMaxDepth: paths end first
    depth.reserve(std::min(count, kMostReserved));
    for (quint32 i = 0; i < count; ++i) {
        Dir d;
        const qint32 parent = qint32(in.u32());
        d.name = in.bytes();
        const qint64 modified = in.i64();
        const quint8 other = in.u8();
        d.files = in.bytes();
        if (!in.ok() || qint64(parent) >= qint64(i) || (i > 0 && parent < 0))
            return Index();
        // Names become paths: one that could step out of its folder, or
        // that no walk writes, means the file was damaged.
        if (i == 0 ? !d.name.isEmpty() : !usableName(d.name.constData(), d.name.size()))
            return Index();
        if (!usableFileList(d.files))
            return Index();
        d.parent = i == 0 ? -1 : parent;
        d.modified = modified;
        d.otherDevice = other != 0;
        depth.push_back(i == 0 ? 0 : depth[size_t(parent)] + 1);
        if (depth.back() > kMaxDepth)
            return Index();
        if (i > 0)
            index.dirs[parent].children.append(int(i));
        index.dirs.append(std::move(d));
    }
    if (!in.finished())
        return Index();
    index.valid = true;
    return index;
}

}  // namespace qv::wormhole
