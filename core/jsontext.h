// Internal to the core library: JSON text written straight from values, in
// exactly the form QJsonDocument::toJson(QJsonDocument::Indented) gives,
// without building QJsonObject values first.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringView>

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace qv {

// Takes the text piece by piece; false stops the writing.
using JsonSink = std::function<bool(const char* data, size_t size)>;

// The caller writes the members of an object in the order QJsonObject
// keeps its keys (ascending UTF-16 code units).
class JsonText {
public:
    // The whole text in memory, for take().
    explicit JsonText(qsizetype capacity = 64 * 1024);
    // The text handed to `sink` in pieces of about `chunk` bytes: a large
    // text never sits whole in memory (fresh memory costs more to touch
    // than the text costs to write).
    JsonText(JsonSink sink, qsizetype chunk);

    // The text so far, and the writer emptied (in memory only).
    QByteArray take();
    // The rest of the text to the sink; false when the sink refused a piece
    // (it then got nothing more).
    bool finish();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // A member's key; its value follows.
    template <size_t N>
    void key(const char (&name)[N])
    {
        separate();
        reserve(N + 3);
        *m_at++ = '"';
        std::memcpy(m_at, name, N - 1);
        m_at += N - 1;
        std::memcpy(m_at, "\": ", 3);
        m_at += 3;
    }
    void key(QStringView name);
    // Before each element of an array.
    void element() { separate(); }

    void value(QStringView text);
    void value(const char* latin1);
    void value(qint64 number);
    void value(int number) { value(qint64(number)); }
    void value(bool flag);
    // Any object, as QJsonDocument writes it at this depth.
    void value(const QJsonObject& object);

private:
    void separate();
    void indent(size_t depth);
    void string(QStringView text);
    static void stringUnit(char*& at, const char16_t*& p, const char16_t* end);
    void reserve(size_t n)
    {
        if (size_t(m_end - m_at) < n)
            makeRoom(n);
    }
    void makeRoom(size_t n);
    bool flush();
    void raw(const char* bytes, size_t n)
    {
        reserve(n);
        std::memcpy(m_at, bytes, n);
        m_at += n;
    }

    JsonSink m_sink;
    bool m_sinkFailed = false;
    QByteArray m_text;
    char* m_at = nullptr;
    char* m_end = nullptr;
    // Per open object or array: whether a member has been written.
    std::vector<char> m_filled;
};

// One entry of a hash, for writing in key order.
template <typename T>
struct KeyedEntry {
    quint64 head;  // four code units of the key (see sortedEntries)
    const QString* key;
    const T* value;
};

// The entries of a hash in the order QJsonObject keeps its keys (ascending
// UTF-16 code units). Keys often share a long beginning ("IMG_0…"): each
// entry carries the four code units after the beginning all keys share,
// which decide most comparisons without reading the keys.
template <typename T>
std::vector<KeyedEntry<T>> sortedEntries(const QHash<QString, T>& hash)
{
    std::vector<KeyedEntry<T>> entries;
    entries.reserve(size_t(hash.size()));
    qsizetype shared = -1;
    QStringView first;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
        const QString& key = it.key();
        if (shared < 0) {
            first = key;
            shared = key.size();
        }
        shared = std::min(shared, key.size());
        qsizetype i = 0;
        while (i < shared && key.at(i) == first.at(i))
            ++i;
        shared = i;
        entries.push_back({0, &key, &it.value()});
    }
    for (KeyedEntry<T>& e : entries) {
        const QStringView key(*e.key);
        for (qsizetype i = shared; i < shared + 4; ++i)
            e.head = (e.head << 16) | (i < key.size() ? key.at(i).unicode() : 0u);
    }
    std::sort(entries.begin(), entries.end(), [](const KeyedEntry<T>& a, const KeyedEntry<T>& b) {
        if (a.head != b.head)
            return a.head < b.head;
        return *a.key < *b.key;
    });
    return entries;
}

}  // namespace qv
