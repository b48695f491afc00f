// The work of a transfer apart from its questions: settling the target names
// of dropped items and running the steps. No widgets: conflicts reach the
// caller through `Ask`, errors come back as texts, so FileOps::transfer (which
// asks with a message box and shows a progress dialog) and any caller without
// a GUI drive the same code.
#pragma once

#include "desktop/fileops.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>

namespace qv {

class TransferWork {
public:
    // Answers the conflict for `name`; sets *applyToAll to answer every
    // later conflict the same way without asking.
    using Ask = std::function<FileOps::ConflictChoice(const QString& name, bool* applyToAll)>;

    struct Planned {
        QList<FileOps::Plan> steps;  // in drop order
        QStringList refused;         // folders that would go into themselves
        bool cancelled = false;      // a conflict was answered Cancel: no steps
    };

    // Settles a name for every dropped local item (absolute paths only)
    // in `destination`. Non-local, relative and missing items are left out;
    // a move within the same folder is nothing to do; a copy there, and a
    // clash between dropped names, get the next free numbered name.
    static Planned plan(const QList<QUrl>& urls, const QString& destination, bool move,
                        const Ask& ask);

    // Runs the steps in order until the end or until `cancel` is set (read
    // before each step; no step is interrupted). Returns one text per failed
    // step, "<target>: <reason>". `beforeStep`, when given, runs before each
    // step's work with its index.
    static QStringList run(const QList<FileOps::Plan>& steps, const QString& destination,
                           bool move, const std::atomic_bool& cancel,
                           const std::function<void(int step)>& beforeStep = {});
};

}  // namespace qv
