/*
 * Keeps the sixteen interface languages and switches the running program between them. languages()
 * fixes the order of the codes, and every row of names() lists its language names in that same
 * order, so the two tables must change together. I18n::apply drops the program's catalogue and
 * Qt's own catalogue, loads those for the new code, and then installs the one CommandLineTexts
 * object again after them. It then sets the default locale and, in a GUI application, the layout
 * direction, and emits languageChanged. qtName turns the few codes that Qt's catalogue and locale
 * need with a region into that longer name.
 */
#include "app/i18n.h"

#include "platform/system.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qv {

namespace {

// Routes the texts of Qt's command-line parser through Spanish sources of
// the context "main", so they follow the interface language like the
// program's own option texts. Also gives the key Qt calls "Meta" the name
// the desktop's own key bindings show ("Super"), wherever a key combination
// is shown.
class CommandLineTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Qt asks this for every text translated while it is installed, and an empty string means it
    // has no answer, so the next translator answers, and in the end the source text itself. Only
    // two kinds of text get an answer here: the Meta key's name and the parser texts found in the
    // table.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        // Lookups go by source text alone, so a plural count or a disambiguation from Qt does not
        // change the answer.
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(sourceText, "Meta") == 0)
            return QString::fromLatin1(platform::metaKeyName());
        // Every other context, the program's own "main" included, passes on to the loaded
        // catalogues.
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return QString();
        const auto& table = ours();
        // The key is Qt's English text byte for byte. A text that Qt words differently misses here
        // and falls through to Qt's own catalogue, and without one it stays in English.
        const auto it = table.constFind(QByteArray(sourceText));
        if (it == table.cend())
            return QString();
        // Asks again under the context "main", where this class gives no answer, so the program's
        // catalogue supplies the text in the current language; with no catalogue the Spanish
        // source comes back. For "Unknown option '%1'." the parser gets "Opción desconocida:
        // «%1»." or its translation, with the placeholder kept for the parser to fill.
        return QCoreApplication::translate("main", it.value());
    }

    // The object loads no file, so the base class would count it as empty even though it answers
    // texts; it reports itself as holding translations.
    bool isEmpty() const override { return false; }

private:
    // Built once, on first use, and kept for the whole run. QT_TRANSLATE_NOOP leaves each Spanish
    // value as it is and only marks it for the "main" catalogue. Two keys, Qt's two wordings of
    // the --help-all description, share one value.
    static const QHash<QByteArray, const char*>& ours()
    {
        static const QHash<QByteArray, const char*> table = {
            {"Usage: %1", QT_TRANSLATE_NOOP("main", "Uso: %1")},
            {"[options]", QT_TRANSLATE_NOOP("main", "[opciones]")},
            {"Options:", QT_TRANSLATE_NOOP("main", "Opciones:")},
            {"Arguments:", QT_TRANSLATE_NOOP("main", "Argumentos:")},
            {"Displays help on commandline options.",
             QT_TRANSLATE_NOOP("main", "Mostrar esta ayuda de las opciones.")},
            {"Displays help, including generic Qt options.",
             QT_TRANSLATE_NOOP("main", "Mostrar la ayuda, con las opciones generales de Qt.")},
            // Qt 6.4 words the --help-all description this way.
            {"Displays help including Qt specific options.",
             QT_TRANSLATE_NOOP("main", "Mostrar la ayuda, con las opciones generales de Qt.")},
            {"Displays version information.", QT_TRANSLATE_NOOP("main", "Mostrar la versión.")},
            {"Unknown option '%1'.", QT_TRANSLATE_NOOP("main", "Opción desconocida: «%1».")},
            {"Unknown options: %1.", QT_TRANSLATE_NOOP("main", "Opciones desconocidas: %1.")},
            {"Missing value after '%1'.", QT_TRANSLATE_NOOP("main", "Falta un valor después de «%1».")},
            {"Unexpected value after '%1'.", QT_TRANSLATE_NOOP("main", "«%1» no lleva valor.")},
        };
        return table;
    }
};

