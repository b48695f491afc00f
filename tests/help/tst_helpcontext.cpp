/*
 * Exercises helpctx, the context help: topics are attached to widgets with setTopic, topicFor
 * looks them up through the parent chain, scoped Guard objects override them, and currentTopic
 * falls back to the active modal window and then to "inicio". initTestCase installs a single
 * callback for the whole run that appends each opened topic to m_opened, so the key tests clear
 * that list and then read it to see what an F1 press opened. The key tests need a QApplication and
 * an active window. One test sends F1 directly to a plain QObject to check that help lets the
 * event through.
 */
#include "help/helpcontext.h"
#include "tests/common/testmain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace qv;

namespace {

// Records the key events it receives.
class KeyRecorder : public QObject {
public:
    // Counts each press and then delegates to QObject::event, so the event is still handled
    // normally. The count shows whether an F1 press actually reached this object.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++presses;
        return QObject::event(e);
    }
    int presses = 0;
};

}  // namespace

class TestHelpContext : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void topicComesFromNearestAncestor();
    void newestGuardWins();
    void currentTopicFallsBackInOrder();
    void f1OpensTopicAndNoShortcut();
    void f1ToNonWidgetPassesThrough();
    void contextTopicsTable();

private:
    // Topics the installed callback received, in order. All tests share it, so each test that
    // checks it clears it first.
    QStringList m_opened;
};

void TestHelpContext::initTestCase()
{
    // Installed once for the whole run. The lambda captures this, so the test object must outlive
    // every help request.
    helpctx::install([this](const QString& topic) { m_opened << topic; });
}

void TestHelpContext::topicComesFromNearestAncestor()
{
    QWidget dialog;
    auto* page = new QWidget(&dialog);
    auto* child = new QWidget(page);
    auto* grandchild = new QWidget(child);
    // The dialog and page carry topics, child carries none and grandchild carries an empty one, so
    // lookups from the two lower widgets have to climb to page.
    helpctx::setTopic(&dialog, "configuracion");
    helpctx::setTopic(page, "configuracion-reglas");
    helpctx::setTopic(grandchild, "");  // empty counts as none

    // Grandchild's empty topic is skipped and child has none, so the nearest non-empty ancestor,
    // page, answers.
    QCOMPARE(helpctx::topicFor(grandchild), QStringLiteral("configuracion-reglas"));
    QCOMPARE(helpctx::topicFor(child), QStringLiteral("configuracion-reglas"));
    // The lookup starts at the widget itself and only climbs, so the dialog keeps its own topic.
    QCOMPARE(helpctx::topicFor(&dialog), QStringLiteral("configuracion"));

    helpctx::setTopic(page, nullptr);  // cleared: the dialog decides
    QCOMPARE(helpctx::topicFor(grandchild), QStringLiteral("configuracion"));
    helpctx::setTopic(page, "vallas");  // replaced
    QCOMPARE(helpctx::topicFor(grandchild), QStringLiteral("vallas"));

    // Both calls must accept a null widget without crashing, and topicFor returns an empty string
    // for it.
    helpctx::setTopic(nullptr, "vallas");
    QCOMPARE(helpctx::topicFor(nullptr), QString());
    QWidget alone;
    // With no topic anywhere on the chain, topicFor gives an empty string. The "inicio" default
    // belongs only to currentTopic.
    QCOMPARE(helpctx::topicFor(&alone), QString());
}

void TestHelpContext::newestGuardWins()
{
    QWidget page;
    helpctx::setTopic(&page, "configuracion-reglas");
    {
        // While a guard is alive it outranks the widget's own topic, and the innermost guard still
        // alive wins.
        helpctx::Guard outer("despliegue-exportar");
        QCOMPARE(helpctx::currentTopic(&page), QStringLiteral("despliegue-exportar"));
        {
            helpctx::Guard inner("arrastrar-conflictos");
            QCOMPARE(helpctx::currentTopic(&page), QStringLiteral("arrastrar-conflictos"));
        }
        // Destroying the inner guard brings back the outer one; it does not clear every guard.
        QCOMPARE(helpctx::currentTopic(&page), QStringLiteral("despliegue-exportar"));
    }
    // With no guard left, the widget's own topic answers again.
    QCOMPARE(helpctx::currentTopic(&page), QStringLiteral("configuracion-reglas"));
}

