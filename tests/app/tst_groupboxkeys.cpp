// Return and Enter through group boxes: from a field inside one, plain or
// checkable, they reach the dialog's default button under Qt's keys and
// under GNOME's (which press a button with Return too); a checkable group
// box with the focus itself still presses its check box with them. And the
// wheel past combo boxes, spin boxes and sliders that have no focus.
#include "app/groupboxkeys.h"

#include "tests/common/gnomebuttonkeys.h"
#include "tests/common/testmain.h"
#include "tests/common/wheelnotch.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <optional>

class TestGroupBoxKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qv::letReturnPastGroupBoxes(qApp);
        qv::keepWheelForFocusedControls(qApp);
    }
    void keysReachTheDialog_data();
    void keysReachTheDialog();
    void wheelNeedsTheFocus_data();
    void wheelNeedsTheFocus();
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

void TestGroupBoxKeys::wheelNeedsTheFocus_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("combo box") << "combo";
    QTest::newRow("spin box") << "spin";
    QTest::newRow("slider") << "slider";
}

// A wheel over a control the user has not focused scrolls what holds it
// and gives it no focus; once focused, the control takes the wheel.
void TestGroupBoxKeys::wheelNeedsTheFocus()
{
    QFETCH(QString, kind);
    QScrollArea area;
    auto* inner = new QWidget;
    auto* layout = new QVBoxLayout(inner);
    QWidget* control = nullptr;
    std::function<int()> value;
    if (kind == QLatin1String("combo")) {
        auto* combo = new QComboBox;
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        combo->setCurrentIndex(1);
        control = combo;
        value = [combo] { return combo->currentIndex(); };
    } else if (kind == QLatin1String("spin")) {
        auto* spin = new QSpinBox;
        spin->setValue(5);
        control = spin;
        value = [spin] { return spin->value(); };
    } else {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 90);
        slider->setValue(30);
        control = slider;
        value = [slider] { return slider->value(); };
    }
    auto* field = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(control);
    layout->addSpacing(2000);
    area.setWidget(inner);
    area.resize(300, 200);
    area.show();
    area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
    field->setFocus();
    const int before = value();

    qvtest::wheelNotch(control, -120);
    QCOMPARE(value(), before);
    QVERIFY(field->hasFocus());
    QVERIFY(area.verticalScrollBar()->value() > 0);

    area.verticalScrollBar()->setValue(0);
    control->setFocus();
    qvtest::wheelNotch(control, -120);
    QVERIFY(value() != before);
}

QV_TEST_MAIN(TestGroupBoxKeys, QApplication)

#include "tst_groupboxkeys.moc"
