#include "app/iconfallback.h"
#include "tests/common/testfiles.h"
#include "tests/common/testmain.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

constexpr qint64 kMaxSourceBytes = 4 * 1024 * 1024;
const char kStockIcons[] = "/usr/share/icons";

// The sources without their comments (strings and characters kept), so an
// apostrophe in a comment cannot end a literal early.
QString withoutComments(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'/' && next == u'/') {
            while (i < text.size() && text.at(i) != u'\n')
                ++i;
            out += u'\n';
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
            out += u' ';
        } else if (c == u'"' || c == u'\'') {
            const qsizetype start = i;
            for (++i; i < text.size() && text.at(i) != c && text.at(i) != u'\n'; ++i) {
                if (text.at(i) == u'\\')
                    ++i;
            }
            out += QStringView(text).mid(start, i - start + 1);
        } else {
            out += c;
        }
    }
    return out;
}

// The arguments of the call whose opening parenthesis is at `open`, split
// at the commas of its own level.
QStringList argumentsAt(const QString& text, qsizetype open)
{
    QStringList args;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            for (++i; i < text.size() && text.at(i) != c; ++i) {
                if (text.at(i) == u'\\')
                    ++i;
            }
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (--depth == 0) {
                args << text.mid(start, i - start).trimmed();
                return args;
            }
        } else if (c == u',' && depth == 1) {
            args << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    return args;
}

// The string literals that look like icon names ("edit-copy", "folder").
QStringList literalNames(const QString& text)
{
    static const QRegularExpression literal(QStringLiteral("\"([a-z][a-z0-9]*(?:-[a-z0-9]+)*)\""));
    QStringList names;
    for (const QRegularExpressionMatch& m : literal.globalMatch(text))
        names << m.captured(1);
    return names;
}

// Every theme icon name one source file gives. The code names theme icons
// in these forms:
// - the first argument of QIcon::fromTheme or of a helper named "...Icon";
// - tables named "k...Icons";
// - the argument of a function or lambda whose parameter is called "icon"
//   or "iconName", and anything assigned to an "iconName".
QStringList themeIconNames(const QString& source)
{
    const QString text = withoutComments(source);
    QStringList names;

    static const QRegularExpression iconCall(QStringLiteral("\\b(?:fromTheme|\\w*Icon)\\s*\\("));
    for (const QRegularExpressionMatch& m : iconCall.globalMatch(text)) {
        const QStringList args = argumentsAt(text, m.capturedEnd() - 1);
        if (!args.isEmpty())
            names << literalNames(args.first());
    }

    static const QRegularExpression table(QStringLiteral("\\bk\\w*Icons\\s*\\[[^\\]]*\\]\\s*=\\s*\\{"));
    for (const QRegularExpressionMatch& m : table.globalMatch(text))
        names << literalNames(argumentsAt(text, m.capturedEnd() - 1).join(u' '));

    static const QRegularExpression assigned(QStringLiteral("\\biconName\\s*=([^;]*);"));
    for (const QRegularExpressionMatch& m : assigned.globalMatch(text))
        names << literalNames(m.captured(1));

    // Functions and lambdas with an icon-name parameter, then their calls.
    static const QRegularExpression declared(
        QStringLiteral("\\b(\\w+)\\s*(?:=\\s*\\[[^\\]]*\\]\\s*)?\\("));
    static const QRegularExpression iconParameter(
        QStringLiteral("\\b(?:QString|char)\\b[\\s&*]*(?:const[\\s&*]*)?(?:icon|iconName)$"));
    std::map<QString, int> takesIcon;
    for (const QRegularExpressionMatch& m : declared.globalMatch(text)) {
        const QStringList args = argumentsAt(text, m.capturedEnd() - 1);
        for (int i = 0; i < args.size(); ++i) {
            if (iconParameter.match(args.at(i)).hasMatch())
                takesIcon[m.captured(1)] = i;
        }
    }
    for (const auto& [function, index] : takesIcon) {
        const QRegularExpression call(QStringLiteral("(?<![\\w.>])%1\\s*\\(").arg(function));
        for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
            const QStringList args = argumentsAt(text, m.capturedEnd() - 1);
            if (index < args.size())
                names << literalNames(args.at(index));
        }
    }
    return names;
}

