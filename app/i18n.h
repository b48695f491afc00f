// The interface languages: the supported list, the system's choice, the
// names of the languages in each language, and the one object that switches
// the language of the running program.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QTranslator;

namespace qv {

struct LanguageInfo {
    QString code;        // two letters
    QString nativeName;  // the language's name in that language
    QString flag;        // ":/flags/flag_<code>.svg"
};

// The sixteen languages, in menu order; the same list on every call.
const QList<LanguageInfo>& languages();
// The supported language of the system locale, else "en".
QString systemLanguage();
// The name of `code` written in `inLanguage` (English for an unsupported
// display language); an unsupported code comes back unchanged.
QString languageNameIn(const QString& code, const QString& inLanguage);

class I18n : public QObject {
    Q_OBJECT
public:
    explicit I18n(QObject* parent = nullptr);

    // Installs the program's and Qt's catalogues for `code` and the
    // command-line texts, sets the default locale and, in a GUI
    // application, the layout direction; emits languageChanged.
    void apply(const QString& code);
    QString current() const { return m_current; }

signals:
    // After every apply, also when the code did not change.
    void languageChanged(const QString& code);

private:
    QString m_current;
    QTranslator* m_program = nullptr;
    QTranslator* m_qt = nullptr;
    QTranslator* m_commandLine = nullptr;
};

}  // namespace qv