// The two codes that get a region for Qt's catalogue name and for the locale: "pt" becomes "pt_BR"
// and "zh" becomes "zh_CN".
const QHash<QString, QString>& qtNames()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("pt"), QStringLiteral("pt_BR")},
        {QStringLiteral("zh"), QStringLiteral("zh_CN")},
    };
    return table;
}

QString qtName(const QString& code)
{
    // A code not in the table comes back unchanged, so "de" stays "de" and the catalogue asked for
    // is "qtbase_de".
    return qtNames().value(code, code);
}

// The language part of the system locale's name.
QString systemLanguagePart()
{
    // A system locale named "pt_BR" gives "pt"; a name without an underscore, such as "C", comes
    // back whole.
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0);
}

// Keyed by display language. Row i names the language at position i of languages(), so each row
// holds sixteen names in that order. A new language needs a new key here and a new entry at the
// same position in every row.
const QHash<QString, QStringList>& names()
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("es"), {QStringLiteral("Español"), QStringLiteral("Japonés"), QStringLiteral("Inglés"), QStringLiteral("Alemán"), QStringLiteral("Francés"), QStringLiteral("Italiano"), QStringLiteral("Portugués"), QStringLiteral("Árabe"), QStringLiteral("Hebreo"), QStringLiteral("Ruso"), QStringLiteral("Chino"), QStringLiteral("Coreano"), QStringLiteral("Holandés"), QStringLiteral("Hindi"), QStringLiteral("Turco"), QStringLiteral("Esperanto")}},
        {QStringLiteral("en"), {QStringLiteral("Spanish"), QStringLiteral("Japanese"), QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("French"), QStringLiteral("Italian"), QStringLiteral("Portuguese"), QStringLiteral("Arabic"), QStringLiteral("Hebrew"), QStringLiteral("Russian"), QStringLiteral("Chinese"), QStringLiteral("Korean"), QStringLiteral("Dutch"), QStringLiteral("Hindi"), QStringLiteral("Turkish"), QStringLiteral("Esperanto")}},
        {QStringLiteral("pt"), {QStringLiteral("Espanhol"), QStringLiteral("Japonês"), QStringLiteral("Inglês"), QStringLiteral("Alemão"), QStringLiteral("Francês"), QStringLiteral("Italiano"), QStringLiteral("Português"), QStringLiteral("Árabe"), QStringLiteral("Hebraico"), QStringLiteral("Russo"), QStringLiteral("Chinês"), QStringLiteral("Coreano"), QStringLiteral("Holandês"), QStringLiteral("Hindi"), QStringLiteral("Turco"), QStringLiteral("Esperanto")}},
        {QStringLiteral("fr"), {QStringLiteral("Espagnol"), QStringLiteral("Japonais"), QStringLiteral("Anglais"), QStringLiteral("Allemand"), QStringLiteral("Français"), QStringLiteral("Italien"), QStringLiteral("Portugais"), QStringLiteral("Arabe"), QStringLiteral("Hébreu"), QStringLiteral("Russe"), QStringLiteral("Chinois"), QStringLiteral("Coréen"), QStringLiteral("Néerlandais"), QStringLiteral("Hindi"), QStringLiteral("Turc"), QStringLiteral("Espéranto")}},
        {QStringLiteral("de"), {QStringLiteral("Spanisch"), QStringLiteral("Japanisch"), QStringLiteral("Englisch"), QStringLiteral("Deutsch"), QStringLiteral("Französisch"), QStringLiteral("Italienisch"), QStringLiteral("Portugiesisch"), QStringLiteral("Arabisch"), QStringLiteral("Hebräisch"), QStringLiteral("Russisch"), QStringLiteral("Chinesisch"), QStringLiteral("Koreanisch"), QStringLiteral("Niederländisch"), QStringLiteral("Hindi"), QStringLiteral("Türkisch"), QStringLiteral("Esperanto")}},
        {QStringLiteral("it"), {QStringLiteral("Spagnolo"), QStringLiteral("Giapponese"), QStringLiteral("Inglese"), QStringLiteral("Tedesco"), QStringLiteral("Francese"), QStringLiteral("Italiano"), QStringLiteral("Portoghese"), QStringLiteral("Arabo"), QStringLiteral("Ebraico"), QStringLiteral("Russo"), QStringLiteral("Cinese"), QStringLiteral("Coreano"), QStringLiteral("Olandese"), QStringLiteral("Hindi"), QStringLiteral("Turco"), QStringLiteral("Esperanto")}},
        {QStringLiteral("zh"), {QStringLiteral("西班牙语"), QStringLiteral("日语"), QStringLiteral("英语"), QStringLiteral("德语"), QStringLiteral("法语"), QStringLiteral("意大利语"), QStringLiteral("葡萄牙语"), QStringLiteral("阿拉伯语"), QStringLiteral("希伯来语"), QStringLiteral("俄语"), QStringLiteral("中文"), QStringLiteral("韩语"), QStringLiteral("荷兰语"), QStringLiteral("印地语"), QStringLiteral("土耳其语"), QStringLiteral("世界语")}},
        {QStringLiteral("ja"), {QStringLiteral("スペイン語"), QStringLiteral("日本語"), QStringLiteral("英語"), QStringLiteral("ドイツ語"), QStringLiteral("フランス語"), QStringLiteral("イタリア語"), QStringLiteral("ポルトガル語"), QStringLiteral("アラビア語"), QStringLiteral("ヘブライ語"), QStringLiteral("ロシア語"), QStringLiteral("中国語"), QStringLiteral("韓国語"), QStringLiteral("オランダ語"), QStringLiteral("ヒンディー語"), QStringLiteral("トルコ語"), QStringLiteral("エスペラント語")}},
        {QStringLiteral("ar"), {QStringLiteral("الإسبانية"), QStringLiteral("اليابانية"), QStringLiteral("الإنجليزية"), QStringLiteral("الألمانية"), QStringLiteral("الفرنسية"), QStringLiteral("الإيطالية"), QStringLiteral("البرتغالية"), QStringLiteral("العربية"), QStringLiteral("العبرية"), QStringLiteral("الروسية"), QStringLiteral("الصينية"), QStringLiteral("الكورية"), QStringLiteral("الهولندية"), QStringLiteral("الهندية"), QStringLiteral("التركية"), QStringLiteral("الإسبرانتو")}},
        {QStringLiteral("he"), {QStringLiteral("ספרדית"), QStringLiteral("יפנית"), QStringLiteral("אנגלית"), QStringLiteral("גרמנית"), QStringLiteral("צרפתית"), QStringLiteral("איטלקית"), QStringLiteral("פורטוגזית"), QStringLiteral("ערבית"), QStringLiteral("עברית"), QStringLiteral("רוסית"), QStringLiteral("סינית"), QStringLiteral("קוריאנית"), QStringLiteral("הולנדית"), QStringLiteral("הינדי"), QStringLiteral("טורקית"), QStringLiteral("אספרנטו")}},
        {QStringLiteral("ru"), {QStringLiteral("Испанский"), QStringLiteral("Японский"), QStringLiteral("Английский"), QStringLiteral("Немецкий"), QStringLiteral("Французский"), QStringLiteral("Итальянский"), QStringLiteral("Португальский"), QStringLiteral("Арабский"), QStringLiteral("Иврит"), QStringLiteral("Русский"), QStringLiteral("Китайский"), QStringLiteral("Корейский"), QStringLiteral("Нидерландский"), QStringLiteral("Хинди"), QStringLiteral("Турецкий"), QStringLiteral("Эсперанто")}},
        {QStringLiteral("ko"), {QStringLiteral("스페인어"), QStringLiteral("일본어"), QStringLiteral("영어"), QStringLiteral("독일어"), QStringLiteral("프랑스어"), QStringLiteral("이탈리아어"), QStringLiteral("포르투갈어"), QStringLiteral("아랍어"), QStringLiteral("히브리어"), QStringLiteral("러시아어"), QStringLiteral("중국어"), QStringLiteral("한국어"), QStringLiteral("네덜란드어"), QStringLiteral("힌디어"), QStringLiteral("터키어"), QStringLiteral("에스페란토")}},
        {QStringLiteral("nl"), {QStringLiteral("Spaans"), QStringLiteral("Japans"), QStringLiteral("Engels"), QStringLiteral("Duits"), QStringLiteral("Frans"), QStringLiteral("Italiaans"), QStringLiteral("Portugees"), QStringLiteral("Arabisch"), QStringLiteral("Hebreeuws"), QStringLiteral("Russisch"), QStringLiteral("Chinees"), QStringLiteral("Koreaans"), QStringLiteral("Nederlands"), QStringLiteral("Hindi"), QStringLiteral("Turks"), QStringLiteral("Esperanto")}},
        {QStringLiteral("hi"), {QStringLiteral("स्पेनिश"), QStringLiteral("जापानी"), QStringLiteral("अंग्रेज़ी"), QStringLiteral("जर्मन"), QStringLiteral("फ्रांसीसी"), QStringLiteral("इतालवी"), QStringLiteral("पुर्तगाली"), QStringLiteral("अरबी"), QStringLiteral("हिब्रू"), QStringLiteral("रूसी"), QStringLiteral("चीनी"), QStringLiteral("कोरियाई"), QStringLiteral("डच"), QStringLiteral("हिन्दी"), QStringLiteral("तुर्की"), QStringLiteral("एस्पेरांतो")}},
        {QStringLiteral("tr"), {QStringLiteral("İspanyolca"), QStringLiteral("Japonca"), QStringLiteral("İngilizce"), QStringLiteral("Almanca"), QStringLiteral("Fransızca"), QStringLiteral("İtalyanca"), QStringLiteral("Portekizce"), QStringLiteral("Arapça"), QStringLiteral("İbranice"), QStringLiteral("Rusça"), QStringLiteral("Çince"), QStringLiteral("Korece"), QStringLiteral("Hollandaca"), QStringLiteral("Hintçe"), QStringLiteral("Türkçe"), QStringLiteral("Esperanto")}},
        {QStringLiteral("eo"), {QStringLiteral("Hispana"), QStringLiteral("Japana"), QStringLiteral("Angla"), QStringLiteral("Germana"), QStringLiteral("Franca"), QStringLiteral("Itala"), QStringLiteral("Portugala"), QStringLiteral("Araba"), QStringLiteral("Hebrea"), QStringLiteral("Rusa"), QStringLiteral("Ĉina"), QStringLiteral("Korea"), QStringLiteral("Nederlanda"), QStringLiteral("Hindia"), QStringLiteral("Turka"), QStringLiteral("Esperanto")}},
    };
    return table;
}

}  // namespace