// Every theme icon name in the program's sources, with the file that
// names it first.
std::map<QString, QString> programIconNames()
{
    std::map<QString, QString> found;
    const QString root = QStringLiteral(QV_SOURCE_ROOT);
    for (const QString& dir : QStringLiteral(QV_SOURCE_DIRS).split(u'|', Qt::SkipEmptyParts)) {
        QDirIterator it(root + u'/' + dir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.size() > kMaxSourceBytes || !file.open(QIODevice::ReadOnly))
                continue;
            const QString relative = file.fileName().mid(root.size() + 1);
            for (const QString& name : themeIconNames(QString::fromUtf8(file.readAll())))
                found.emplace(name, relative);
        }
    }
    return found;
}

// The opaque pixels of the icon drawn at 16 pixels.
QList<QColor> inkOf(const QIcon& icon)
{
    QList<QColor> ink;
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255)
                ink << c;
        }
    }
    return ink;
}

// Whether some opaque pixel has the colour (edges are blended: a step or
// two of rounding).
bool drawsIn(const QIcon& icon, const QColor& colour)
{
    const QList<QColor> ink = inkOf(icon);
    return std::any_of(ink.cbegin(), ink.cend(), [&colour](const QColor& c) {
        return qAbs(c.red() - colour.red()) <= 2 && qAbs(c.green() - colour.green()) <= 2
            && qAbs(c.blue() - colour.blue()) <= 2;
    });
}

// A one-folder scalable theme whose icons are squares of one colour.
void writeTheme(const QString& root, const QString& name, const QString& inherits,
                const std::map<QString, QColor>& icons)
{
    QByteArray index = "[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=scalable\n";
    if (!inherits.isEmpty())
        index += "Inherits=" + inherits.toUtf8() + '\n';
    index += "\n[scalable]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n";
    qvtest::writeFile(root + u'/' + name + QStringLiteral("/index.theme"), index);
    for (const auto& [icon, colour] : icons) {
        qvtest::writeFile(root + u'/' + name + QStringLiteral("/scalable/") + icon + QStringLiteral(".svg"),
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                          "<rect width=\"16\" height=\"16\" fill=\"" + colour.name().toLatin1() + "\"/></svg>");
    }
}

}  // namespace

class TestIconFallback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void scanFindsEveryForm_data();
    void scanFindsEveryForm();
    void everyNameResolvesUnderStockThemes_data();
    void everyNameResolvesUnderStockThemes();
    void userThemeComesFirst_data();
    void userThemeComesFirst();

private:
    std::map<QString, QString> m_names;
    QTemporaryDir m_themes;
    QString m_stock;  // empty when the stock themes are missing
    QStringList m_searchPaths;
    QString m_themeName;
    QString m_fallbackTheme;
};

void TestIconFallback::initTestCase()
{
    m_searchPaths = QIcon::themeSearchPaths();
    m_themeName = QIcon::themeName();
    m_fallbackTheme = QIcon::fallbackThemeName();
    m_names = programIconNames();
    QVERIFY(m_themes.isValid());
    // Debian's stock themes alone, whatever else is installed.
    m_stock = m_themes.path() + QStringLiteral("/stock");
    QVERIFY(QDir().mkpath(m_stock));
    for (const char* theme : {"Adwaita", "hicolor"}) {
        const QString target = QLatin1String(kStockIcons) + u'/' + QLatin1String(theme);
        if (!QFileInfo::exists(target + QStringLiteral("/index.theme")))
            m_stock.clear();
        else if (!m_stock.isEmpty())
            QVERIFY(QFile::link(target, m_stock + u'/' + QLatin1String(theme)));
    }
}

