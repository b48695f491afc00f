// What the search dialog is asked to search. The dialog itself comes later;
// until then the fences build their scope but offer no search.
#pragma once

#include <QString>
#include <QStringList>

namespace qv {

class SearchDialog {
public:
    // What a search covers: the folders whose contents are searched and
    // explicit paths; both empty means there is nothing to search.
    struct Scope {
        QString title;        // shown by the dialog
        QStringList folders;
        QStringList items;
    };
};

}  // namespace qv
