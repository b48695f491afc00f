#include "wormhole/wormholeindex.h"

#include "core/fileio.h"
#include "platform/base/dirwalk.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <zlib.h>

namespace qv::wormhole {

namespace {

constexpr quint32 kMagic = 0x51565857;  // "QVXW"
constexpr quint32 kVersion = 2;
// zlib never packs more than about 1032 bytes into one: a header that
// promises more than that of the bytes present is a lie.
constexpr qint64 kMostInflation = 1032;
// Paths stop at 4096 bytes, so no real tree is deeper than this.
constexpr int kMaxDepth = 2048;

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

// The payload behind qCompress's form (32-bit size, zlib stream), with the
// size bounded before anything is allocated and the stream required to
// fill it exactly.
bool inflatePayload(const QByteArray& block, QByteArray* out)
{
    if (block.size() < 5)
        return false;
    const qint64 declared = bigEndian32(block.constData());
    const qint64 compressed = block.size() - 4;
    if (declared == 0 || declared > kMaxPayload || declared > compressed * kMostInflation + 64)
        return false;
    out->resize(qsizetype(declared));
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData() + 4));
    zs.avail_in = uInt(compressed);
    zs.next_out = reinterpret_cast<Bytef*>(out->data());
    zs.avail_out = uInt(declared);
    const int rc = inflate(&zs, Z_FINISH);
    const bool whole = rc == Z_STREAM_END && zs.total_out == uLong(declared);
    inflateEnd(&zs);
    if (!whole)
        out->clear();
    return whole;
}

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
    const QByteArray rootPath = QFile::encodeName(index.root);
    platform::FolderStamp rootStamp;
    if (!platform::folderStamp(rootPath.constData(), true, &rootStamp))
        return 0;

    const Index empty;
    Index fresh;
    fresh.root = index.root;
    fresh.signature = signature;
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
    QByteArray payload;
    if (!inflatePayload(bytes.mid(8), &payload))
        return Index();
    bytes.clear();

    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray root, signature;
    qint32 count = 0;
    in >> root >> signature >> count;
    Index index;
    QList<int> depth;  // no walk goes deeper than kMaxDepth: paths end first
    index.root = QString::fromUtf8(root);
    index.signature = QString::fromUtf8(signature);
    // Every entry takes at least 21 bytes, so the loop ends with the payload
    // whatever the count says.
    for (quint32 i = 0; i < quint32(count); ++i) {
        if (in.status() != QDataStream::Ok)
            return Index();
        Dir d;
        qint32 parent = -1;
        qint64 modified = 0;
        quint8 other = 0;
        in >> parent >> d.name >> modified >> other >> d.files;
        if (in.status() != QDataStream::Ok || qint64(parent) >= qint64(i) || (i > 0 && parent < 0))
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
        depth.append(i == 0 ? 0 : depth.at(parent) + 1);
        if (depth.last() > kMaxDepth)
            return Index();
        if (i > 0)
            index.dirs[parent].children.append(int(i));
        index.dirs.append(std::move(d));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return Index();
    index.valid = true;
    return index;
}

}  // namespace qv::wormhole
