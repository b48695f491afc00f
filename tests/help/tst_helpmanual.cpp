// The shipped manual, language by language: the same topics as Spanish,
// headers that parse, every topic the program opens, known sections, only
// the Markdown the renderer knows, safe links and usable index terms.
#include "help/helpcontent.h"
#include "help/helpcontext.h"
#include "tests/common/testmain.h"

#include <QDirIterator>
#include <QRegularExpression>

using namespace HelpContent;

namespace {

// Returns an empty string when the file cannot be opened, so the callers fail at their own checks
// rather than here. The content is decoded as UTF-8.
QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Typical words a reader of a language would search for, with a topic that
// must be among the hits: "tests/data/help/words/<code>.txt", one
// "query<TAB>topic-id" a line.
QString wordsFile(const QString& language)
{
    // QV_TEST_DATA is a string literal joined at compile time, so this gives a fixed path for each
    // language code.
    return QStringLiteral(QV_TEST_DATA "/help/words/%1.txt").arg(language);
}

// Lists the .md files of one language folder in the Qt resources, sorted by name, and drops the
// three characters of ".md". For example, "vallas-crear.md" gives "vallas-crear". Because both
// lists are sorted, two languages can be compared with a single QCOMPARE.
QStringList idsOf(const QString& language)
{
    QStringList ids;
    for (const QString& name : QDir(QStringLiteral(":/help/") + language)
                                   .entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name))
        ids << name.chopped(3);
    return ids;
}

// Every slug the program's sources hand to the context help or the window.
QStringList slugsInSources()
{
    // Captures the quoted lowercase slug in three call shapes: a named Guard variable built from a
    // literal, and the second argument of setTopic or showHelp when the first argument holds no
    // comma or semicolon. For example, `helpctx::Guard step("arrastrar-conflictos")` yields
    // "arrastrar-conflictos". Slugs passed through variables do not match.
    static const QRegularExpression slug(
        QStringLiteral("(?:Guard\\s+\\w+\\(|setTopic\\([^,;]+,\\s*|showHelp\\([^,;]+,\\s*)\"([a-z0-9-]+)\""));
    // The source root lies two levels above the test data folder.
    const QString root = QStringLiteral(QV_TEST_DATA "/../..");
    QStringList found;
    // Only these folders are searched, recursively. The tests folder is not among them, so slugs
    // written in test files are not gathered.
    for (const char* folder : {"app", "core", "desktop", "dialogs", "help", "platform", "search", "shell",
                               "views", "wormhole"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString text = read(it.next());
            for (auto m = slug.globalMatch(text); m.hasNext();)
                found << m.next().captured(1);
        }
    }
    // A slug used in several places is kept once.
    found.removeDuplicates();
    return found;
}

}  // namespace

class TestHelpManual : public QObject {
    Q_OBJECT
private slots:
    void language_data();
    void language();
    void programTopicsExist();
    void typicalWordsAreFound_data();
    void typicalWordsAreFound();
};

