/*
 * Finds which desktop keybinding, if any, already uses a given key sequence, and converts GTK
 * accelerator strings and trigger descriptions into Qt portable key text. Modifier and key names
 * go through lower-case lookup tables. The result passes through QKeySequence, so both sides of a
 * comparison use the same spelling. systemOwner checks every accelerator of every desktop binding
 * against the target and names the first binding that matches.
 */
#include "shell/shortcutconflicts.h"

#include "shell/gsettings.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace qv::shortcutconflicts {

namespace {

const QHash<QString, QString>& mods()
{
    // Keys are lower case because fromGtkAccelerator lowers each name before looking it up.
    // Several GTK spellings map to one Qt modifier: for example, "primary", "control" and "ctl"
    // all give Ctrl.
    static const QHash<QString, QString> table{
        {QStringLiteral("primary"), QStringLiteral("Ctrl")},
        {QStringLiteral("control"), QStringLiteral("Ctrl")},
        {QStringLiteral("ctrl"), QStringLiteral("Ctrl")},
        {QStringLiteral("ctl"), QStringLiteral("Ctrl")},
        {QStringLiteral("alt"), QStringLiteral("Alt")},
        {QStringLiteral("mod1"), QStringLiteral("Alt")},
        {QStringLiteral("shift"), QStringLiteral("Shift")},
        {QStringLiteral("super"), QStringLiteral("Meta")},
        {QStringLiteral("meta"), QStringLiteral("Meta")},
        {QStringLiteral("mod4"), QStringLiteral("Meta")},
        {QStringLiteral("hyper"), QStringLiteral("Meta")},
    };
    return table;
}

const QHash<QString, QString>& keys()
{
    // Looked up with the key lower-cased, so "Page_Up" and "Prior" both give PgUp.
    static const QHash<QString, QString> table{
        {QStringLiteral("space"), QStringLiteral("Space")},
        {QStringLiteral("return"), QStringLiteral("Return")},
        {QStringLiteral("escape"), QStringLiteral("Esc")},
        {QStringLiteral("tab"), QStringLiteral("Tab")},
        {QStringLiteral("backspace"), QStringLiteral("Backspace")},
        {QStringLiteral("delete"), QStringLiteral("Del")},
        {QStringLiteral("insert"), QStringLiteral("Ins")},
        {QStringLiteral("home"), QStringLiteral("Home")},
        {QStringLiteral("end"), QStringLiteral("End")},
        {QStringLiteral("page_up"), QStringLiteral("PgUp")},
        {QStringLiteral("prior"), QStringLiteral("PgUp")},
        {QStringLiteral("page_down"), QStringLiteral("PgDown")},
        {QStringLiteral("next"), QStringLiteral("PgDown")},
        {QStringLiteral("left"), QStringLiteral("Left")},
        {QStringLiteral("right"), QStringLiteral("Right")},
        {QStringLiteral("up"), QStringLiteral("Up")},
        {QStringLiteral("down"), QStringLiteral("Down")},
        {QStringLiteral("print"), QStringLiteral("Print")},
        {QStringLiteral("pause"), QStringLiteral("Pause")},
        {QStringLiteral("menu"), QStringLiteral("Menu")},
    };
    return table;
}

const QRegularExpression& modRe()
{
    // Matches each bracketed modifier, such as "<Control>", and captures the name inside.
    static const QRegularExpression re(QStringLiteral("<([^>]+)>"));
    return re;
}

const QRegularExpression& functionKeyRe()
{
    // Accepts F1 through F35 in either case of "F"; for example, "F36" and "F0" do not match.
    static const QRegularExpression re(QStringLiteral("^[Ff]([1-9]|[12][0-9]|3[0-5])$"));
    return re;
}

// The portable text of a sequence of exactly one combination with a known key.
QString singleCombination(const QString& text)
{
    // Parsing and printing again gives Qt's own spelling and order. A text with several
    // combinations, or with a key Qt does not know, gives an empty string.
    const QKeySequence seq = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown || seq[0].key() == Qt::Key(0))
        return QString();
    return seq.toString(QKeySequence::PortableText);
}

}  // namespace

QString systemOwner(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return QString();
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // On Plasma, or when no desktop is named, the desktop is not checked at all, so no owner is
    // reported.
    if (desktop.isEmpty() || desktop.contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        return QString();
    // The target goes through the same portable text that fromGtkAccelerator produces, so equal
    // combinations compare equal as strings.
    const QString target = sequence.toString(QKeySequence::PortableText);
    for (const gsettings::Keybinding& binding : gsettings::keybindings()) {
        for (const QString& accelerator : binding.accelerators) {
            // Accelerators that cannot be converted give an empty string and never match a
            // non-empty target.
            if (fromGtkAccelerator(accelerator) != target)
                continue;
            if (!binding.label.isEmpty())
                return binding.label;
            // The desktop's own description of the binding, as its
            // settings show it; the schema's key only where none is.
            const QString summary = gsettings::keySummary(binding.schema, binding.key);
            // For example, a binding with no label and no summary is reported as "<schema> <key>".
            return summary.isEmpty() ? binding.schema + QLatin1Char(' ') + binding.key : summary;
        }
    }
    return QString();
}

QString fromGtkAccelerator(const QString& accelerator)
{
    QStringList parts;
    QRegularExpressionMatchIterator it = modRe().globalMatch(accelerator);
    while (it.hasNext()) {
        const QString name = it.next().captured(1).toLower();
        const auto found = mods().constFind(name);
        // One unknown modifier makes the whole accelerator unusable instead of being skipped.
        if (found == mods().constEnd())
            return QString();
        // Repeated or synonymous modifiers count once: "<Control><Primary>x" gives a single Ctrl.
        if (!parts.contains(*found))
            parts.append(*found);
    }

    // What is left once every bracket is removed is the key name; nothing left means an
    // accelerator with modifiers only.
    const QString key = QString(accelerator).remove(modRe()).trimmed();
    if (key.isEmpty())
        return QString();
    if (const auto found = keys().constFind(key.toLower()); found != keys().constEnd())
        parts.append(*found);
    else if (key.size() == 1 || functionKeyRe().match(key).hasMatch())
        parts.append(key.toUpper());
    else
        return QString();
    // Turning the parts into one combination lets Qt put the modifiers in its own order.
    return singleCombination(parts.join(QLatin1Char('+')));
}

QString fromTriggerDescription(const QString& description)
{
    const QString text = description.trimmed();
    if (text.isEmpty())
        return QString();
    // Text from the first "<" on is taken as a GTK accelerator, so any words before it are
    // ignored.
    const qsizetype open = text.indexOf(QLatin1Char('<'));
    if (open >= 0)
        return fromGtkAccelerator(text.mid(open));
    // Without brackets, the whole text is tried first as Qt portable text.
    const QString direct = singleCombination(text);
    if (!direct.isEmpty())
        return direct;
    // Last, only the final space-separated word is tried as a bare key; for example, a trailing
    // "F5" gives "F5".
    return fromGtkAccelerator(text.section(QLatin1Char(' '), -1));
}

}  // namespace qv::shortcutconflicts
