#include "app/i18n.h"
#include "help/helpcontext.h"
#include "help/helpwindow.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace qv;

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void opensStartPageAndKeepsOneWindow();
    void historyAndLinks();
    void languageSwitch();
    void searchResultsAndMarks();
    void escape_data();
    void escape();
    void resultsLabelIsPlainText();
    void spanishPlurals_data();
    void spanishPlurals();
    void alphabetTab();
    void f1OnRulesPageOpensItsTopic();
    void schemeChangeRendersThePageAgain();

private:
    HelpWindow* window() const { return HelpWindow::s_instance; }
    template <class T>
    T* child() const { return window()->findChild<T*>(); }
};

void TestHelpWindow::initTestCase()
{
    helpctx::install([](const QString& topic) { HelpWindow::showHelp(QStringLiteral("es"), topic); });
}

void TestHelpWindow::cleanup()
{
    delete HelpWindow::s_instance.data();
}

void TestHelpWindow::opensStartPageAndKeepsOneWindow()
{
    HelpWindow* first = HelpWindow::showHelp(QStringLiteral("es"), QString());
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->currentTopic(), QStringLiteral("inicio"));
    QCOMPARE(first->windowTitle(), QStringLiteral("Ayuda"));
    QVERIFY(first->shownHtml().contains(QStringLiteral("Primeros pasos")));
    first->close();  // hides, keeps its state
    QCOMPARE(HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("vallas")), first);
    QCOMPARE(first->backHistory(), QStringList{"inicio"});
    // An unknown topic changes nothing.
    first->open(QStringLiteral("no-existe"), QString(), true);
    QCOMPARE(first->currentTopic(), QStringLiteral("vallas"));
    QCOMPARE(first->backHistory(), QStringList{"inicio"});
}

void TestHelpWindow::historyAndLinks()
{
    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("inicio"));
    w->open(QStringLiteral("vallas"), QString(), true);
    w->open(QStringLiteral("vallas-crear"), QString(), true);
    w->open(QStringLiteral("vallas-crear"), QStringLiteral("x"), true);  // same topic: no history
    QCOMPARE(w->backHistory(), QStringList({"inicio", "vallas"}));
    w->goBack();
    w->goBack();
    QCOMPARE(w->currentTopic(), QStringLiteral("inicio"));
    QCOMPARE(w->forwardHistory(), QStringList({"vallas-crear", "vallas"}));
    w->goForward();
    QCOMPARE(w->currentTopic(), QStringLiteral("vallas"));
    // A new topic after going back empties the forward history.
    w->openLink(QUrl(QStringLiteral("#portales/arriba")));
    QCOMPARE(w->currentTopic(), QStringLiteral("portales"));
    QVERIFY(w->forwardHistory().isEmpty());
    QCOMPARE(w->backHistory(), QStringList({"inicio", "vallas"}));
    // The contents tree follows: a child topic's item is current.
    auto* tree = child<QTreeWidget>();
    w->open(QStringLiteral("vallas-borrar"), QString(), true);
    QVERIFY(tree->currentItem());
    QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("vallas-borrar"));
    QVERIFY(tree->currentItem()->parent()->isExpanded());
    // A section's overview has no child of its own: its row opens it.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* section = tree->topLevelItem(i);
        const QString id = section->data(0, Qt::UserRole).toString();
        QVERIFY(!id.isEmpty());
        for (int j = 0; j < section->childCount(); ++j)
            QVERIFY(section->child(j)->data(0, Qt::UserRole).toString() != id);
    }
}

void TestHelpWindow::languageSwitch()
{
    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("inicio"));
    w->open(QStringLiteral("configuracion-reglas"), QString(), true);
    QVERIFY(!w->backHistory().isEmpty());
    const QString spanish = w->shownHtml();
    w->setLanguage(QStringLiteral("en"));
    QCOMPARE(w->currentTopic(), QStringLiteral("configuracion-reglas"));
    QVERIFY(w->backHistory().isEmpty());
    QVERIFY(w->forwardHistory().isEmpty());
    QVERIFY(w->shownHtml() != spanish);
    QVERIFY(w->shownHtml().contains(QStringLiteral("Rules")));
    // The loaded language again: no reload, the history grows.
    HelpWindow::showHelp(QStringLiteral("en"), QStringLiteral("inicio"));
    QCOMPARE(w->backHistory(), QStringList{"configuracion-reglas"});
    // A language without its own topics reads the Spanish ones.
    w->setLanguage(QStringLiteral("xx"));
    QVERIFY(w->shownHtml().contains(QStringLiteral("Primeros pasos")));
}

