// The deployment page of the settings dialog: export and import of the
// whole configuration, the central configuration imported at start, the
// deployment templates and the configuration lock.
#include "dialogs/settingsdialog.h"

#include "app/controller.h"
#include "app/messages.h"
#include "app/modaldialogs.h"
#include "core/buildinfo.h"
#include "core/bidi.h"
#include "dialogs/settingslayout.h"
#include "help/helpcontext.h"
#include "platform/base/fileio.h"
#include "platform/filenames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace qv {

using namespace settingsui;

namespace {

// Falls back to the theme's "configure" icon; if the theme has neither, the button has no icon.
QIcon deployIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon::fromTheme(QStringLiteral("configure")));
}

// What an export would replace at `path`, links followed as the write does.
enum class Target { Free, File, Other };

// Example: a missing path, or a link whose entry reports no time, gives Free; a regular file gives
// File; a folder gives Other.
Target exportTarget(const QString& path)
{
    const platform::EntryFacts facts = platform::entryFacts(platform::nativePath(path));
    // A link to nothing: the export makes what it names.
    if (facts.kind == platform::EntryKind::Missing || (facts.kind == platform::EntryKind::Link && !facts.hasTime))
        return Target::Free;
    return facts.isFile ? Target::File : Target::Other;
}

}  // namespace

// Two patterns: names ending in "." plus kApplicationName plus ".json", which exportFileName
// produces, and one fixed second ending.
QString SettingsDialog::configFilter()
{
    return tr("Configuración de Brindlewick Quorvane (*.%1.json *.quorvane.json)")
        .arg(QLatin1String(buildinfo::kApplicationName));
}

// An empty choice stays empty and a name ending in .json is kept. Any other name gets the
// application's ending: "oficina" becomes "oficina." + kApplicationName + ".json", and
// "oficina.txt" keeps its .txt before that ending.
QString SettingsDialog::exportFileName(const QString& chosen)
{
    if (chosen.isEmpty() || chosen.endsWith(QLatin1String(".json")))
        return chosen;
    return chosen + QLatin1Char('.') + QLatin1String(buildinfo::kApplicationName) + QLatin1String(".json");
}

// buildUi deletes the content that holds the widget whose handler calls this, so the rebuild is
// queued until that handler has returned. The saved row brings the user back to the same page.
void SettingsDialog::queueRebuild()
{
    savedPage = pageList ? pageList->currentRow() : 0;
    QMetaObject::invokeMethod(this, [this] { buildUi(); }, Qt::QueuedConnection);
}

void SettingsDialog::exportConfiguration()
{
    helpctx::Guard guard("despliegue-exportar");
    // The dialog's own overwrite question would ask about the name before
    // its ending is added: the question is asked below, for the real file.
    const QPointer<SettingsDialog> self(this);
    const QString chosen = saveFileName(this, tr("Exportar la configuración"),
                                        QDir::homePath() + QLatin1String("/configuracion.brindlewick-qvx.json"),
                                        configFilter(), QFileDialog::DontConfirmOverwrite);
    // The file dialog runs an event loop of its own. If the settings dialog was destroyed
    // meanwhile, self is null and nothing below may touch this.
    if (!self)
        return;
    const QString path = exportFileName(chosen);
    // Empty when no name was chosen.
    if (path.isEmpty())
        return;
    const QString shown = isolated(QDir::toNativeSeparators(platform::shownFileName(path)));
    const Target target = exportTarget(path);
    // A folder, FIFO or device is never replaced: no question to answer first.
    if (target == Target::Other) {
        Messages::warning(this, tr("Exportar"), tr("«%1» no es un archivo normal; elija otro nombre.").arg(shown));
        return;
    }
    // Only a regular file brings a question; a free target is written without one.
    if (target == Target::File
        && !Messages::confirm(this, tr("Exportar"), tr("«%1» ya existe. ¿Reemplazarlo?").arg(shown), tr("Reemplazar"),
                              true))
        return;
    QString error;
    // The controller's failure text is shown as it comes.
    if (!controller->exportConfig(path, &error))
        Messages::warning(this, tr("Exportar"), error);
}

void SettingsDialog::importConfiguration()
{
    helpctx::Guard guard("despliegue-importar");
    const QPointer<SettingsDialog> self(this);
    // A cancelled choice ends here, as does a dialog destroyed while the file dialog was open.
    const QString path = openFileName(this, tr("Importar una configuración"), QDir::homePath(), configFilter());
    if (!self || path.isEmpty())
        return;
    // The file is read and checked before the question: a file that cannot
    // be imported is said so at once.
    QString error;
    // The controller calls this confirmation itself, after reading and checking the file. A
    // failure that leaves error empty shows no message below.
    const bool imported = controller->importConfig(path, &error, [this] {
        return Messages::confirm(this, tr("Importar"),
                                 tr("La configuración actual se reemplaza (antes se guarda como instantánea). "
                                    "¿Continuar?"),
                                 tr("Importar"), false);
    });
    // The confirmation is a second nested event loop, so the dialog's survival is checked again.
    if (!self)
        return;
    if (!imported) {
        if (!error.isEmpty())
            Messages::warning(this, tr("Importar"),
                              tr("No se pudo importar «%1». %2")
                                  .arg(isolated(platform::shownFileName(QFileInfo(path).fileName())), error));
        return;
    }
    // Every page shows the imported configuration, and none writes its old
    // values back.
    documentReplaced();
}

