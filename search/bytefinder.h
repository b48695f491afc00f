// Finding one run of bytes in many blocks of memory: the raw content scan's
// substring search. Internal to the search library (and its tests).
#pragma once

#include <QByteArray>

namespace Search {

// Prepared once for a needle, then asked of every block. Candidates come
// from two bytes of the needle that are rare in text, checked together at
// 32 or 64 positions a step (the widest vectors the processor has); each
// candidate is then compared whole. The answer is that of any substring
// search: only the speed depends on the text and the processor.
class ByteFinder {
public:
    // The vector instructions a finder may use; Best picks the widest this
    // processor runs. Tests ask for each in turn.
    enum class Vectors { None, Sse2, Avx2, Best };

    explicit ByteFinder(const QByteArray& needle = QByteArray(), Vectors vectors = Vectors::Best);

    // Whether this build and processor run `vectors`.
    static bool supports(Vectors vectors);

    bool isEmpty() const { return m_needle.isEmpty(); }
    qsizetype size() const { return m_needle.size(); }

    // The first place of the needle in the `length` bytes at `data`, or -1;
    // an empty needle is found nowhere.
    qsizetype find(const char* data, qsizetype length) const;

private:
    QByteArray m_needle;
    // Offsets in the needle of its rarest byte and of the next rarest at
    // another offset (equal for a needle of one byte).
    qsizetype m_first = 0;
    qsizetype m_second = 0;
    Vectors m_vectors = Vectors::None;
};

}  // namespace Search
