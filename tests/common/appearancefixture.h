// What the appearance tests share: a started controller over a temporary
// home, with one plain fence, and the editor's rows read back by label.
#pragma once

#include "app/controller.h"
#include "app/i18n.h"
#include "core/store.h"
#include "dialogs/appearancedialog.h"
#include "tests/common/controllerfixture.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include <memory>

namespace qvtest {

// Each start() discards the stored file first, so every test begins from a new store with one
// fence and with first run, autostart, automatic snapshots and hiding the native desktop all
// turned off.
struct AppearanceFixture {
    void start()
    {
        clearDesktop();
        QFile::remove(qv::Store::defaultPath());
        store = std::make_unique<qv::Store>(qv::Store::defaultPath());
        qv::Settings& s = store->doc().settings;
        s.firstRunDone = true;
        s.autostart = false;
        s.autoSnapshots = false;
        s.hideNativeWhileRunning = false;
        i18n = std::make_unique<qv::I18n>();
        controller = std::make_unique<qv::Controller>(store.get(), std::make_unique<RecordingBackend>(journal),
                                                      std::make_unique<RecordingDesktop>(journal), i18n.get());
        qvtest::startListed(*controller);
        fenceId = controller->createFence(controller->primaryScreenName(), QRect(40, 40, 300, 200),
                                          QStringLiteral("Trabajo"));
    }
    void stop()
    {
        // The controller goes first because it holds pointers to the store and translations;
        // pending deferred deletions then run while both still exist.
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        store.reset();
        i18n.reset();
    }

    std::unique_ptr<qv::Store> store;
    std::unique_ptr<qv::I18n> i18n;
    std::unique_ptr<qv::Controller> controller;
    Journal journal = std::make_shared<QStringList>();
    QString fenceId;
};

// One row of the editor's form: its label, its field (the control itself,
// or the container holding it) and, in per-fence mode, its box.
struct EditorRow {
    QString label;
    QWidget* field = nullptr;
    QCheckBox* same = nullptr;
    template <typename T>
    T* control() const
    {
        // The field itself when it is already a T, otherwise the first T among its descendants, or
        // null when there is none.
        if (auto* t = qobject_cast<T*>(field))
            return t;
        return field->findChild<T*>();
    }
};

inline QList<EditorRow> editorRows(qv::AppearanceEditor* editor)
{
    QList<EditorRow> rows;
    auto* form = qobject_cast<QFormLayout*>(editor->layout());
    // A layout that is not a form gives an empty list; a label cell that is not a QLabel leaves
    // the label empty.
    for (int i = 0; form && i < form->rowCount(); ++i) {
        EditorRow row;
        if (auto* label = qobject_cast<QLabel*>(form->itemAt(i, QFormLayout::LabelRole)->widget()))
            row.label = label->text();
        QWidget* field = form->itemAt(i, QFormLayout::FieldRole)->widget();
        row.field = field;
        // In per-fence mode the field cell is a container: the box is its last direct child
        // checkbox and the control is the first item of its layout.
        if (editor->isPerFence()) {
            const auto boxes = field->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly);
            row.same = boxes.isEmpty() ? nullptr : boxes.last();
            row.field = field->layout()->itemAt(0)->widget();
        }
        rows << row;
    }
    return rows;
}

inline EditorRow editorRow(qv::AppearanceEditor* editor, const QString& label)
{
    // The first row whose label matches exactly; a default row with a null field when none does.
    for (const EditorRow& row : editorRows(editor)) {
        if (row.label == label)
            return row;
    }
    return {};
}

}  // namespace qvtest
