// The manual's window; one instance at most, held in a guarded static
// pointer.
// Still to come with the help: the topic engine, the window itself with its
// contents, index and search; until then showHelp opens nothing and
// s_instance stays null.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace qv {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Opens the manual of that language at the topic ("inicio" when empty).
    static void showHelp(const QString& language, const QString& topic);
    // Shows the open window's manual in another language.
    void setLanguage(const QString& code);
    const QString& language() const { return m_language; }

    static QPointer<HelpWindow> s_instance;

private:
    QString m_language;
};

}  // namespace qv
