// Test seam of FileOps::transfer: lets a test answer the conflict question,
// catch the warnings and hold the worker between steps. Product code never
// includes this header.
#pragma once

#include "desktop/fileops.h"

#include <functional>

class QWidget;

namespace qv::transferseam {

struct Replacements {
    // Replaces the conflict question (FileOps::askConflict).
    std::function<FileOps::ConflictChoice(const QString& name, bool* applyToAll, QWidget* parent)>
        ask;
    // Replaces the warning boxes.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> warn;
    // Runs on the worker thread before each step's work (after its cancel
    // check) with the step index.
    std::function<void(int step)> beforeStep;
};

// Empty functions restore the real behaviour.
void set(const Replacements& replacements);

}  // namespace qv::transferseam
