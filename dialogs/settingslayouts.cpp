// The "Distribuciones" page of the settings dialog: the daily snapshot
// switch, the snapshots newest first with a drawing of the selected one's
// layout, and saving, restoring and deleting snapshots.
#include "dialogs/settingsdialog.h"

#include "app/controller.h"
#include "app/messages.h"
#include "core/bidi.h"
#include "core/snapshots.h"
#include "dialogs/settingslayout.h"
#include "help/helpcontext.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <optional>

namespace qv {

using namespace settingsui;

namespace {

// A signature naming more screens than this is not drawn past them.
constexpr int kMaxScreens = 64;

// Draws one document's layout, scaled into the widget: the screens of the
// layout's signature side by side, its fences on them with their titles.
class LayoutPreview : public QWidget {
public:
    using QWidget::QWidget;
    void setDocument(std::optional<Document> doc)
    {
        m_doc = std::move(doc);
        update();
    }
    QSize sizeHint() const override { return QSize(360, 200); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<Document> m_doc;
};

struct PreviewScreen {
    QString name;
    qint64 width = 0;
    qint64 height = 0;
};

// A screen's size from a stored signature: whatever is not a number, or
// less than 0, counts as 0.
qint64 dimension(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && v > 0 ? v : 0;
}

void LayoutPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().brush(QPalette::Base));
    if (!m_doc || m_doc->layouts.isEmpty())
        return;
    const Document& doc = *m_doc;
    const QString key = doc.layouts.contains(doc.lastSignature) ? doc.lastSignature : doc.layouts.constBegin().key();
    const Layout layout = doc.layouts.value(key);

    QList<PreviewScreen> screens;
    const QStringList entries = key.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        if (screens.size() >= kMaxScreens)
            break;
        PreviewScreen screen;
        const int colon = entry.lastIndexOf(QLatin1Char(':'));
        screen.name = colon < 0 ? entry : entry.left(colon);
        const QStringList size = colon < 0 ? QStringList() : entry.mid(colon + 1).split(QLatin1Char('x'));
        if (size.size() >= 2) {
            screen.width = dimension(size.at(0));
            screen.height = dimension(size.at(1));
        }
        screens.append(screen);
    }
    // 64-bit sums of 31-bit sizes over at most 64 screens cannot overflow.
    qint64 totalWidth = 0;
    qint64 maxHeight = 0;
    for (const PreviewScreen& screen : screens) {
        totalWidth += screen.width;
        maxHeight = std::max(maxHeight, screen.height);
    }
    if (totalWidth <= 0 || maxHeight <= 0)
        return;
    const qint64 n = screens.size();
    const double s = std::min(double(width() - 16 - 8 * (n - 1)) / double(totalWidth),
                              double(height() - 16) / double(maxHeight));
    if (!(s > 0))
        return;

    QFont titleFont = font();
    titleFont.setPointSizeF(std::max(0.75 * font().pointSizeF(), 6.0));
    const QColor screenPen = palette().color(QPalette::Mid);
    double x = 8;
    for (const PreviewScreen& screen : screens) {
        const QRectF area(x, 8, double(screen.width) * s, double(screen.height) * s);
        p.setPen(QPen(screenPen, 1));
        p.setBrush(QColor(40, 70, 110));
        p.drawRoundedRect(area, 4, 4);
        // Whatever a stored rectangle says, a fence is drawn on its screen
        // only, never over the margin or a neighbour.
        p.save();
        p.setClipRect(area.intersected(QRectF(rect())));
        for (auto it = layout.fences.constBegin(); it != layout.fences.constEnd(); ++it) {
            if (it.value().screen != screen.name)
                continue;
            const QRect& r = it.value().rect;
            // Width and height from the inclusive edges in 64 bits: QRect's
            // own width() overflows for the extremes.
            const qint64 fw = qint64(r.right()) - r.left() + 1;
            const qint64 fh = qint64(r.bottom()) - r.top() + 1;
            if (fw <= 0 || fh <= 0)
                continue;
            const QRectF fence(x + double(r.left()) * s, 8 + double(r.top()) * s, double(fw) * s, double(fh) * s);
            p.setPen(QPen(QColor(255, 255, 255, 140), 1));
            p.setBrush(QColor(0, 0, 0, 110));
            p.drawRoundedRect(fence, 3, 3);
            const Fence* f = doc.fence(it.key());
            if (!f || !(fence.height() > 10))
                continue;
            p.setFont(titleFont);
            p.setPen(Qt::white);
            const double room = std::min(fence.width(), double(width())) - 6;
            const QString text = QFontMetrics(titleFont).elidedText(f->title, Qt::ElideRight, int(room));
            p.drawText(fence.adjusted(3, 1, -3, 0), Qt::AlignTop | Qt::AlignHCenter, text);
        }
        p.restore();
        x += area.width() + 8;
    }
}

// The snapshot chosen in the list: its file and the text it is shown with.
struct ChosenSnapshot {
    QString path;
    QString shown;
};

std::optional<ChosenSnapshot> chosenSnapshot(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    if (!item)
        return std::nullopt;
    return ChosenSnapshot{item->data(Qt::UserRole).toString(), item->text()};
}

}  // namespace

