#include "desktop/programchooser.h"

#include "app/messages.h"
#include "app/modaldialogs.h"
#include "core/bidi.h"
#include "core/fileio.h"
#include "desktop/logging.h"
#include "platform/filenames.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMimeDatabase>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cerrno>

namespace qv {

namespace {

// A mimeapps.list bigger than this is no one's hand-kept list.
constexpr qint64 kMaxMimeapps = 1024 * 1024;

// Into every list where it takes effect: the desktop's own lists that name
// a default for the type come before the common one. A program that does
// not say it opens the type is added for it in the common one.
bool saveDefault(const QString& mimeType, const QString& id, bool associate, QString* error)
{
    const QString common = platform::userMimeappsPath();
    for (const QString& path : platform::defaultListsFor(mimeType)) {
        QByteArray old;
        const fileio::ReadResult read = fileio::readRegular(path, kMaxMimeapps, &old, error);
        if (read != fileio::ReadResult::Ok && read != fileio::ReadResult::Missing) {
            if (read == fileio::ReadResult::TooLarge && error)
                *error = QCoreApplication::translate("qv::fileio", "no se pudo leer %1: %2").arg(path, qt_error_string(EFBIG));
            return false;
        }
        QString text = platform::withDefaultApplication(QString::fromUtf8(old), mimeType, id);
        if (associate && path == common)
            text = platform::withAddedApplication(text, mimeType, id);
        if (!fileio::writeAtomically(path, text.toUtf8(), error))
            return false;
    }
    return true;
}

}  // namespace

ProgramChooser::ProgramChooser(const QString& path, const QList<platform::InstalledApp>& apps,
                               const QString& typeName, QWidget* parent, Offer offer)
    : QDialog(parent)
{
    setWindowTitle(tr("Abrir con"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Elija el programa que abre «%1»:")
                                 .arg(isolated(platform::shownFileName(QFileInfo(path).fileName()))));
    label->setWordWrap(true);
    layout->addWidget(label);
    if (offer == Offer::AllPrograms) {
        auto* note = new QLabel(tr("Ningún programa instalado dice que abre archivos de este tipo. Estos son todos "
                                   "los programas instalados."));
        note->setObjectName(QStringLiteral("allPrograms"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("programs"));
    // A program without an icon of its own gets the generic one, or an
    // empty place: its name stays in line with the others'.
    QIcon generic = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    if (generic.isNull()) {
        const int side = m_list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_list);
        QPixmap blank(side, side);
        blank.fill(Qt::transparent);
        generic = QIcon(blank);
    }
    for (const platform::InstalledApp& app : apps) {
        QIcon icon = app.icon.isEmpty() ? QIcon() : QIcon::fromTheme(app.icon);
        auto* item = new QListWidgetItem(icon.isNull() ? generic : icon, app.name, m_list);
        item->setToolTip(app.id);
    }
    m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    // A default for a type that is not known would open every such file.
    if (!typeName.isEmpty()) {
        m_default = new QCheckBox(tr("Usar siempre este programa para los archivos de tipo «%1»").arg(isolated(typeName)));
        m_default->setObjectName(QStringLiteral("makeDefault"));
        layout->addWidget(m_default);
    }
    auto* buttons = new QDialogButtonBox;
    QPushButton* open = buttons->addButton(tr("Abrir"), QDialogButtonBox::AcceptRole);
    open->setDefault(true);
    buttons->addButton(Messages::cancelText(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, open, [open](int row) { open->setEnabled(row >= 0); });
    layout->addWidget(buttons);
}

int ProgramChooser::chosen() const
{
    return m_list->currentRow();
}

bool ProgramChooser::makeDefault() const
{
    return m_default && m_default->isChecked();
}

bool ProgramChooser::chooseAndOpen(const QString& path, QWidget* parent, bool quietWithout)
{
    QString mimeType;
    QList<platform::InstalledApp> apps = platform::applicationsFor(path, &mimeType);
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForName(mimeType);
    QString typeName = type.comment();
    if (typeName.isEmpty())
        typeName = mimeType;
    // No program says it opens the type: any of them may, as in the file
    // managers' "other application".
    const Offer offer = apps.isEmpty() ? Offer::AllPrograms : Offer::ProgramsOfTheType;
    if (apps.isEmpty())
        apps = platform::allApplications();
    if (apps.isEmpty()) {
        if (!quietWithout)
            Messages::warning(parent, tr("Abrir con"),
                              tr("Ningún programa instalado abre archivos de tipo «%1».").arg(isolated(typeName)));
        return false;
    }
    const bool known = type.isValid() && !type.isDefault();
    const QPointer<QWidget> owner(parent);
    // On the heap: the window it belongs to may be deleted while it runs,
    // and this chooser with it.
    GuardedDialog<ProgramChooser> chooser(
        new ProgramChooser(path, apps, known ? typeName : QString(), parent, offer));
    if (chooser.exec() != QDialog::Accepted || !chooser || chooser->chosen() < 0)
        return false;
    const platform::InstalledApp app = apps.value(chooser->chosen());
    if (chooser->makeDefault()) {
        QString error;
        if (!saveDefault(mimeType, app.id, offer == Offer::AllPrograms, &error)) {
            qCWarning(lcDesktop, "Could not save the default program: %s", qPrintable(error));
            Messages::warning(owner, tr("Abrir con"),
                              tr("No se pudo guardar «%1» como programa predeterminado.\n%2").arg(isolated(app.name), error));
        }
    }
    QString failed;
    if (platform::runApplication(app, path, &failed))
        return true;
    Messages::warning(owner, tr("Abrir con"), tr("No se pudo iniciar el programa «%1».").arg(isolated(app.name)));
    return false;
}

}  // namespace qv
