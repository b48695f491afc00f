// The manual's reader: back, forward, start page and search above a side
// panel (contents tree, A–Z index, search results) and the page of one
// topic. One window at most, held in a guarded static pointer; closing it
// only hides it, so its manual, histories and search survive.
#pragma once

#include "help/helpcontent.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QUrl;

namespace qv {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Opens the manual of that language at the topic ("inicio" when empty),
    // creating the window on first use; shows, raises and activates it.
    static HelpWindow* showHelp(const QString& language, const QString& topic);
    // Loads the manual of another language and shows the same topic in it;
    // both histories are emptied. The loaded language does nothing.
    void setLanguage(const QString& code);
    const QString& language() const { return m_language; }

    // Shows a topic (at an anchor when given); an id not in the manual
    // changes nothing.
    void open(const QString& topic, const QString& anchor, bool addToHistory);
    void openLink(const QUrl& url);
    void goBack();
    void goForward();
    void updateNavigation();
    // Puts the text in the search field, which searches as if typed.
    void search(const QString& text);
    void showResults(const QString& text);
    void highlight(const QString& text);
    void jumpToMatch(int step);
    int resultCount() const;
    QString css() const;
    void buildIndex();
    void buildAlphabet();
    // Lists the index entries of a letter ("A–Z": those outside the
    // alphabet); the number of rows.
    int selectLetter(const QString& letter);
    // The enabled letter buttons' texts, in order.
    QStringList letters() const;
    const HelpContent::Topic* findTopic(const QString& id) const;
    QString shownHtml() const;
    void retranslate();
    void setNavigationIcons();

    const QString& currentTopic() const { return m_current; }
    const QStringList& backHistory() const { return m_backHistory; }
    const QStringList& forwardHistory() const { return m_forwardHistory; }
    int currentMatch() const { return m_currentMatch; }
    const QList<int>& matches() const { return m_matches; }

    static QPointer<HelpWindow> s_instance;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_language;
    QList<HelpContent::Section> m_sections;
    QList<HelpContent::IndexEntry> m_entries;
    QString m_current;
    QStringList m_backHistory;
    QStringList m_forwardHistory;
    QList<int> m_matches;
    int m_currentMatch = -1;

    QToolButton* m_backButton = nullptr;
    QToolButton* m_forwardButton = nullptr;
    QToolButton* m_homeButton = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QWidget* m_letterBar = nullptr;
    QButtonGroup* m_letterGroup = nullptr;
    QListWidget* m_letterList = nullptr;
    QListWidget* m_resultsList = nullptr;
    QLabel* m_resultsLabel = nullptr;
    QWidget* m_resultsPage = nullptr;
    QTextBrowser* m_browser = nullptr;
};

}  // namespace qv