void TestHelpContext::currentTopicFallsBackInOrder()
{
    QWidget plain;
    // With no topic, no guard and no modal window, currentTopic falls back to "inicio", also when
    // the widget is null.
    QCOMPARE(helpctx::currentTopic(&plain), QStringLiteral("inicio"));
    QCOMPARE(helpctx::currentTopic(nullptr), QStringLiteral("inicio"));

    // A window with a topic becomes the active modal widget: it answers for
    // a widget that has none.
    QDialog modal;
    helpctx::setTopic(&modal, "pantallas-guardar");
    modal.setModal(true);
    modal.show();
    // QTRY_COMPARE polls the event loop, because the dialog only becomes the active modal widget
    // once show has been processed.
    QTRY_COMPARE(QApplication::activeModalWidget(), &modal);
    QCOMPARE(helpctx::currentTopic(&plain), QStringLiteral("pantallas-guardar"));
    // The widget's own topic comes first.
    helpctx::setTopic(&plain, "vallas");
    QCOMPARE(helpctx::currentTopic(&plain), QStringLiteral("vallas"));
    modal.hide();
}

void TestHelpContext::f1OpensTopicAndNoShortcut()
{
    QWidget window;
    helpctx::setTopic(&window, "configuracion-general");
    auto* edit = new QLineEdit(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(edit);
    int f1Fired = 0, f2Fired = 0;
    // F2 shows that shortcuts reach the focused edit. F1 shows that help takes the key before its
    // shortcut can fire.
    auto* f1 = new QAction(&window);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(f1, &QAction::triggered, this, [&] { ++f1Fired; });
    auto* f2 = new QAction(&window);
    f2->setShortcut(QKeySequence(Qt::Key_F2));
    connect(f2, &QAction::triggered, this, [&] { ++f2Fired; });
    window.addAction(f1);
    window.addAction(f2);
    window.show();
    window.activateWindow();
    // Key clicks are sent to the focused widget of an active window, so the test waits for
    // activation before giving focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    m_opened.clear();
    // These control presses are a shortcut and a typed letter, and neither of them may open help.
    QTest::keyClick(edit, Qt::Key_F2);  // shortcuts do work here
    QCOMPARE(f2Fired, 1);
    QTest::keyClick(edit, Qt::Key_A);
    QCOMPARE(edit->text(), QStringLiteral("a"));
    QVERIFY(m_opened.isEmpty());

    // F1 opens the window's topic, found by climbing from the focused edit, and the F1 action
    // never fires.
    QTest::keyClick(edit, Qt::Key_F1);
    QCOMPARE(m_opened, QStringList{QStringLiteral("configuracion-general")});
    QCOMPARE(f1Fired, 0);

    {
        // The guard is alive only during the press, so the topic it supplies was resolved at the
        // moment F1 was pressed.
        helpctx::Guard step("arrastrar-conflictos");
        QTest::keyClick(edit, Qt::Key_F1);
    }
    QCOMPARE(m_opened.last(), QStringLiteral("arrastrar-conflictos"));
    QCOMPARE(f1Fired, 0);
}

void TestHelpContext::f1ToNonWidgetPassesThrough()
{
    m_opened.clear();
    KeyRecorder receiver;
    // The press is built by hand and delivered with sendEvent, so it reaches a plain QObject
    // directly without any focus handling.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &press);
    // The recorder saw the press, so help let it through without opening anything.
    QCOMPARE(receiver.presses, 1);
    QVERIFY(m_opened.isEmpty());

    // The same key press delivered to a widget opens the help.
    QWidget widget;
    helpctx::setTopic(&widget, "busqueda");
    QKeyEvent again(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The widget is never shown or focused, yet a press sent straight to it still opens its topic.
    QCoreApplication::sendEvent(&widget, &again);
    QCOMPARE(m_opened, QStringList{QStringLiteral("busqueda")});
}

void TestHelpContext::contextTopicsTable()
{
    const QStringList topics = helpctx::contextTopics();
    // The size and the first and last entries are fixed here, so adding or reordering table
    // entries means updating this test.
    QCOMPARE(topics.size(), 33);
    QCOMPARE(topics.first(), QStringLiteral("inicio"));
    QCOMPARE(topics.last(), QStringLiteral("configuracion-acerca"));
    QVERIFY(topics.contains(QStringLiteral("arrastrar-conflictos")));
    // A set built from the list has the same size only when no entry is duplicated.
    QCOMPARE(QSet<QString>(topics.begin(), topics.end()).size(), topics.size());
}

QV_TEST_MAIN(TestHelpContext, QApplication)
#include "tst_helpcontext.moc"
