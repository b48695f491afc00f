// Our own chooser of the program that opens a file, for desktops where no
// portal offers one: the installed programs that declare the file's type,
// the default first, and a choice to make the chosen one the default.
#pragma once

#include "platform/appchoice.h"

#include <QDialog>

class QCheckBox;
class QListWidget;

namespace qv {

class ProgramChooser : public QDialog {
    Q_OBJECT
public:
    // `apps` as applicationsFor gives them; the first one is selected.
    ProgramChooser(const QString& path, const QList<platform::InstalledApp>& apps, const QString& typeName,
                   QWidget* parent = nullptr);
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
