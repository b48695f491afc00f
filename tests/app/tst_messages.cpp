/*
 * Checks the message boxes, confirmations and file dialogs in `Messages` and `modaldialogs`, and
 * how `Messages::quitApplication` ends modal loops. Each test calls `whenModal` first and then the
 * blocking function. The poll timer then fires inside that function's own nested event loop, where
 * it reads or answers the box. Reading goes through `lookOf`, which snapshots a box into a
 * `BoxLook` while it is still up, so the checks can run after the call has returned.
 */
#include "app/messages.h"

#include "app/modaldialogs.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace qv;

namespace {

// Runs `act` on the next modal widget once it is up (the box that the code
// under test runs with exec).
void whenModal(std::function<void(QWidget*)> act, bool mustClose = true)
{
    // The timer has no parent and frees itself through deleteLater once a modal widget turns up,
    // so each call handles exactly one modal.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, mustClose] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->deleteLater();
            // Stopped before `act` runs: `act` may spin an event loop of its own, and a live timer
            // would then fire again and act on the same modal twice.
            poll->stop();
            act(modal);
            // Callers pass false when `act` deletes the modal (through its parent) or when the
            // modal never closes, since `modal` may be freed here.
            if (mustClose && modal->isVisible()) {  // the answer did not end it: fail, don't hang
                QTest::qFail("the box stayed open", __FILE__, __LINE__);
                modal->hide();
            }
        }
    });
    // Every 5 ms; polling starts before the code under test calls exec, so the first hits happen
    // inside that exec.
    poll->start(5);
}

// What a message box showed, read while it was up.
struct BoxLook {
    // Stays false when the modal is not a QMessageBox, so every later field keeps its default.
    bool isBox = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text, defaultButton;
    QStringList buttons;
    bool onTop = false;
};

BoxLook lookOf(QWidget* modal)
{
    BoxLook look;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box)
        return look;
    look.isBox = true;
    look.icon = box->icon();
    look.title = box->windowTitle();
    look.text = box->text();
    // Read from the window flags, which is where `Messages::keepVisible` sets the hint, as
    // keepVisible() checks.
    look.onTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
    for (QAbstractButton* b : box->buttons())
        look.buttons << b->text();
    if (box->defaultButton())
        look.defaultButton = box->defaultButton()->text();
    return look;
}

// A dialog that ignores every close event and counts the tries, to show that a quit still ends the
// event loop when closing fails.
class RefusingDialog : public QDialog {
public:
    int closeTries = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++closeTries;
        e->ignore();
    }
};

}  // namespace

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
    void confirm_data();
    void confirm();
    void keepVisible();
    void parentDeletedWhileOpen_data();
    void parentDeletedWhileOpen();
    void quitClosesNestedModals();
    void quitEndsDespiteRefusingDialog();
};

void TestMessages::boxes_data()
{
    QTest::addColumn<bool>("critical");
    QTest::addColumn<QString>("title");
    QTest::newRow("warning") << false << QStringLiteral("Hubo problemas");
    QTest::newRow("warning without title") << false << QString();
    QTest::newRow("critical") << true << QStringLiteral("Brindlewick-QVX");
}

