// The work budget of one file, shared by every reader the file passes
// through (its metadata and its document text alike).
#pragma once

#include <QtGlobal>

#include <functional>
#include <limits>

namespace Search {

// What the readers on the calling thread did, whatever budget paid for
// it: bytes read from files, bytes inflated, structure steps taken. Only
// counted, never limited here: tests bound a hostile file by the work it
// caused (it never exceeds its budget), not by a clock.
struct Work {
    qint64 bytesRead = 0;
    qint64 bytesInflated = 0;
    qint64 steps = 0;
};
Work& threadWork();

// The work one reading of a file may cost: bytes read plus bytes inflated
// plus structure steps (each step weighs kStepCost), shared by every reader
// that reading passes through. Once spent, every reader stops.
class Budget {
public:
    static constexpr qint64 kPerFile = 160LL * 1024 * 1024;
    static constexpr qint64 kStepCost = 16;
    // Deflate never gives more than 1032 bytes for one byte of its stream.
    static constexpr qint64 kMaxInflateRatio = 1032;

    explicit Budget(qint64 units = kPerFile) : m_left(units) {}

    // The budget of a document's text from an archive of `fileSize` bytes.
    // Its text has no bound but 16 MiB per part, and an archive whose entries
    // each keep to their own bytes cannot inflate more than its size times
    // the deflate ratio, reading each byte about twice (directory, then
    // data) besides its tail: such an archive never spends this. One whose
    // directory points many entries at the same bytes, a zip bomb, stops
    // here, after work in proportion to its size.
    static Budget forArchive(qint64 fileSize)
    {
        constexpr qint64 kTail = 1024 * 1024;
        constexpr qint64 kPerByte = kMaxInflateRatio + 8;
        constexpr qint64 kLargest = (std::numeric_limits<qint64>::max() - kTail) / kPerByte;
        return Budget(kTail + qBound<qint64>(0, fileSize, kLargest) * kPerByte);
    }

    // False once the search is cancelled: the rest is then spent, as by a
    // refused spend.
    bool going() { return spend(0); }
    // Takes `units` when they are left; otherwise spends the rest and refuses.
    bool spend(qint64 units)
    {
        // A cancelled search spends the rest at once, so every reader stops
        // at its next read or step, between parts and sections of a file.
        if (m_cancel && *m_cancel && (*m_cancel)()) {
            m_left = 0;
            return false;
        }
        if (units < 0)
            units = 0;
        if (units > m_left) {
            m_left = 0;
            return false;
        }
        m_left -= units;
        return true;
    }
    bool step(qint64 steps = 1)
    {
        if (!spend(steps * kStepCost))
            return false;
        threadWork().steps += steps;
        return true;
    }
    bool exhausted() const { return m_left <= 0; }
    qint64 left() const { return m_left; }
    // The search's cancel function, asked at every spend; it must outlive
    // the budget and be safe to call from any thread.
    void setCancel(const std::function<bool()>* cancel) { m_cancel = cancel; }

private:
    qint64 m_left;
    const std::function<bool()>* m_cancel = nullptr;
};

}  // namespace Search
