/*
 * Checks the program's language support: the table of sixteen languages with their flags,
 * catalogues and icons, the names of languages given in other languages, the language picked from
 * the system locale, and what I18n::apply sets up (the program's catalogue, Qt's own, the locale,
 * the layout direction and the languageChanged signal). Each test builds its own I18n and switches
 * language with apply. Texts are read back through QCoreApplication::translate, so each switch
 * acts on the whole application. The system-locale case runs this same binary as a child, with a
 * flag that main handles before any test starts.
 */
#include "app/i18n.h"
#include "tests/common/testmain.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QSignalSpy>

using namespace qv;

class TestI18n : public QObject {
    Q_OBJECT
private slots:
    void languageTable();
    void languageNames_data();
    void languageNames();
    void systemLanguage_data();
    void systemLanguage();
    void programCatalogue();
    void arabicCounts_data();
    void arabicCounts();
    void qtCatalogueAndLocale();
    void layoutDirection_data();
    void layoutDirection();
    void signalOnEveryApply();
    void commandLineTexts();
};

void TestI18n::languageTable()
{
    const QList<LanguageInfo>& list = languages();
    QCOMPARE(list.size(), 16);
    // Comparing addresses checks that languages() hands back the same list object on each call
    // rather than a fresh one.
    QCOMPARE(&list, &languages());
    QStringList codes;
    for (const LanguageInfo& l : list) {
        codes << l.code;
        QCOMPARE(l.flag, QStringLiteral(":/flags/flag_%1.svg").arg(l.code));
        QVERIFY2(QFile::exists(l.flag), qPrintable(l.flag));
        // Spanish is the language the texts are written in, so it alone is expected to have no .qm
        // catalogue; every other code needs one in the resources.
        if (l.code != QLatin1String("es")) {
            const QString qm = QStringLiteral(":/i18n/brindlewick-qvx_%1.qm").arg(l.code);
            QVERIFY2(QFile::exists(qm), qPrintable(qm));
        }
    }
    QCOMPARE(codes, QStringList({"es", "ja", "en", "de", "fr", "it", "pt", "ar", "he", "ru", "zh",
                                 "ko", "nl", "hi", "tr", "eo"}));
    // Index 10 is zh in the order checked above, so this pins a native name written in a non-Latin
    // script.
    QCOMPARE(list.at(10).nativeName, QStringLiteral("中文"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY(QFile::exists(QStringLiteral(":/icons/logo-%1.png").arg(size)));
}

void TestI18n::languageNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("name");
    QTest::newRow("de in ja") << "de" << "ja" << "ドイツ語";
    // A name asked for in an unsupported language is expected in English, and an unsupported code
    // comes back as the code itself.
    QTest::newRow("de in unsupported") << "de" << "sv" << "German";
    QTest::newRow("unsupported code") << "sv" << "es" << "sv";
    QTest::newRow("zh in zh") << "zh" << "zh" << "中文";
    QTest::newRow("eo in es") << "eo" << "es" << "Esperanto";
    QTest::newRow("nl in fr") << "nl" << "fr" << "Néerlandais";
    QTest::newRow("he in ar") << "he" << "ar" << "العبرية";
}

void TestI18n::languageNames()
{
    QFETCH(QString, code);
    QFETCH(QString, in);
    QFETCH(QString, name);
    QCOMPARE(languageNameIn(code, in), name);
}

void TestI18n::systemLanguage_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("expected");
    // Regional variants such as es_AR, zh_TW and pt_PT map to their base code; nb_NO is not in the
    // table, so it falls to English as the C locale does.
    QTest::newRow("es_AR") << QByteArray("es_AR.UTF-8") << "es";
    QTest::newRow("zh_TW") << QByteArray("zh_TW.UTF-8") << "zh";
    QTest::newRow("pt_PT") << QByteArray("pt_PT.UTF-8") << "pt";
    QTest::newRow("nb_NO") << QByteArray("nb_NO.UTF-8") << "en";
    QTest::newRow("C") << QByteArray("C") << "en";
}

void TestI18n::systemLanguage()
{
    // The system locale is read when the process starts: ask a child.
    QFETCH(QByteArray, locale);
    QFETCH(QString, expected);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    // LANGUAGE is removed so that only LC_ALL and LANG describe the locale the child sees.
    env.remove(QStringLiteral("LANGUAGE"));
    child.setProcessEnvironment(env);
    // The child is this test binary; main sees --system-language, prints qv::systemLanguage() and
    // exits, so its standard output is the answer.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--system-language")});
    QVERIFY(child.waitForFinished(qvtest::scaled(30000)));
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), expected);
}

void TestI18n::programCatalogue()
{
    const char* source = "el contenido no es un objeto JSON";
    I18n i18n;
    i18n.apply(QStringLiteral("pt"));
    QCOMPARE(i18n.current(), QStringLiteral("pt"));
    QCOMPARE(QCoreApplication::translate("qv::Store", source),
             QStringLiteral("o conteúdo não é um objeto JSON"));
    i18n.apply(QStringLiteral("es"));
    QCOMPARE(QCoreApplication::translate("qv::Store", source), QString::fromUtf8(source));
    // An unsupported code is still recorded as current, but with no catalogue for it the
    // translation falls back to the Spanish source text.
    i18n.apply(QStringLiteral("sv"));  // no catalogue: the Spanish sources show
    QCOMPARE(i18n.current(), QStringLiteral("sv"));
    QCOMPARE(QCoreApplication::translate("qv::Store", source), QString::fromUtf8(source));
}