void TestIconFallback::cleanup()
{
    QIcon::setFallbackThemeName(m_fallbackTheme);
    QIcon::setThemeName(m_themeName);
    QIcon::setThemeSearchPaths(m_searchPaths);
}

// One name of each form the code writes, so a scan that misses a form
// fails here rather than checking too little below.
void TestIconFallback::scanFindsEveryForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("fromTheme") << "object-locked" << true;
    QTest::newRow("fromTheme, either side of a choice") << "chronometer" << true;
    QTest::newRow("helper named ...Icon, either side of a choice") << "go-previous" << true;
    QTest::newRow("table of icon names") << "view-grid" << true;
    QTest::newRow("lambda with an icon parameter") << "document-properties" << true;
    QTest::newRow("function with an icon-name parameter") << "utilities-terminal" << true;
    QTest::newRow("assigned to an icon name") << "user-trash-full" << true;
    QTest::newRow("not a help topic") << "configuracion-general" << false;
    QTest::newRow("not an action's id beside its icon name") << "display" << false;
}

void TestIconFallback::scanFindsEveryForm()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QCOMPARE(m_names.count(name) == 1, found);
}

void TestIconFallback::everyNameResolvesUnderStockThemes_data()
{
    QTest::addColumn<QString>("name");
    for (const auto& [name, file] : m_names)
        QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(name, file))) << name;
}

// With Debian's stock themes only (Adwaita and hicolor) every name the
// program uses gives an icon that paints, as the program sets things up.
void TestIconFallback::everyNameResolvesUnderStockThemes()
{
    QFETCH(QString, name);
    if (m_stock.isEmpty())
        QSKIP("Debian's stock icon themes are not installed");
    QIcon::setThemeSearchPaths({m_stock});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    qv::installIconFallback();

    const QIcon icon = QIcon::fromTheme(name);
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.availableSizes().isEmpty());
    QVERIFY(!inkOf(icon).isEmpty());
}

void TestIconFallback::userThemeComesFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("the user's theme has it") << "object-locked" << QColor(Qt::red);
    QTest::newRow("a theme the user's inherits has it") << "view-hidden" << QColor(Qt::green);
    QTest::newRow("only breeze has it") << "view-sort" << QColor(Qt::blue);
    QTest::newRow("breeze before Adwaita") << "view-grid" << QColor(Qt::blue);
    QTest::newRow("only Adwaita has it") << "configure" << QColor(Qt::yellow);
    QTest::newRow("no theme has it: ours") << "dialog-close" << QColor(0x6b, 0x70, 0x78);
}

// The user's theme and what it inherits, then breeze, then Adwaita, and
// only then our own pictures.
void TestIconFallback::userThemeComesFirst()
{
    QFETCH(QString, name);
    QFETCH(QColor, expected);
    const QString root = m_themes.path() + QStringLiteral("/order");
    writeTheme(root, QStringLiteral("mine"), QStringLiteral("parent"), {{QStringLiteral("object-locked"), Qt::red}});
    writeTheme(root, QStringLiteral("parent"), QString(), {{QStringLiteral("view-hidden"), Qt::green}});
    writeTheme(root, QStringLiteral("breeze"), QString(),
               {{QStringLiteral("view-sort"), Qt::blue}, {QStringLiteral("view-grid"), Qt::blue}});
    writeTheme(root, QStringLiteral("Adwaita"), QString(),
               {{QStringLiteral("view-grid"), Qt::yellow}, {QStringLiteral("configure"), Qt::yellow}});
    QIcon::setThemeSearchPaths({root});
    QIcon::setThemeName(QStringLiteral("mine"));
    qv::installIconFallback();

    QVERIFY(drawsIn(QIcon::fromTheme(name), expected));
}

QV_TEST_MAIN(TestIconFallback, QGuiApplication)
#include "tst_iconfallback.moc"
