// Return and Enter through group boxes: from a field inside one, plain or
// checkable, they reach the dialog's default button under Qt's keys and
// under GNOME's (which press a button with Return too); a checkable group
// box with the focus itself still presses its check box with them.
#include "app/groupboxkeys.h"

#include "tests/common/gnomebuttonkeys.h"
#include "tests/common/testmain.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

class TestGroupBoxKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qv::letReturnPastGroupBoxes(qApp); }
    void keysReachTheDialog_data();
    void keysReachTheDialog();
};

void TestGroupBoxKeys::keysReachTheDialog_data()
{
    QTest::addColumn<bool>("gnomeKeys");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("onTheBox");  // the group box has the focus, not its field
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("toggled");
    QTest::newRow("Qt's keys, field in a group box") << false << false << false << true << false;
    QTest::newRow("Qt's keys, field in a checkable one") << false << true << false << true << false;
    QTest::newRow("GNOME's keys, field in a group box") << true << false << false << true << false;
    QTest::newRow("GNOME's keys, field in a checkable one") << true << true << false << true << false;
    QTest::newRow("GNOME's keys, on the checkable box") << true << true << true << false << true;
}

void TestGroupBoxKeys::keysReachTheDialog()
{
    QFETCH(bool, gnomeKeys);
    QFETCH(bool, checkable);
    QFETCH(bool, onTheBox);
    QFETCH(bool, accepted);
    QFETCH(bool, toggled);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* box = new QGroupBox(QStringLiteral("Grupo"), &dialog);
        box->setCheckable(checkable);
        auto* field = new QLineEdit(box);
        (new QVBoxLayout(box))->addWidget(field);
        layout->addWidget(box);
        auto* ok = new QPushButton(QStringLiteral("Aceptar"), &dialog);
        ok->setDefault(true);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* target = onTheBox ? static_cast<QWidget*>(box) : field;
        target->setFocus();
        QVERIFY(target->hasFocus());

        std::optional<qvtest::GnomeButtonKeys> theme;
        if (gnomeKeys)
            theme.emplace();
        QTest::keyClick(target, key);
        theme.reset();
        QCOMPARE(dialog.result() == QDialog::Accepted && !dialog.isVisible(), accepted);
        QCOMPARE(checkable && !box->isChecked(), toggled);
    }
}

QV_TEST_MAIN(TestGroupBoxKeys, QApplication)

#include "tst_groupboxkeys.moc"