void TestHelpWindow::searchResultsAndMarks()
{
    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("inicio"));
    auto* tabs = child<QTabWidget>();
    auto* results = w->findChild<QListWidget*>(QStringLiteral("resultsList"));
    w->search(QStringLiteral("CERCO"));
    QVERIFY(w->resultCount() > 5);
    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(!w->matches().isEmpty());
    QCOMPARE(w->currentTopic(), QStringLiteral("inicio"));  // typing opens nothing

    // Return opens the first result and moves to the list.
    QTest::keyClick(child<QLineEdit>(), Qt::Key_Return);
    QCOMPARE(w->currentTopic(), results->item(0)->data(Qt::UserRole).toString());
    results->setCurrentRow(1);
    QCOMPARE(w->currentTopic(), results->item(1)->data(Qt::UserRole).toString());

    // FindNext from no current match goes to the first, FindPrevious to the last.
    const int count = int(w->matches().size());
    QVERIFY(count >= 1);
    w->jumpToMatch(-1);
    QCOMPARE(w->currentMatch(), count - 1);
    w->jumpToMatch(1);
    QCOMPARE(w->currentMatch(), 0);
    w->highlight(w->findChild<QLineEdit*>()->text());
    w->jumpToMatch(1);
    QCOMPARE(w->currentMatch(), 0);
    // The marks cover the word as shown, accents and case included.
    auto* browser = child<QTextBrowser>();
    const auto marks = browser->extraSelections();
    QCOMPARE(marks.size(), count);
    QCOMPARE(marks.first().cursor.selectedText().toLower(), QStringLiteral("cerco"));

    // Clearing goes back to the contents and removes the marks.
    w->search(QString());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(w->resultCount(), 0);
    QVERIFY(browser->extraSelections().isEmpty());
}

// Escape in a search field that holds text clears it and keeps the window;
// in an empty one, or anywhere else, it closes the window (the search
// stays for the next opening).
void TestHelpWindow::escape_data()
{
    QTest::addColumn<bool>("inSearchField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("left");
    QTest::newRow("search field with text") << true << "cerco" << false << "";
    QTest::newRow("empty search field") << true << "" << true << "";
    QTest::newRow("the page, with a search") << false << "cerco" << true << "cerco";
}

void TestHelpWindow::escape()
{
    QFETCH(bool, inSearchField);
    QFETCH(QString, typed);
    QFETCH(bool, closes);
    QFETCH(QString, left);
    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("inicio"));
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* field = child<QLineEdit>();
    w->search(typed);
    QWidget* focus = inSearchField ? static_cast<QWidget*>(field) : child<QTextBrowser>();
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
    QTest::keyClick(focus, Qt::Key_Escape);
    QCOMPARE(w->isVisible(), !closes);
    QCOMPARE(field->text(), left);
    QVERIFY(HelpWindow::s_instance);
}

void TestHelpWindow::resultsLabelIsPlainText()
{
    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("inicio"));
    w->search(QStringLiteral("<b>zzzqqq</b>"));
    QCOMPARE(w->resultCount(), 0);
    auto* label = w->findChild<QLabel*>(QStringLiteral("resultsLabel"));
    QCOMPARE(label->text(), QStringLiteral("No se encontró «\u2068<b>zzzqqq</b>\u2069» en el manual."));
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// Spanish is the source language, yet a %n text needs its catalogue to
// choose between singular and plural.
void TestHelpWindow::spanishPlurals_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("search");
    QTest::newRow("one") << 1 << "1 resultado. Con F3 se pasa a la siguiente coincidencia de la página."
                         << "1 resultado encontrado.";
    QTest::newRow("twelve") << 12 << "12 resultados. Con F3 se pasa a la siguiente coincidencia de la página."
                            << "12 resultados encontrados.";
}

