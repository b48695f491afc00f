// Putting items into a big list of a relocatable type in place: the items
// behind the place move as one block of memory, and the list keeps its
// block (grown at its end, where the allocator can extend it) instead of
// being made anew elsewhere with room at its front, item by item, in
// memory touched for the first time.
#pragma once

#include <QList>

#include <utility>

namespace qv {

template <typename T>
void insertInPlace(QList<T>& list, qsizetype at, qsizetype count, const T& value)
{
    if (count <= 0)
        return;
    if (at == 0 && !list.isEmpty()) {
        // In front of the first: put in after it, then the first goes behind them.
        list.insert(1, count, value);
        T* data = list.data();
        for (qsizetype i = 0; i < count; ++i)
            std::swap(data[i], data[i + 1]);
        return;
    }
    list.insert(at, count, value);
}

template <typename T>
void insertInPlace(QList<T>& list, qsizetype at, T value)
{
    if (at == 0 && !list.isEmpty()) {
        list.insert(1, std::move(value));
        T* data = list.data();
        std::swap(data[0], data[1]);
        return;
    }
    list.insert(at, std::move(value));
}

}  // namespace qv