void TestHelpManual::language_data()
{
    QTest::addColumn<QString>("code");
    // One row per language, so every language runs all the checks of language().
    for (const QString& code : languages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestHelpManual::language()
{
    QFETCH(QString, code);
    // Matches a line holding only a comment such as <!-- name --> or <!-- /name -->. Group 1 is
    // the optional slash and group 2 is the name.
    static const QRegularExpression marker(QStringLiteral("^\\s*<!--\\s*(/?)(\\w+)\\s*-->\\s*$"));
    // Group 1 is the target inside the parentheses of [text](target).
    static const QRegularExpression linkTarget(QStringLiteral("\\[[^\\]]*\\]\\(([^)]*)\\)"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Matches a list item indented by three or more spaces.
    static const QRegularExpression deepList(QStringLiteral("^ {3,}(\\d+\\.|[-*])\\s"));
    // Matches a level-1 heading or one of level 4 and deeper, so only ## and ### headings pass.
    static const QRegularExpression badHeading(QStringLiteral("^\\s*(#|#{4,})\\s"));
    // Tags are compared as whole strings, so any other tag or attribute fails; for example, <span
    // class="x"> is rejected.
    const QStringList allowedTags = {QStringLiteral("<kbd>"), QStringLiteral("</kbd>"),
                                     QStringLiteral("<span class=\"ui\">"), QStringLiteral("</span>")};

    const QStringList spanish = idsOf(QStringLiteral("es"));
    // Spanish is the reference. The floor of 52 makes an empty resource folder fail instead of
    // matching itself trivially.
    QVERIFY(spanish.size() >= 52);
    const QStringList own = idsOf(code);
    // Every language has the whole manual.
    QCOMPARE(own, spanish);

    QStringList sectionIds;
    // Reads sections.yaml line by line, without a YAML parser, and takes the text after "- id:" on
    // each trimmed line.
    for (const QString& line : read(QStringLiteral(":/help/es/sections.yaml")).split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("- id:")))
            sectionIds << line.trimmed().mid(5).trimmed();
    }
    // The same count, 22, is required below for overview topics, which gives one overview per
    // section.
    QCOMPARE(sectionIds.size(), 22);
    // Every folder has its section list, with the Spanish ids in order.
    QStringList ownSections;
    const QString list = read(QStringLiteral(":/help/%1/sections.yaml").arg(code));
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1String("- id:")))
            ownSections << t.mid(5).trimmed();
        else if (t.startsWith(QLatin1String("title:")))
            QVERIFY2(t.mid(6).trimmed().size() > 2, qPrintable(code + QStringLiteral(": ") + t));
    }
    QCOMPARE(ownSections, sectionIds);

    QSet<QString> overviews;
    for (const QString& id : own) {
        const QString where = code + QLatin1Char('/') + id;
        Topic t;
        QString error;
        QVERIFY2(parseTopic(read(QStringLiteral(":/help/%1/%2.md").arg(code, id)), &t, &error),
                 qPrintable(where + QStringLiteral(": ") + error));
        QCOMPARE(t.id, id);
        QVERIFY2(sectionIds.contains(t.section), qPrintable(where));
        // A topic id is its section id or that id followed by a hyphen. For example, section
        // "vallas" admits "vallas" and "vallas-crear" but not "vallasx".
        QVERIFY2(t.id == t.section || t.id.startsWith(t.section + QLatin1Char('-')), qPrintable(where));
        // The topic named after its section is that section's overview. It must have order 0, and
        // the set counts one overview per section.
        if (t.id == t.section) {
            QCOMPARE(t.order, 0);
            overviews << t.id;
        }
        for (const QString& p : t.platforms)
            QVERIFY2(platforms().contains(p), qPrintable(where));
        QVERIFY2(!t.keywords.isEmpty(), qPrintable(where));
        QVERIFY2(!t.index_terms.isEmpty(), qPrintable(where));
        for (const QString& term : t.index_terms) {
            QVERIFY2(!termText(term).isEmpty(), qPrintable(where));
            // Kanji and Chinese characters sort only by a reading.
            if (code == QLatin1String("ja") || code == QLatin1String("zh"))
                QVERIFY2(term.contains(QLatin1Char('|')), qPrintable(where + QStringLiteral(": ") + term));
        }

        // Name of the platform block currently open, or empty when none is open.
        QString open;
        for (const QString& line : t.body.split(QLatin1Char('\n'))) {
            const auto m = marker.match(line);
            // Only comments that name a known platform count as block markers. Any other comment
            // falls through to the checks below.
            if (m.hasMatch() && platforms().contains(m.captured(2))) {
                // An opening marker is allowed only while no block is open, and a closing marker
                // only while one is. For example, two openings in a row fail, so blocks never
                // nest.
                QVERIFY2(m.captured(1).isEmpty() == open.isEmpty(), qPrintable(where + QStringLiteral(": ") + line));
                open = m.captured(1).isEmpty() ? m.captured(2) : QString();
                // Marker lines skip the remaining checks, so their comment is not judged as a tag.
                continue;
            }
            QVERIFY2(!line.contains(QLatin1String("![")), qPrintable(where + QStringLiteral(": image")));
            QVERIFY2(!badHeading.match(line).hasMatch(), qPrintable(where + QStringLiteral(": ") + line));
            // "---" (a rule or heading underline) and "===" underlines are rejected.
            QVERIFY2(line.trimmed() != QLatin1String("---") && !line.trimmed().startsWith(QLatin1String("===")),
                     qPrintable(where + QStringLiteral(": ") + line));
            for (auto it = tag.globalMatch(line); it.hasNext();) {
                const QString found = it.next().captured(0);
                QVERIFY2(allowedTags.contains(found), qPrintable(where + QStringLiteral(": ") + found));
            }
            for (auto it = linkTarget.globalMatch(line); it.hasNext();) {
                const QString target = it.next().captured(1).trimmed();
                // A colon marks an absolute target, which must be http, https or mailto. Anything
                // else is treated as a page of the manual.
                if (target.contains(QLatin1String(":"))) {
                    QVERIFY2(target.startsWith(QLatin1String("http://")) || target.startsWith(QLatin1String("https://"))
                                 || target.startsWith(QLatin1String("mailto:")),
                             qPrintable(where + QStringLiteral(": ") + target));
                } else {
                    // The part before any # anchor, with ".md" dropped, must be a topic id. For
                    // example, "vallas-crear.md#borde" checks "vallas-crear".
                    QString page = target.section(QLatin1Char('#'), 0, 0);
                    if (page.endsWith(QLatin1String(".md")))
                        page.chop(3);
                    QVERIFY2(spanish.contains(page), qPrintable(where + QStringLiteral(": ") + target));
                }
            }
        }
        // Catches a block that is opened and never closed before the body ends.
        QVERIFY2(open.isEmpty(), qPrintable(where + QStringLiteral(": block not closed")));
        // A translated topic is a translation, not the Spanish text kept.
        if (code != QLatin1String("es")) {
            Topic source;
            QVERIFY(parseTopic(read(QStringLiteral(":/help/es/%1.md").arg(id)), &source, &error));
            QVERIFY2(t.body != source.body, qPrintable(where + QStringLiteral(": the Spanish text")));
        }
        for (const QString& platform : platforms()) {
            for (const QString& line : forPlatform(t.body, platform).split(QLatin1Char('\n'))) {
                QVERIFY2(!deepList.match(line).hasMatch() || line.startsWith(QLatin1String("  ")),
                         qPrintable(where));
            }
        }
    }
    QCOMPARE(overviews.size(), 22);
    // typicalWordsAreFound reads this file, and a missing file would just give that language no
    // rows.
    QVERIFY2(QFile::exists(wordsFile(code)), qPrintable(code + QStringLiteral(": no typical words")));

    // The manual the window loads: every Spanish topic of this platform.
    const QList<Section> sections = manual(code, currentPlatform());
    int topics = 0;
    for (const Section& s : sections) {
        QVERIFY(!s.title.isEmpty());
        // Adds up the topics of every section. Each topic must carry this language.
        topics += int(s.topics.size());
        for (const Topic& t : s.topics)
            QCOMPARE(t.language, code);
    }
    QCOMPARE(topics, spanish.size() - 1);  // one topic is for the other platform
    QVERIFY(!alphabeticalIndex(sections, code).isEmpty());
}