// The lambda runs only at the first call; every later call returns a reference to the same list.
const QList<LanguageInfo>& languages()
{
    static const QList<LanguageInfo> list = [] {
        // The order of this array is both the menu order and the order that every row of names()
        // follows.
        const std::pair<const char*, QString> table[] = {
            {"es", QStringLiteral("Español")},    {"ja", QStringLiteral("日本語")},
            {"en", QStringLiteral("English")},    {"de", QStringLiteral("Deutsch")},
            {"fr", QStringLiteral("Français")},   {"it", QStringLiteral("Italiano")},
            {"pt", QStringLiteral("Português")},  {"ar", QStringLiteral("العربية")},
            {"he", QStringLiteral("עברית")},      {"ru", QStringLiteral("Русский")},
            {"zh", QStringLiteral("中文")},       {"ko", QStringLiteral("한국어")},
            {"nl", QStringLiteral("Nederlands")}, {"hi", QStringLiteral("हिन्दी")},
            {"tr", QStringLiteral("Türkçe")},     {"eo", QStringLiteral("Esperanto")},
        };
        QList<LanguageInfo> out;
        for (const auto& [code, name] : table) {
            const QString c = QString::fromLatin1(code);
            out.append({c, name, QStringLiteral(":/flags/flag_") + c + QStringLiteral(".svg")});
        }
        return out;
    }();
    return list;
}

