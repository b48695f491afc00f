// Names and paths inside translated sentences of both directions: in an
// Arabic or Hebrew interface a left-to-right name keeps its own order, and
// the sentence keeps its quotes and punctuation, wherever it is shown.
#include "app/i18n.h"
#include "desktop/fileops.h"
#include "help/helpwindow.h"
#include "search/searchengine.h"
#include "tests/common/bidicheck.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace qv;

namespace {

// What a site shows for `name`.
enum class Site { SearchFolder, RenameTaken, ManualSearch };

QString shownText(Site site, const QString& name, const QString& code)
{
    switch (site) {
    case Site::SearchFolder: {
        Search::Options options;
        options.folder = name;
        return Search::validate(options);
    }
    case Site::RenameTaken: {
        QTemporaryDir dir;
        QFile(dir.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        QString error;
        FileOps::rename(dir.path(), QStringLiteral("a.txt"), name, &error);
        return error;
    }
    case Site::ManualSearch: {
        HelpWindow* w = HelpWindow::showHelp(code, QStringLiteral("inicio"));
        w->search(name);
        auto* label = w->findChild<QLabel*>(QStringLiteral("resultsLabel"));
        const QString text = label ? label->text() : QString();
        delete w;
        return text;
    }
    }
    return QString();
}

}  // namespace

class TestBidi : public QObject {
    Q_OBJECT
private slots:
    void namesReadWhole_data();
    void namesReadWhole();
};

void TestBidi::namesReadWhole_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("name");
    // Names that start or end with punctuation, and a path: the characters
    // a sentence of the other direction takes to its own end.
    for (const char* code : {"ar", "he"}) {
        QTest::addRow("%s: search folder that is gone", code)
            << code << int(Site::SearchFolder) << QStringLiteral("/tmp/qv-no-such/");
        QTest::addRow("%s: rename onto a taken name", code) << code << int(Site::RenameTaken) << ".notas";
        QTest::addRow("%s: manual search finds nothing", code) << code << int(Site::ManualSearch) << "zzqx!?";
    }
}

void TestBidi::namesReadWhole()
{
    QFETCH(QString, code);
    QFETCH(int, site);
    QFETCH(QString, name);
    I18n i18n;
    i18n.apply(code);
    const QString text = shownText(Site(site), name, code);
    QVERIFY2(text.contains(name), qPrintable(text));
    const QString fault = qvtest::bidiFault(text, name, Qt::RightToLeft);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + text));
}

QV_TEST_MAIN(TestBidi, QApplication)
#include "tst_bidi.moc"