void TestHelpManual::programTopicsExist()
{
    // Gathers every slug the program can open: the context table, the literals found in the
    // sources and two named slugs. Each one must be a Spanish topic id, and language() requires
    // every language to have the same ids.
    QStringList wanted = qv::helpctx::contextTopics();
    const QStringList fromSources = slugsInSources();
    // Two known literals must be found, so a source path or pattern that finds nothing fails
    // instead of passing.
    QVERIFY(fromSources.contains(QStringLiteral("ocultado-atajo-escritorio")));
    QVERIFY(fromSources.contains(QStringLiteral("inicio-esta-ayuda")));
    wanted << fromSources << QStringLiteral("busqueda-criterios") << QStringLiteral("vallas-crear");
    const QStringList ids = idsOf(QStringLiteral("es"));
    // std::as_const keeps the range-for from detaching the implicitly shared list.
    for (const QString& slug : std::as_const(wanted))
        QVERIFY2(ids.contains(slug), qPrintable(slug));
}

void TestHelpManual::typicalWordsAreFound_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("topic");
    for (const QString& code : languages()) {
        // SkipEmptyParts drops blank lines, including the one after a final newline. Lines without
        // exactly one tab add no row.
        const QStringList lines = read(wordsFile(code)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            if (parts.size() == 2)
                QTest::newRow(qPrintable(code + QLatin1Char(' ') + parts[0])) << code << parts[0] << parts[1];
        }
    }
}

void TestHelpManual::typicalWordsAreFound()
{
    QFETCH(QString, code);
    QFETCH(QString, query);
    QFETCH(QString, topic);
    QStringList found;
    // Searches the same platform manual the window loads. The test passes when the expected topic
    // is anywhere among the hits, whatever its rank.
    for (const Hit& hit : search(manual(code, currentPlatform()), query))
        found << hit.topic;
    // On failure, the message lists every topic that was hit.
    QVERIFY2(found.contains(topic), qPrintable(found.join(QLatin1Char(' '))));
}

QV_TEST_MAIN(TestHelpManual, QCoreApplication)
#include "tst_helpmanual.moc"