// Only the language part counts: "fr_CA" gives "fr", while "sv_SE" gives "en" because "sv" is not
// in the list.
QString systemLanguage()
{
    const QString part = systemLanguagePart();
    for (const LanguageInfo& l : languages()) {
        if (l.code == part)
            return part;
    }
    return QStringLiteral("en");
}

QString languageNameIn(const QString& code, const QString& inLanguage)
{
    const auto& table = names();
    const QStringList list = table.value(inLanguage, table.value(QStringLiteral("en")));
    const QList<LanguageInfo>& all = languages();
    // The code's position in languages() is the index into the row. For example,
    // languageNameIn("de", "fr") finds "de" at index 3 and returns "Allemand"; list.value gives
    // back the code itself if a row is shorter.
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).code == code)
            return list.value(i, code);
    }
    return code;
}

// The command-line translator is made once and lives with this object across every apply; the two
// catalogues are made anew each time.
I18n::I18n(QObject* parent) : QObject(parent), m_commandLine(new CommandLineTexts(this))
{
}

void I18n::apply(const QString& code)
{
    // The previous catalogues are removed from the application before they are deleted, so no
    // translation call reaches a deleted translator.
    if (m_program) {
        QCoreApplication::removeTranslator(m_program);
        delete m_program;
        m_program = nullptr;
    }
    if (m_qt) {
        QCoreApplication::removeTranslator(m_qt);
        delete m_qt;
        m_qt = nullptr;
    }
    // Taken out here so that it can go back in after the new catalogues. On the first call it is
    // not installed yet, and removeTranslator then just returns false.
    QCoreApplication::removeTranslator(m_commandLine);

    // Set before any load, so current() reports the requested code even when no catalogue for it
    // exists.
    m_current = code;

    // Spanish too: its catalogue holds the plural forms of the %n texts.
    auto* program = new QTranslator(this);
    // When the resources hold no catalogue for the code, the translator is deleted and m_program
    // stays null, so the program's texts show in their Spanish sources.
    if (program->load(QStringLiteral(":/i18n/brindlewick-qvx_%1.qm").arg(code))) {
        QCoreApplication::installTranslator(program);
        m_program = program;
    } else {
        delete program;
    }

    auto* qt = new QTranslator(this);
    // Qt's own texts come from the catalogues installed with Qt, named through qtName, so "pt"
    // asks for "qtbase_pt_BR". When none is found, Qt's texts stay in English.
    if (qt->load(QStringLiteral("qtbase_") + qtName(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        m_qt = qt;
    } else {
        delete qt;
    }

    // Qt asks the most recently installed translator first, so installing this one last lets it
    // answer before the catalogues, which it then asks in turn.
    QCoreApplication::installTranslator(m_commandLine);

    // When the chosen language is the system's own, the system locale keeps its region's formats,
    // such as "fr_CA" for "fr". Otherwise the language's own locale is used, "pt" giving "pt_BR".
    if (code == systemLanguagePart())
        QLocale::setDefault(QLocale::system());
    else
        QLocale::setDefault(QLocale(qtName(code)));

    // A console QCoreApplication has no layout direction to set, so only a GUI application is
    // changed.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Arabic and Hebrew are the only right-to-left languages in the list. Every other code
        // sets left-to-right explicitly, which also undoes an earlier switch.
        const bool rtl = code == QLatin1String("ar") || code == QLatin1String("he");
        QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    }

    emit languageChanged(code);
}

}  // namespace qv
