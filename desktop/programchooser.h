// Our own chooser of the program that opens a file, for desktops where no
// portal offers one: the installed programs that declare the file's type,
// the default first, and a choice to make the chosen one the default; every
// installed program when none declares the type, with that choice only for
// a known type.
#pragma once

#include "platform/appchoice.h"

#include <QDialog>

class QCheckBox;
class QListWidget;

namespace qv {

class ProgramChooser : public QDialog {
    Q_OBJECT
public:
    enum class Offer {
        ProgramsOfTheType,  // those that declare the file's type
        AllPrograms,        // every installed one: none declares the type
    };
    // `apps` as applicationsFor or allApplications gives them; the first one
    // is selected. `typeName` is the type's description; empty for a type
    // that is not known, which is offered no default.
    ProgramChooser(const QString& path, const QList<platform::InstalledApp>& apps, const QString& typeName,
                   QWidget* parent = nullptr, Offer offer = Offer::ProgramsOfTheType);
    // The row chosen, or -1.
    int chosen() const;
    bool makeDefault() const;

    // Asks for a program and opens `path` with it; true only when one was
    // chosen and started. Without any program for the type it says so,
    // unless `quietWithout` (the caller then reports it its own way).
    static bool chooseAndOpen(const QString& path, QWidget* parent = nullptr, bool quietWithout = false);

private:
    QListWidget* m_list = nullptr;
    QCheckBox* m_default = nullptr;
};

}  // namespace qv
