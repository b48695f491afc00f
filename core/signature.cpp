// Screen signatures and carrying a layout from one screen arrangement to
// another. Text that does not follow the format degrades, never fails.
#include "core/model.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Coordinates beyond this cannot be on any screen, and keep the inclusive
// right and bottom edges of a scaled rectangle inside int.
constexpr double kMaxCoord = 1000000;

struct ScreenSpec {
    QString name;
    QString size;  // the text after the last colon, such as "1920x1080"
};

QList<ScreenSpec> parseSignature(const QString& signature)
{
    QList<ScreenSpec> specs;
    const QStringList parts = signature.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const int colon = part.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            specs.append({part, part});
        else
            specs.append({part.left(colon), part.mid(colon + 1)});
    }
    return specs;
}

QStringList sizesOf(const QString& signature)
{
    QStringList sizes;
    for (const ScreenSpec& spec : parseSignature(signature))
        sizes.append(spec.size);
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// Width and height from "WxH"; false unless the text has exactly two parts.
bool readSize(const QString& text, int* width, int* height)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return false;
    *width = parts.at(0).toInt();  // 0 when not a valid int
    *height = parts.at(1).toInt();
    return true;
}

// Half away from zero, kept within the coordinate range.
int roundAway(double value)
{
    value = std::clamp(value, -kMaxCoord, kMaxCoord);
    return int(value + (value < 0 ? -0.5 : 0.5));
}

QRect scaled(const QRect& r, double sx, double sy)
{
    return QRect(roundAway(r.left() * sx), roundAway(r.top() * sy), roundAway(r.width() * sx),
                 roundAway(r.height() * sy));
}

}  // namespace

QString matchSignature(const QString& signature, const QList<QString>& known)
{
    if (known.contains(signature))
        return signature;
    const QStringList sizes = sizesOf(signature);
    for (const QString& candidate : known) {
        if (sizesOf(candidate) == sizes)
            return candidate;
    }
    return QString();
}

Layout remapLayout(const Layout& layout, const QString& from, const QString& to)
{
    QList<ScreenSpec> free = parseSignature(to);
    QHash<QString, QString> rename;
    for (const ScreenSpec& spec : parseSignature(from)) {
        if (free.isEmpty())
            break;
        for (int i = 0; i < free.size(); ++i) {
            if (free.at(i).size == spec.size) {
                rename.insert(spec.name, free.at(i).name);
                free.removeAt(i);
                break;
            }
        }
    }

    Layout result = layout;
    for (FenceGeometry& g : result.fences)
        g.screen = rename.value(g.screen, g.screen);
    for (IconCell& c : result.icons)
        c.screen = rename.value(c.screen, c.screen);
    return result;
}

Layout scaleLayout(const Layout& layout, const QString& oldSignature, const QString& newSignature)
{
    QList<ScreenSpec> olds = parseSignature(oldSignature);
    QList<ScreenSpec> news = parseSignature(newSignature);
    QList<QPair<ScreenSpec, ScreenSpec>> pairs;

    for (int i = olds.size() - 1; i >= 0 && !news.isEmpty(); --i) {
        for (int j = 0; j < news.size(); ++j) {
            if (news.at(j).name == olds.at(i).name) {
                pairs.append({olds.at(i), news.at(j)});
                olds.removeAt(i);
                news.removeAt(j);
                break;
            }
        }
    }
    if (!olds.isEmpty() && olds.size() == news.size()) {
        for (int k = 0; k < olds.size(); ++k)
            pairs.append({olds.at(k), news.at(k)});
    }

    Layout result = layout;
    for (const auto& [oldSpec, newSpec] : pairs) {
        int ow = 0, oh = 0, nw = 0, nh = 0;
        const bool sizes = readSize(oldSpec.size, &ow, &oh) && readSize(newSpec.size, &nw, &nh);
        const bool scales =
            sizes && ow > 0 && oh > 0 && nw > 0 && nh > 0 && (ow != nw || oh != nh);
        const double sx = scales ? double(nw) / ow : 1.0;
        const double sy = scales ? double(nh) / oh : 1.0;
        for (FenceGeometry& g : result.fences) {
            if (g.screen != oldSpec.name)
                continue;
            g.screen = newSpec.name;
            if (scales)
                g.rect = scaled(g.rect, sx, sy);
        }
        for (IconCell& c : result.icons) {
            if (c.screen == oldSpec.name)
                c.screen = newSpec.name;
        }
    }
    return result;
}

}  // namespace qv