void TestMessages::boxes()
{
    QFETCH(bool, critical);
    QFETCH(QString, title);
    BoxLook look;
    // Queued before the call because warning and critical block in exec until Escape closes the
    // box.
    whenModal([&](QWidget* modal) {
        look = lookOf(modal);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    if (critical)
        Messages::critical(nullptr, title, QStringLiteral("texto"));
    else
        Messages::warning(nullptr, title, QStringLiteral("texto"));
    QVERIFY(look.isBox);
    QCOMPARE(look.icon, critical ? QMessageBox::Critical : QMessageBox::Warning);
    QCOMPARE(look.title, title);
    QCOMPARE(look.text, QStringLiteral("texto"));
    QVERIFY(look.onTop);
    // The button texts are the Spanish ones the code under test gives, with one button only.
    QCOMPARE(look.buttons, QStringList{QStringLiteral("Aceptar")});
    QCOMPARE(look.defaultButton, QStringLiteral("Aceptar"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMessages::confirm_data()
{
    QTest::addColumn<bool>("dangerous");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("expected");
    QTest::newRow("dangerous, accept clicked") << true << "accept" << true;
    QTest::newRow("question, accept clicked") << false << "accept" << true;
    QTest::newRow("dangerous, Escape") << true << "escape" << false;
    // Return presses the default button, which is the cancel button, so Enter answers no.
    QTest::newRow("question, Enter picks cancel") << false << "enter" << false;
    QTest::newRow("question, window closed") << false << "close" << false;
    QTest::newRow("dangerous, cancel clicked") << true << "cancel" << false;
}

void TestMessages::confirm()
{
    QFETCH(bool, dangerous);
    QFETCH(QString, answer);
    QFETCH(bool, expected);
    BoxLook look;
    whenModal([&](QWidget* modal) {
        look = lookOf(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        QAbstractButton* accept = nullptr;
        // The accept button is found by its label, the same text passed as the fourth argument of
        // confirm below.
        for (QAbstractButton* b : box ? box->buttons() : QList<QAbstractButton*>())
            if (b->text() == QLatin1String("Eliminar"))
                accept = b;
        // Without a box or an accept button, closing the modal lets the comparisons fail instead
        // of the test hanging.
        if (!box || !accept)
            modal->close();
        else if (answer == QLatin1String("accept"))
            accept->click();
        else if (answer == QLatin1String("cancel"))
            box->defaultButton()->click();
        else if (answer == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->close();
    });
    const bool result = Messages::confirm(nullptr, QStringLiteral("Eliminar"),
                                          QStringLiteral("¿Eliminar?"),
                                          QStringLiteral("Eliminar"), dangerous);
    QCOMPARE(result, expected);
    QVERIFY(look.isBox);
    QCOMPARE(look.icon, dangerous ? QMessageBox::Warning : QMessageBox::Question);
    QVERIFY(look.onTop);
    QCOMPARE(look.buttons, (QStringList{QStringLiteral("Eliminar"), QStringLiteral("Cancelar")}));
    QCOMPARE(look.defaultButton, QStringLiteral("Cancelar"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMessages::keepVisible()
{
    // keepVisible must set the stay-on-top hint, and it is also called with null, which must not
    // crash.
    QWidget w;
    Messages::keepVisible(&w);
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    Messages::keepVisible(nullptr);
    QCOMPARE(Messages::okText(), QStringLiteral("Aceptar"));
    QCOMPARE(Messages::cancelText(), QStringLiteral("Cancelar"));
    QCOMPARE(Messages::closeText(), QStringLiteral("Cerrar"));
}

void TestMessages::parentDeletedWhileOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("warning") << "warning";
    QTest::newRow("confirm") << "confirm";
    QTest::newRow("file to open") << "open";
    QTest::newRow("file to save") << "save";
    QTest::newRow("folder") << "folder";
}

// The window a box or a file dialog belongs to is deleted while it is open
// (the compositor starting or stopping makes the surfaces anew): Qt deletes
// the box with it, which must be the only time it is freed. Nothing is
// answered, nothing is chosen.
void TestMessages::parentDeletedWhileOpen()
{
    QFETCH(QString, kind);
    auto* surface = new QWidget;
    surface->show();
    QPointer<QWidget> box;
    whenModal(
        [&](QWidget* modal) {
            box = modal;
            // Deleting the parent window deletes the open box with it, which sets the QPointer
            // `box` to null for the check further down.
            delete surface;
        },
        false);
    QString chosen = QStringLiteral("unchanged");
    // Starts true so that the confirm case shows that confirm returned false.
    bool answered = true;
    if (kind == QLatin1String("warning"))
        Messages::warning(surface, QString(), QStringLiteral("texto"));
    else if (kind == QLatin1String("confirm"))
        answered = Messages::confirm(surface, QString(), QStringLiteral("¿Seguro?"), QStringLiteral("Sí"), false);
    else if (kind == QLatin1String("open"))
        chosen = openFileName(surface, QString(), QDir::homePath(), QString());
    else if (kind == QLatin1String("save"))
        chosen = saveFileName(surface, QString(), QDir::homePath() + QStringLiteral("/a.json"), QString());
    else
        chosen = existingDirectory(surface, QString(), QDir::homePath());
    QVERIFY(!box);
    QVERIFY(!QApplication::activeModalWidget());
    if (kind == QLatin1String("confirm"))
        QVERIFY(!answered);
    else if (kind != QLatin1String("warning"))
        QVERIFY(chosen.isEmpty());
}

void TestMessages::quitClosesNestedModals()
{
    // Three nested modal dialogs and a message box on top; one quit ends
    // them all and the event loop with 0.
    QStringList returned;
    // Each dialog is opened from a zero timer that runs inside the previous dialog's exec. This
    // builds real nesting: box in inner, inner in middle, middle in outer. The loops therefore
    // return innermost first.
    QTimer::singleShot(0, [&] {
        QDialog outer;
        QTimer::singleShot(0, [&] {
            QDialog middle;
            QTimer::singleShot(0, [&] {
                QDialog inner;
                QTimer::singleShot(0, [&] {
                    // Quit is asked from inside the innermost loop, the box's own loop.
                    whenModal([&](QWidget*) { Messages::quitApplication(); });
                    Messages::warning(&inner, QString(), QStringLiteral("caja"));
                    returned << QStringLiteral("box");
                });
                inner.exec();
                returned << QStringLiteral("inner");
            });
            middle.exec();
            returned << QStringLiteral("middle");
        });
        outer.exec();
        returned << QStringLiteral("outer");
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 7 marks a hang, so it is told apart from a quit, which must make exec return 0.
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(qvtest::scaled(20000));
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(returned, (QStringList{"box", "inner", "middle", "outer"}));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMessages::quitEndsDespiteRefusingDialog()
{
    RefusingDialog stubborn;
    QTimer::singleShot(0, [&] {
        // The dialog refuses to close, so the visibility check in `whenModal` would always fail
        // here.
        whenModal([&](QWidget*) { Messages::quitApplication(); }, false);
        stubborn.exec();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(qvtest::scaled(20000));
    QCOMPARE(QApplication::exec(), 0);
    // The test requires exactly 16 close attempts from quitApplication before the loop still ends
    // with 0.
    QCOMPARE(stubborn.closeTries, 16);
    // Still shown after its exec ended, because every close was refused.
    stubborn.hide();
}

QV_TEST_MAIN(TestMessages, QApplication)
#include "tst_messages.moc"
