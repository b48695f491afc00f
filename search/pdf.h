// A small reader of PDF objects, enough for the document information and
// the XMP packet of a PDF: cross-reference tables and streams with their
// chain of updates, object streams, FlateDecode with PNG predictors, and a
// scan for objects when the cross-reference data is unusable. Internal to
// the search library.
#pragma once

#include "search/readers.h"

#include <QHash>
#include <QPair>
#include <QSet>

namespace Search {

class Pdf {
public:
    struct Object {
        QByteArray body;
        qint64 streamStart = -1;
    };

    // Cross-reference sections read at most, in all.
    static constexpr int kMaxSections = 64;
    // Entries taken from one section, and objects known in all.
    static constexpr qint64 kMaxSectionEntries = 1 << 20;
    static constexpr qsizetype kMaxObjects = 1 << 21;

    Pdf(QFile& f, Budget* budget) : file(f), m_budget(budget) {}

    void read(Collector& collector);

    static QByteArray token(const QByteArray& bytes, qsizetype& pos);
    static QByteArray plainWord(const QByteArray& bytes, qsizetype& pos);
    static qint64 firstInt(const QByteArray& bytes);
    static QList<QPair<QByteArray, QByteArray>> entries(const QByteArray& dictionary);
    static QByteArray value(const QByteArray& dictionary, const char* key);

    QByteArray resolve(const QByteArray& value);
    Object object(int number);
    QByteArray streamData(const Object& object);
    void loadXref(qint64 offset, int depth);

    QFile& file;
    QHash<int, qint64> offsets;
    QHash<int, QPair<int, int>> compressedObjects;
    QByteArray trailer;
    QSet<qint64> visitedSections;
    int resolveDepth = 0;

private:
    bool known(qint64 number) const;
    QByteArray decodeString(const QByteArray& token) const;

    bool spend(qint64 steps) { return !m_budget || m_budget->step(steps); }

    Budget* m_budget;
    // The last object stream read, kept for the next object inside it.
    int m_cachedStream = 0;
    QByteArray m_cachedData;
    QByteArray m_cachedHeader;
};

}  // namespace Search
