// The "Reglas" page of the settings dialog: the ordered rules, the rules
// switch and sorting the loose icons now. Every edit changes the page's
// working copy of the rules and stores it whole, with the switch, through
// Controller::setRules.
#include "dialogs/settingsdialog.h"

#include "app/controller.h"
#include "app/messages.h"
#include "core/rules.h"
#include "dialogs/settingslayout.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace qv {

using namespace settingsui;

namespace {

// One fence a rule may send files to: its id is what Rule::fence stores, its title is what the
// fence combo shows, with a placeholder text for untitled fences.
struct FenceChoice {
    QString id;
    QString title;
};

// Builds the condition combo, whose item data is the Rule::Kind value as an int. The texts must
// follow the order of Rule::Kind with Rule::Everything as its last value, because the loop indexes
// the array by kind from 0 up to Everything.
QComboBox* kindCombo()
{
    auto* combo = new QComboBox;
    const QString texts[] = {
        SettingsDialog::tr("Es del tipo"),
        SettingsDialog::tr("Tiene la extensión"),
        SettingsDialog::tr("El nombre coincide con"),
        SettingsDialog::tr("Modificado hace menos de (días)"),
        SettingsDialog::tr("Modificado hace más de (días)"),
        SettingsDialog::tr("Pesa más de (KiB)"),
        SettingsDialog::tr("Pesa menos de (KiB)"),
        SettingsDialog::tr("El destino contiene"),
        SettingsDialog::tr("Todo lo demás"),
    };
    for (int kind = 0; kind <= Rule::Everything; ++kind)
        combo->addItem(texts[kind], kind);
    return combo;
}

// Builds the category picker; each item carries categoryKey() of its Category, and that string is
// what a category rule keeps in Rule::value. The texts follow the Category order from 0 up to
// Category::Other.
QComboBox* categoryCombo()
{
    auto* combo = new QComboBox;
    const QString texts[] = {
        SettingsDialog::tr("Carpetas"),    SettingsDialog::tr("Documentos"),
        SettingsDialog::tr("Imágenes"),    SettingsDialog::tr("Audio"),
        SettingsDialog::tr("Video"),       SettingsDialog::tr("Comprimidos"),
        SettingsDialog::tr("Programas y lanzadores"), SettingsDialog::tr("Otros"),
    };
    for (int c = 0; c <= int(Category::Other); ++c)
        combo->addItem(texts[c], categoryKey(Category(c)));
    return combo;
}

// Example values for the empty value editor; only extension and name-pattern rules get one, with
// entries separated by semicolons.
QString placeholderFor(Rule::Kind kind)
{
    if (kind == Rule::Extension)
        return QStringLiteral("pdf; odt; docx");
    if (kind == Rule::Wildcard)
        return QStringLiteral("factura*; *.tmp");
    return QString();
}

// findData gives -1 when no item carries the data, so a stored kind, category or fence the combo
// doesn't list shows as the first item. The rule keeps its stored value until the user picks
// something.
int indexOr0(const QComboBox* combo, const QVariant& data)
{
    return std::max(0, combo->findData(data));
}

}  // namespace

