// The window in which the user searches what one fence holds: a form of
// criteria, a search run in the background whose hits become rows while it
// runs, and the file actions on those rows (open, clipboard, rename, trash,
// delete, properties).
//
// Modeless; every open() makes a new window that deletes itself when
// closed. The search runs as one task on Qt's global thread pool; the task
// owns copies of the request and the scope, so closing the dialog cancels it
// and returns without waiting. Everything else runs on the GUI thread.
#pragma once

#include "search/searchengine.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QString>
#include <QStringList>

class QCheckBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TestSearchDialog;

namespace qv {

class Controller;

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    // What a search covers: the folders whose contents are searched and
    // explicit paths; both empty means there is nothing to search.
    struct Scope {
        QString title;        // shown by the dialog
        QStringList folders;
        QStringList items;
    };

    // Creates a new dialog for the scope, deleted when closed, and shows,
    // raises and activates it.
    static void open(Controller* controller, const Scope& scope, QWidget* parent);

    SearchDialog(Controller* controller, const Scope& scope, QWidget* parent);
    // Cancels a running search and returns at once; the task winds down by
    // itself and its further hits are discarded.
    ~SearchDialog() override;

    // The request the form describes, without folder and items. Size texts
    // that are not whole numbers of bytes give 0 here; sizeProblem() says so.
    Search::Options currentOptions() const;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onStartSearch();
    void onStopSearch();
    void onSearchFinished();
    void onResultsReady(int begin, int end);
    void onOpenResult(QTreeWidgetItem* item, int column);
    void onResultsMenu(const QPoint& pos);

private:
    friend class ::TestSearchDialog;

    void buildUi();
    void retranslateUi();
    // The message refusing a size field that holds no whole number of
    // bytes, or an empty text when both are usable.
    QString sizeProblem() const;
    void showProblem(const QString& text);
    void setRunning(bool running);
    // Removes the rows whose file is gone and, when idle, shows the count.
    void dropVanishedResults();

    // Result actions (searchdialogactions.cpp).
    QStringList selectedPaths() const;
    void openPath(const QString& path);
    void openPaths(const QStringList& paths);
    void putOnClipboard(const QStringList& paths, bool cut);
    // Renames the file of `row`, whose stored path is `path`, and updates
    // that row on success.
    void renamePath(const QString& path, QTreeWidgetItem* row);
    void deletePaths(const QStringList& paths);
    void deletePathsPermanently(const QStringList& paths);
    void addKeyActions();

    Controller* controller;
    Scope scope;
    QLineEdit* nameEdit = nullptr;
    QLineEdit* extensionsEdit = nullptr;
    QLineEdit* contentEdit = nullptr;
    QLineEdit* metadataEdit = nullptr;
    QLabel* scopeLabel = nullptr;
    QLineEdit* minSizeEdit = nullptr;
    QLineEdit* maxSizeEdit = nullptr;
    QCheckBox* subfoldersBox = nullptr;
    QCheckBox* hiddenBox = nullptr;
    QCheckBox* foldersBox = nullptr;
    QCheckBox* regexBox = nullptr;
    QCheckBox* dateBox = nullptr;
    QDateEdit* fromDateEdit = nullptr;
    QDateEdit* toDateEdit = nullptr;
    QWidget* dateRow = nullptr;
    QGroupBox* criteriaBox = nullptr;
    QFormLayout* criteriaForm = nullptr;
    QWidget* sizeRow = nullptr;
    QLabel* sizeUnitLabel = nullptr;
    QTreeWidget* results = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* stopButton = nullptr;
    QFutureWatcher<Search::Hit>* watcher = nullptr;
    bool running = false;
    int resultCount = 0;
};

}  // namespace qv