QWidget* SettingsDialog::buildLayouts()
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Distribuciones")));
    layout->addWidget(note(tr("Una instantánea guarda los cercos, su contenido, sus posiciones en cada combinación "
                              "de monitores y las reglas. Al restaurar una, la distribución actual se guarda "
                              "antes, por si quiere volver.")));
    // The number in the interface language's digits.
    auto* daily = new QCheckBox(tr("Guardar una instantánea automática por día (se conservan las últimas %1)")
                                    .arg(QLocale().toString(14)));
    daily->setObjectName(QStringLiteral("autoSnapshots"));
    daily->setChecked(controller->document().settings.autoSnapshots);
    layout->addWidget(daily);
    Controller* c = controller;
    connect(daily, &QCheckBox::toggled, this,
            [c](bool on) { c->changeSettings([on](Settings& s) { s.autoSnapshots = on; }); });

    auto* row = new QHBoxLayout;
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("snapshots"));
    auto* preview = new LayoutPreview;
    preview->setObjectName(QStringLiteral("layoutPreview"));
    row->addWidget(list, 1);
    row->addWidget(preview, 1);
    layout->addLayout(row, 1);

    const auto fill = [list] {
        list->clear();
        const QList<SnapshotInfo> snapshots = Snapshots(Snapshots::defaultDir()).list();
        for (const SnapshotInfo& info : snapshots) {
            auto* item = new QListWidgetItem(
                QIcon::fromTheme(info.automatic ? QStringLiteral("chronometer") : QStringLiteral("document-save")),
                QStringLiteral("%1 — %2").arg(info.name, QLocale().toString(info.when, QLocale::ShortFormat)),
                list);
            item->setData(Qt::UserRole, info.path);
        }
    };
    fill();
    connect(list, &QListWidget::currentItemChanged, preview, [preview](QListWidgetItem* current) {
        if (!current) {
            preview->setDocument(std::nullopt);
            return;
        }
        const QString path = current->data(Qt::UserRole).toString();
        preview->setDocument(Snapshots(Snapshots::defaultDir()).load(path, nullptr));
    });

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QIcon::fromTheme(QStringLiteral("document-save")), tr("Guardar una instantánea…"));
    save->setObjectName(QStringLiteral("snapshotSave"));
    auto* restore = new QPushButton(QIcon::fromTheme(QStringLiteral("document-revert")), tr("Restaurar"));
    restore->setObjectName(QStringLiteral("snapshotRestore"));
    auto* remove = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Borrar"));
    remove->setObjectName(QStringLiteral("snapshotDelete"));
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(restore);
    buttons->addWidget(remove);
    layout->addLayout(buttons);

    // The handlers run nested event loops (the input and message boxes): the
    // dialog may be closed meanwhile, so nothing of it is touched after one
    // unless it still lives.
    connect(save, &QPushButton::clicked, this, [this, list, fill] {
        helpctx::Guard guard("pantallas-guardar");
        QPointer<SettingsDialog> self(this);
        QPointer<QListWidget> alive(list);
        bool ok = false;
        const QString name = QInputDialog::getText(this, tr("Instantánea"), tr("Nombre:"), QLineEdit::Normal,
                                                   QLocale().toString(QDateTime::currentDateTime(),
                                                                      QLocale::ShortFormat),
                                                   &ok);
        if (!self || !ok)
            return;
        QString error;
        if (!controller->saveSnapshot(name.trimmed(), &error)) {
            Messages::warning(this, tr("Instantánea"), error);
            if (!self)
                return;
        }
        if (alive)
            fill();
    });
    connect(restore, &QPushButton::clicked, this, [this, list, fill] {
        const std::optional<ChosenSnapshot> chosen = chosenSnapshot(list);
        if (!chosen)
            return;
        helpctx::Guard guard("pantallas-restaurar");
        QPointer<SettingsDialog> self(this);
        QPointer<QListWidget> alive(list);
        if (!Messages::confirm(this, tr("Restaurar"),
                               tr("¿Restaurar «%1»? La distribución actual se guarda antes como instantánea.")
                                   .arg(isolated(chosen->shown)),
                               tr("Restaurar"), false)
            || !self)
            return;
        QString error;
        if (controller->restoreSnapshot(chosen->path, &error)) {
            // Every page shows the restored document (rules included) before
            // any of its controls can write; the new list starts with the
            // safety snapshot.
            documentReplaced();
            return;
        }
        Messages::warning(this, tr("Restaurar"), error);
        if (self && alive)
            fill();
    });
    connect(remove, &QPushButton::clicked, this, [this, list, fill] {
        const std::optional<ChosenSnapshot> chosen = chosenSnapshot(list);
        if (!chosen)
            return;
        helpctx::Guard guard("pantallas-restaurar");
        QPointer<QListWidget> alive(list);
        if (!Messages::confirm(this, tr("Borrar"), tr("¿Borrar la instantánea «%1»?").arg(isolated(chosen->shown)), tr("Borrar"),
                               false)
            || !alive)
            return;
        Snapshots(Snapshots::defaultDir()).remove(chosen->path);
        fill();
    });
    return page(layout);
}

}  // namespace qv