void TestI18n::arabicCounts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("help");
    QTest::newRow("one") << 1 << QStringLiteral("عُثر على نتيجة واحدة.") << QStringLiteral("نتيجة واحدة.");
    QTest::newRow("two") << 2 << QStringLiteral("عُثر على نتيجتين.") << QStringLiteral("نتيجتان.");
    QTest::newRow("few") << 3 << QStringLiteral("عُثر على ٣ نتائج.") << QStringLiteral("٣ نتائج.");
    QTest::newRow("many") << 14 << QStringLiteral("عُثر على ١٤ نتيجة.") << QStringLiteral("١٤ نتيجة.");
}

// One and two are the noun's own forms, without a digit; other counts are
// written in the interface's digits.
void TestI18n::arabicCounts()
{
    QFETCH(int, n);
    QFETCH(QString, found);
    QFETCH(QString, help);
    I18n i18n;
    i18n.apply(QStringLiteral("ar"));
    // The search text uses %Ln; the help text is matched only by its start, because the rest of
    // the sentence follows the count.
    QCOMPARE(QCoreApplication::translate("qv::SearchDialog", "%Ln resultado(s) encontrado(s).", nullptr, n), found);
    QVERIFY(QCoreApplication::translate(
                "qv::HelpWindow", "%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.", nullptr, n)
                .startsWith(help));
    // Returning to Spanish keeps the Arabic catalogue from reaching the tests that follow, since
    // translations are application-wide.
    i18n.apply(QStringLiteral("es"));
}

void TestI18n::qtCatalogueAndLocale()
{
    // Skipped without Qt's Brazilian Portuguese catalogue, because pt is expected to load that one
    // and to set the pt_BR locale.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pt_BR.qm")))
        QSKIP("Qt's own catalogues are not installed");
    I18n i18n;
    i18n.apply(QStringLiteral("pt"));
    // A text of Qt itself, translated by its Brazilian catalogue.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
    i18n.apply(QStringLiteral("zh"));
    QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
    i18n.apply(QStringLiteral("es"));
    // Qt's Cancel is expected translated under Spanish too, although Spanish has no program
    // catalogue of its own.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    i18n.apply(QStringLiteral("hi"));  // no catalogue of Qt's: its texts stay English
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestI18n::layoutDirection_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("ar") << "ar" << Qt::RightToLeft;
    QTest::newRow("he") << "he" << Qt::RightToLeft;
    QTest::newRow("en") << "en" << Qt::LeftToRight;
    QTest::newRow("fa unsupported") << "fa" << Qt::LeftToRight;
}

void TestI18n::layoutDirection()
{
    QFETCH(QString, code);
    QFETCH(Qt::LayoutDirection, direction);
    I18n i18n;
    // Starting from Hebrew makes each row set the direction itself: the left-to-right rows,
    // unsupported fa included, fail if apply leaves the earlier right-to-left direction in place.
    i18n.apply(QStringLiteral("he"));
    i18n.apply(code);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

void TestI18n::signalOnEveryApply()
{
    I18n i18n;
    QSignalSpy spy(&i18n, &I18n::languageChanged);
    i18n.apply(QStringLiteral("de"));
    i18n.apply(QStringLiteral("de"));
    // Applying the same language twice is still expected to emit twice, each time carrying the
    // code as the argument.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("de"));
}

void TestI18n::commandLineTexts()
{
    I18n i18n;
    i18n.apply(QStringLiteral("es"));
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Options:"), QStringLiteral("Opciones:"));
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Displays version information."),
             QStringLiteral("Mostrar la versión."));
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Displays help including Qt specific options."),
             QStringLiteral("Mostrar la ayuda, con las opciones generales de Qt."));
    i18n.apply(QStringLiteral("en"));
    // Our English catalogue's words, not Qt's own.
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Displays version information."),
             QStringLiteral("Show the version."));
    i18n.apply(QStringLiteral("sv"));
    // Under an unsupported code the command-line parser's texts are expected in Spanish, the same
    // fallback as the program's own texts.
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Arguments:"), QStringLiteral("Argumentos:"));
    // Other contexts pass through.
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Not ours"), QStringLiteral("Not ours"));
}

int main(int argc, char* argv[])
{
    // This is child mode for systemLanguage. It runs before TestHome and the GUI application, with
    // only a core application, and prints the language that the process's locale yields.
    if (argc > 1 && qstrcmp(argv[1], "--system-language") == 0) {
        QCoreApplication app(argc, argv);
        std::printf("%s\n", qPrintable(qv::systemLanguage()));
        return 0;
    }
    qvtest::TestHome home;
    QGuiApplication app(argc, argv);
    TestI18n tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_i18n.moc"