// Reads the controller's document once to fill the page; after that every edit works on the page's
// own copy of the rules.
QWidget* SettingsDialog::buildRules()
{
    const Document& doc = controller->document();
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Reglas")));
    layout->addWidget(note(tr("Cada archivo nuevo del escritorio va al cerco de la primera regla que cumple, de "
                              "arriba hacia abajo. «Todo lo demás» recibe lo que no cumple ninguna; conviene "
                              "dejarla última.")));
    auto* enabled = new QCheckBox(tr("Aplicar las reglas a los archivos nuevos"));
    enabled->setObjectName(QStringLiteral("rulesEnabled"));
    enabled->setChecked(doc.rulesEnabled);
    layout->addWidget(enabled);

    // Four columns: the rule's switch, its condition, its value editor and its target fence. Every
    // cell is a widget, so the table holds no items and rows are found through currentRow().
    auto* table = new QTableWidget(0, 4);
    table->setObjectName(QStringLiteral("rules"));
    table->setHorizontalHeaderLabels({tr("Activa"), tr("Condición"), tr("Valor"), tr("Cerco")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMinimumHeight(220);

    // Plain fences only: portals and wormholes never take sorted files.
    auto choices = std::make_shared<QList<FenceChoice>>();
    for (const Fence& f : doc.fences) {
        if (!f.portalPath.isEmpty() || f.wormhole.enabled)
            continue;
        choices->append({f.id, f.title.isEmpty() ? tr("(sin título)") : f.title});
    }
    // The working copy shared by every closure below; they outlive this function, so it lives in a
    // shared_ptr rather than on the stack.
    auto rules = std::make_shared<QList<Rule>>(doc.rules);
    Controller* c = controller;
    // Sends the whole list and the switch state on every edit, so the controller never receives a
    // partial change.
    const auto commit = [c, rules, enabled] { c->setRules(*rules, enabled->isChecked()); };

    // rebuild sits in a shared_ptr so the button handlers can call it; the function holds only a
    // weak_ptr to itself, since a strong one inside its own capture would keep it alive for ever.
    auto rebuild = std::make_shared<std::function<void()>>();
    const std::weak_ptr<std::function<void()>> weakRebuild = rebuild;
    *rebuild = [table, rules, choices, commit, weakRebuild] {
        // The strong pointer taken here is given to each condition combo's handler, which needs it
        // to run rebuild again later.
        const auto self = weakRebuild.lock();
        // Dropping all rows destroys their cell widgets and with them every connection made below,
        // so each rebuild wires the fresh widgets from scratch.
        table->setRowCount(0);
        for (int r = 0; r < rules->size(); ++r) {
            const Rule rule = rules->at(r);
            table->insertRow(r);

            auto* cell = new QWidget;
            auto* cellLayout = new QHBoxLayout(cell);
            cellLayout->setContentsMargins(6, 0, 6, 0);
            auto* on = new QCheckBox;
            on->setChecked(rule.enabled);
            cellLayout->addWidget(on);
            table->setCellWidget(r, 0, cell);

            QComboBox* kind = kindCombo();
            kind->setCurrentIndex(indexOr0(kind, int(rule.kind)));
            table->setCellWidget(r, 1, kind);

            QComboBox* category = nullptr;
            QLineEdit* edit = nullptr;
            // The value column depends on the kind: a category picker, a fixed label for
            // Everything, which takes no value, or a line edit for text and number conditions.
            if (rule.kind == Rule::Category) {
                category = categoryCombo();
                category->setCurrentIndex(indexOr0(category, rule.value));
                table->setCellWidget(r, 2, category);
            } else if (rule.kind == Rule::Everything) {
                table->setCellWidget(r, 2, new QLabel(SettingsDialog::tr("(cualquier archivo)")));
            } else {
                edit = new QLineEdit(rule.value);
                edit->setPlaceholderText(placeholderFor(rule.kind));
                table->setCellWidget(r, 2, edit);
            }

            auto* fence = new QComboBox;
            for (const FenceChoice& choice : *choices)
                fence->addItem(choice.title, choice.id);
            // With no plain fence the combo stays empty at index -1, and selecting an entry is
            // skipped.
            if (!choices->isEmpty())
                fence->setCurrentIndex(indexOr0(fence, rule.fence));
            table->setCellWidget(r, 3, fence);

            // Values are set: from here on every change commits.
            QObject::connect(on, &QCheckBox::toggled, on, [rules, commit, r](bool checked) {
                // Each handler captured its row index when the row was built; the check keeps a
                // stale index from writing past the end of the list.
                if (r < rules->size()) {
                    (*rules)[r].enabled = checked;
                    commit();
                }
            });
            // The queued rebuild runs after this handler returns; rebuilding inside it would
            // destroy the very combo whose signal is being delivered. With kind as the context
            // object, the queued call is dropped if the combo is already gone.
            QObject::connect(kind, &QComboBox::currentIndexChanged, kind, [rules, commit, r, kind, self] {
                if (r >= rules->size())
                    return;
                // After a kind change the old value no longer fits: a category rule starts at the
                // documents category, any other kind with an empty value. Switching a rule with
                // extension "pdf" to the type condition stores categoryKey(Category::Document).
                const auto k = Rule::Kind(kind->currentData().toInt());
                (*rules)[r].kind = k;
                (*rules)[r].value = k == Rule::Category ? categoryKey(Category::Document) : QString();
                commit();
                // The row gets its new value editor once this signal is over.
                QMetaObject::invokeMethod(
                    kind, [self] { (*self)(); }, Qt::QueuedConnection);
            });
            if (edit) {
                // Commits on editingFinished rather than on every keystroke, and trims the text,
                // so "  pdf; odt " is stored as "pdf; odt".
                QObject::connect(edit, &QLineEdit::editingFinished, edit, [rules, commit, r, edit] {
                    if (r < rules->size()) {
                        (*rules)[r].value = edit->text().trimmed();
                        commit();
                    }
                });
            }
            if (category) {
                QObject::connect(category, &QComboBox::currentIndexChanged, category,
                                 [rules, commit, r, category] {
                                     if (r < rules->size()) {
                                         (*rules)[r].value = category->currentData().toString();
                                         commit();
                                     }
                                 });
            }
            QObject::connect(fence, &QComboBox::currentIndexChanged, fence, [rules, commit, r, fence] {
                // An empty fence combo reports index -1; the check keeps that from storing an
                // empty fence id.
                if (r < rules->size() && fence->currentIndex() >= 0) {
                    (*rules)[r].fence = fence->currentData().toString();
                    commit();
                }
            });
        }
    };
    (*rebuild)();
    // The bool from toggled is dropped; commit reads the checkbox itself.
    connect(enabled, &QCheckBox::toggled, this, commit);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")), tr("Agregar"));
    add->setObjectName(QStringLiteral("ruleAdd"));
    // A rule needs a target fence, so adding is off when no plain fence exists; the handler checks
    // again.
    add->setEnabled(!choices->isEmpty());
    auto* remove = new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")), tr("Quitar"));
    remove->setObjectName(QStringLiteral("ruleRemove"));
    auto* up = new QPushButton(QIcon::fromTheme(QStringLiteral("go-up")), tr("Subir"));
    up->setObjectName(QStringLiteral("ruleUp"));
    auto* down = new QPushButton(QIcon::fromTheme(QStringLiteral("go-down")), tr("Bajar"));
    down->setObjectName(QStringLiteral("ruleDown"));
    auto* sortNow = new QPushButton(QIcon::fromTheme(QStringLiteral("view-sort")), tr("Ordenar el escritorio ahora"));
    sortNow->setObjectName(QStringLiteral("rulesApplyNow"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addStretch();
    buttons->addWidget(sortNow);

    // New rules go to the bottom as enabled category rules for documents aimed at the first plain
    // fence; the rebuild gives the new row its widgets.
    connect(add, &QPushButton::clicked, this, [rules, choices, commit, rebuild] {
        if (choices->isEmpty())
            return;
        Rule rule;
        rule.kind = Rule::Category;
        rule.value = categoryKey(Category::Document);
        rule.fence = choices->constFirst().id;
        rule.enabled = true;
        rules->append(rule);
        commit();
        (*rebuild)();
    });
    connect(remove, &QPushButton::clicked, this, [table, rules, commit, rebuild] {
        // currentRow is -1 when nothing is selected, and the list is then left alone.
        const int r = table->currentRow();
        if (r < 0 || r >= rules->size())
            return;
        rules->removeAt(r);
        commit();
        (*rebuild)();
    });
    connect(up, &QPushButton::clicked, this, [table, rules, commit, rebuild] {
        const int r = table->currentRow();
        // The top row can't move up, so r must be at least 1.
        if (r <= 0 || r >= rules->size())
            return;
        rules->swapItemsAt(r - 1, r);
        commit();
        (*rebuild)();
        // Rebuilding recreates every row and loses the selection; selecting the moved row again
        // lets repeated clicks keep moving the same rule.
        table->selectRow(r - 1);
    });
    connect(down, &QPushButton::clicked, this, [table, rules, commit, rebuild] {
        const int r = table->currentRow();
        // r + 1 must still be a row, so the last rule can't move down.
        if (r < 0 || r + 1 >= rules->size())
            return;
        rules->swapItemsAt(r, r + 1);
        commit();
        (*rebuild)();
        table->selectRow(r + 1);
    });
    connect(sortNow, &QPushButton::clicked, this, [this] {
        // Sorts the loose desktop icons with the stored rules and reports how many moved, with the
        // number formatted for the current locale.
        const int moved = controller->applyRulesNow();
        Messages::warning(this, tr("Reglas"), tr("Se ordenaron %1 íconos.").arg(QLocale().toString(moved)));
    });

    // Stretch factor 1 lets the table take the page's spare height.
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
    // The hint shows only when no plain fence existed while the page was built.
    if (choices->isEmpty())
        layout->addWidget(note(tr("Primero cree un cerco: las reglas mandan archivos a cercos.")));
    return page(layout);
}

}  // namespace qv