// Built on each buildUi call; every control starts from the current settings.
QWidget* SettingsDialog::buildDeploy()
{
    const Settings& s = controller->document().settings;
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Despliegue")));

    auto* transferGroup = new QGroupBox(tr("Exportar e importar"));
    auto* transferLayout = new QVBoxLayout(transferGroup);
    transferLayout->addWidget(note(tr("Un solo archivo con toda la configuración: cercos, distribuciones, reglas y "
                                      "apariencia. Sirve para instalar la misma en varias PC.")));
    auto* transferRow = new QHBoxLayout;
    auto* exportButton = new QPushButton(deployIcon("document-export"), tr("Exportar…"));
    exportButton->setObjectName(QStringLiteral("exportConfig"));
    connect(exportButton, &QPushButton::clicked, this, &SettingsDialog::exportConfiguration);
    auto* importButton = new QPushButton(deployIcon("document-import"), tr("Importar…"));
    importButton->setObjectName(QStringLiteral("importConfig"));
    connect(importButton, &QPushButton::clicked, this, &SettingsDialog::importConfiguration);
    transferRow->addWidget(exportButton);
    transferRow->addWidget(importButton);
    transferRow->addStretch();
    transferLayout->addLayout(transferRow);
    layout->addWidget(transferGroup);

    auto* centralGroup = new QGroupBox(tr("Configuración central"));
    auto* centralForm = new QFormLayout(centralGroup);
    auto* centralRow = new QHBoxLayout;
    auto* central = new QLineEdit(s.loadAtStartPath);
    central->setObjectName(QStringLiteral("loadAtStartPath"));
    central->setPlaceholderText(tr("(ninguna)"));
    // Writes the trimmed text each time editing finishes. An empty field stores an empty path,
    // which shows as the placeholder.
    connect(central, &QLineEdit::editingFinished, this, [this, central] {
        const QString path = central->text().trimmed();
        controller->changeSettings([path](Settings& s) { s.loadAtStartPath = path; });
    });
    auto* choose = new QPushButton(tr("Elegir…"));
    choose->setObjectName(QStringLiteral("chooseCentral"));
    connect(choose, &QPushButton::clicked, this, [this, central] {
        QString path;
        // The file dialog's loop may run a rebuild that deletes this field; field turns null if it
        // does.
        const QPointer<QLineEdit> field(central);
        {
            helpctx::Guard guard("despliegue-central");
            path = openFileName(this, tr("Configuración central"), QDir::homePath(), configFilter());
        }
        // The page may have been built anew meanwhile.
        if (!field)
            return;
        if (!path.isEmpty())
            central->setText(path);
        // Emitted even when the file dialog was cancelled, so text typed but not yet committed is
        // written too.
        emit central->editingFinished();  // written at once, chosen or not
    });
    centralRow->addWidget(central, 1);
    centralRow->addWidget(choose);
    centralForm->addRow(tr("Cargar al iniciar desde:"), centralRow);
    centralForm->addRow(note(tr("Si el archivo cambió desde la última vez (por ejemplo, en una carpeta compartida "
                                "de la red), Brindlewick Quorvane lo importa al iniciar.")));
    layout->addWidget(centralGroup);

    auto* templateGroup = new QGroupBox(tr("Plantillas de despliegue"));
    auto* templateForm = new QFormLayout(templateGroup);
    auto* templateRow = new QHBoxLayout;
    auto* templates = new QComboBox;
    templates->setObjectName(QStringLiteral("deployTemplate"));
    // Each item carries its Document::Template value as an int, read back on apply.
    templates->addItem(tr("Bloqueada: cercos fijos y configuración bloqueada"), int(Document::Locked));
    templates->addItem(tr("Flexible: cercos fijos, configuración libre"), int(Document::Flexible));
    templates->addItem(tr("Libre: nada bloqueado"), int(Document::Free));
    auto* apply = new QPushButton(tr("Aplicar"));
    apply->setObjectName(QStringLiteral("applyTemplate"));
    connect(apply, &QPushButton::clicked, this, [this, templates] {
        {
            helpctx::Guard guard("despliegue-plantillas");
            if (!Messages::confirm(this, tr("Plantillas de despliegue"),
                                   tr("¿Aplicar «%1»?").arg(templates->currentText()), tr("Aplicar"), false))
                return;
        }
        // The template changes settings that every page shows, so the whole dialog is rebuilt once
        // this handler has returned.
        controller->applyTemplate(Document::Template(templates->currentData().toInt()));
        queueRebuild();
    });
    templateRow->addWidget(templates, 1);
    templateRow->addWidget(apply);
    templateForm->addRow(templateRow);
    layout->addWidget(templateGroup);

    auto* lockGroup = new QGroupBox(tr("Bloqueo"));
    auto* lockLayout = new QVBoxLayout(lockGroup);
    auto* lock = new QCheckBox(tr("Bloquear la configuración (no se pueden crear, cambiar ni borrar cercos)"));
    lock->setObjectName(QStringLiteral("configLocked"));
    lock->setChecked(s.configLocked);
    // A rebuild follows because the lock decides which pages and groups are enabled.
    connect(lock, &QCheckBox::toggled, this, [this](bool on) {
        controller->changeSettings([on](Settings& s) { s.configLocked = on; });
        queueRebuild();
    });
    lockLayout->addWidget(lock);
    layout->addWidget(lockGroup);

    // The lock group is left enabled so the lock can be undone from here.
    if (s.configLocked) {
        transferGroup->setEnabled(false);
        centralGroup->setEnabled(false);
        templateGroup->setEnabled(false);
    }

    layout->addStretch();
    return page(layout);
}

}  // namespace qv