void TestHelpWindow::spanishPlurals()
{
    QFETCH(int, count);
    QFETCH(QString, help);
    QFETCH(QString, search);
    I18n i18n;
    i18n.apply(QStringLiteral("es"));
    QCOMPARE(QCoreApplication::translate(
                 "qv::HelpWindow", "%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.",
                 nullptr, count),
             help);
    QCOMPARE(QCoreApplication::translate("qv::SearchDialog", "%Ln resultado(s) encontrado(s).", nullptr, count),
             search);

    // And as the window shows it.
    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("inicio"));
    w->search(QStringLiteral("cerco"));
    const int hits = w->resultCount();
    QVERIFY(hits > 1);
    auto* label = w->findChild<QLabel*>(QStringLiteral("resultsLabel"));
    QCOMPARE(label->text(),
             QStringLiteral("%1 resultados. Con F3 se pasa a la siguiente coincidencia de la página.").arg(hits));
}

void TestHelpWindow::alphabetTab()
{
    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("inicio"));
    auto* tabs = child<QTabWidget>();
    QCOMPARE(tabs->currentIndex(), 0);  // building the letters keeps the tab
    const QStringList letters = w->letters();
    QVERIFY(letters.contains(QStringLiteral("C")));
    QVERIFY(!letters.contains(QStringLiteral("Ñ")) || w->selectLetter(QStringLiteral("Ñ")) > 0);
    QVERIFY(w->selectLetter(QStringLiteral("C")) > 0);
    QCOMPARE(tabs->currentIndex(), 1);
    auto* list = w->findChild<QListWidget*>(QStringLiteral("letterList"));
    QVERIFY(list->count() > 0);
    emit list->itemClicked(list->item(0));
    QCOMPARE(w->currentTopic(), list->item(0)->data(Qt::UserRole).toString());

    // A non-Latin alphabet: Latin terms go under the enabled catch-all.
    w->setLanguage(QStringLiteral("ru"));
    QVERIFY(w->letters().contains(QStringLiteral("A\u2013Z")));
    QVERIFY(w->selectLetter(QStringLiteral("A\u2013Z")) > 0);
    QVERIFY(!w->letters().contains(QStringLiteral("Щ")));
}

void TestHelpWindow::f1OnRulesPageOpensItsTopic()
{
    // A settings dialog with its rules page, as the dialog names them.
    QWidget dialog;
    helpctx::setTopic(&dialog, "configuracion");
    auto* page = new QWidget(&dialog);
    helpctx::setTopic(page, "configuracion-reglas");
    auto* field = new QLineEdit(page);
    dialog.show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    QVERIFY(window());
    QVERIFY(window()->isVisible());
    QCOMPARE(window()->currentTopic(), QStringLiteral("configuracion-reglas"));
    // F1 inside the help window opens its own topic.
    QTest::keyClick(window()->findChild<QTextBrowser*>(), Qt::Key_F1);
    QCOMPARE(window()->currentTopic(), QStringLiteral("inicio-esta-ayuda"));
}

// A switch between light and dark reaches the window as a new application
// palette: the page shown is drawn again in the new colours, from its top.
void TestHelpWindow::schemeChangeRendersThePageAgain()
{
    const QPalette before = QApplication::palette();
    const QColor accent(0x3d, 0xae, 0xe9);
    QVERIFY(before.color(QPalette::Highlight) != accent);
    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("configuracion-reglas"));
    auto* browser = child<QTextBrowser>();
    const QString heading = QStringLiteral("color:%1;\">").arg(accent.name());
    QVERIFY(!w->shownHtml().contains(heading));
    w->resize(600, 300);
    QScrollBar* bar = browser->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());

    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(0x20, 0x22, 0x26));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Highlight, accent);
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QTRY_COMPARE(w->palette().color(QPalette::Highlight), accent);
    const QString shown = w->shownHtml();
    QVERIFY(shown.contains(heading));  // the title in the new highlight colour
    QCOMPARE(bar->value(), 0);
    QCOMPARE(w->currentTopic(), QStringLiteral("configuracion-reglas"));
    QVERIFY(w->backHistory().isEmpty());  // drawn again, not opened anew
}

QV_TEST_MAIN(TestHelpWindow, QApplication)
#include "tst_helpwindow.moc"
