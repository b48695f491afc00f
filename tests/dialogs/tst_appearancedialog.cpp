// The appearance editor in both modes and the per-fence appearance dialog,
// on a started controller with one fence: the rows in order, each row
// writing exactly its member, the "Igual que el general" boxes, the tint
// switch, every change reaching the fence at once (the look the views draw
// it with), the reset, the dialog closing with its fence, the rebuild on a
// language change, and renders in Spanish and Hebrew.
#include "dialogs/appearancedialog.h"

#include "tests/common/testmain.h"
#include "help/helpcontext.h"
#include "tests/common/modalboxes.h"
#include "tests/common/tabstops.h"
#include "tests/common/appearancefixture.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

using namespace qv;

namespace {

// Row labels of the general editor in display order; the per-fence editor shows the same rows plus
// icon size at position 8, and eachRowWritesItsMember_data pairs them by index with member keys
// once the tint colour row is taken out.
const QStringList kGeneralRows = {
    "Color del fondo:", "Opacidad del fondo:", "Color del título:", "Color del texto del título:",
    "Intensidad del color:", "Saturación del color:", "Contorno:", "Tipografía del título:",
    "Nombres de los íconos:", "Teñir los íconos:", "Color del teñido:", "Fuerza del teñido:", "Neón:"};

// Labels in the order qvtest::editorRows yields the rows, which the tests compare against
// kGeneralRows.
QStringList labels(AppearanceEditor* editor)
{
    QStringList out;
    for (const qvtest::EditorRow& row : qvtest::editorRows(editor))
        out << row.label;
    return out;
}

// The members in which two looks differ, by their keys.
QStringList differences(const Appearance& a, const Appearance& b)
{
    // Keys of both sides are merged so a member present in only one look counts as well: a missing
    // key reads as an undefined QJsonValue, which differs from any stored value. Sorting makes the
    // result independent of key order; a look that gains only an opacity gives {"opacity"}.
    const QJsonObject x = a.toJson(), y = b.toJson();
    QStringList keys = x.keys() + y.keys();
    keys.removeDuplicates();
    QStringList out;
    for (const QString& k : keys) {
        if (x.value(k) != y.value(k))
            out << k;
    }
    out.sort();
    return out;
}

// Works one row's control as a user would.
void work(const qvtest::EditorRow& row)
{
    // Each branch moves its control to a value unlike the current one, so exactly one change
    // results: a slider at 7 goes to 8 and any other to 7; a list at index 1 goes to 2 and any
    // other to 1. A colour button gets its signal directly, with no dialog.
    if (auto* colour = row.control<ColorButton>())
        emit colour->colorChanged(QColor(1, 2, 3));  // what the dialog or eyedropper ends in
    else if (auto* slider = row.control<QSlider>())
        slider->setValue(slider->value() == 7 ? 8 : 7);
    else if (auto* combo = row.control<QComboBox>())
        combo->setCurrentIndex(combo->currentIndex() == 1 ? 2 : 1);
    else if (auto* check = qobject_cast<QCheckBox*>(row.field))
        check->toggle();
    else if (auto* button = qobject_cast<QPushButton*>(row.field)) {
        // Queued before the click because click() returns only once the modal font dialog has
        // closed; the timer therefore fires inside that dialog's loop, sets a 13-point font and
        // accepts it.
        QTimer::singleShot(50, [] {
            auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            QFont f(QStringLiteral("Noto Sans"), 13);
            d->setCurrentFont(f);
            d->accept();
        });
        button->click();
    }
}

}  // namespace

class TestAppearanceDialog : public QObject {
    Q_OBJECT
private slots:
    void init() { fx.start(); }
    // Dialogs opened with no parent stay top-level after a test; they are deleted here, before the
    // fixture stops, so none is left for the next test.
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<FenceAppearanceDialog*>(w))
                delete w;
        }
        fx.stop();
    }

    void rowsInOrder();
    void eachRowWritesItsMember_data();
    void eachRowWritesItsMember();
    void setValueEmitsNothing();
    void inheritedRows();
    void tintSwitch();
    void titleFontText();
    void changesReachTheFenceAtOnce();
    void resetToGeneral();
    void closesWithItsFence();
    void goneWhileItsColourDialogRuns();
    void rebuildsOnceOnLanguageChange();
    void renders_data();
    void renders();

private:
    qvtest::AppearanceFixture fx;
};

void TestAppearanceDialog::rowsInOrder()
{
    // The second argument chooses the per-fence form, with its "Igual que el general" boxes and
    // the icon size row.
    AppearanceEditor general(fx.controller.get(), false);
    QCOMPARE(labels(&general), kGeneralRows);
    AppearanceEditor perFence(fx.controller.get(), true);
    QStringList fenceRows = kGeneralRows;
    // The icon size row sits just before "Nombres de los íconos:", shifting the later rows by one.
    fenceRows.insert(8, QStringLiteral("Tamaño de los íconos:"));
    QCOMPARE(labels(&perFence), fenceRows);
    for (const qvtest::EditorRow& row : qvtest::editorRows(&perFence)) {
        QVERIFY2(row.same, qPrintable(row.label));
        QCOMPARE(row.same->text(), QStringLiteral("Igual que el general"));
    }
    // The entries of the three lists, with their numbers.
    const auto entries = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << QStringLiteral("%1=%2").arg(c->itemText(i)).arg(c->itemData(i).toInt());
        return out;
    };
    QCOMPARE(entries(qvtest::editorRow(&perFence, "Tamaño de los íconos:").control<QComboBox>()),
             QStringList({"32 px=32", "48 px=48", "64 px=64", "96 px=96", "128 px=128"}));
    QCOMPARE(entries(qvtest::editorRow(&perFence, "Nombres de los íconos:").control<QComboBox>()),
             QStringList({"En varias líneas=0", "En una línea=1", "Ocultas (se ven al pasar el mouse)=2"}));
    QCOMPARE(entries(qvtest::editorRow(&perFence, "Teñir los íconos:").control<QComboBox>()),
             QStringList({"Sin teñir=0", "Con un color=1", "Automático, según el fondo de pantalla=2"}));
}

void TestAppearanceDialog::eachRowWritesItsMember_data()
{
    QTest::addColumn<bool>("perFence");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("member");
    const QStringList members = {"background", "opacity", "titleBackground", "titleText", "intensity",
                                 "saturation", "outline", "titleFont", "labels", "tint", "tintStrength", "neon"};
    QStringList rows = kGeneralRows;
    rows.removeAt(10);  // the tint colour also switches the mode: tintSwitch
    // The twelve remaining rows line up index by index with the twelve member keys, in both modes.
    for (bool perFence : {false, true}) {
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%s %s", perFence ? "fence" : "general", qPrintable(members.at(i)))
                << perFence << rows.at(i) << members.at(i);
    }
    // Icon size exists only per fence, so it gets a single row.
    QTest::newRow("fence iconSize") << true << "Tamaño de los íconos:" << "iconSize";
}

void TestAppearanceDialog::eachRowWritesItsMember()
{
    QFETCH(bool, perFence);
    QFETCH(QString, row);
    QFETCH(QString, member);
    AppearanceEditor editor(fx.controller.get(), perFence);
    // Per fence the start look is empty, so every row inherits the general look passed as the
    // second argument; the general editor starts from the defaults.
    const Appearance start = perFence ? Appearance() : Appearance::defaults();
    editor.setValue(start, Appearance::defaults());
    const qvtest::EditorRow r = qvtest::editorRow(&editor, row);
    if (perFence)
        r.same->setChecked(false);  // a value of its own first
    // Taken after the untick, which already changes the look, so the comparison below sees only
    // what work() does.
    const Appearance before = editor.value();
    // Made after the untick as well, which emits on its own, so only the worked control is
    // counted.
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    work(r);
    // One move of a control gives one emission and changes exactly one member, the one named in
    // the data row.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(differences(before, editor.value()), QStringList{member});
}

void TestAppearanceDialog::setValueEmitsNothing()
{
    AppearanceEditor editor(fx.controller.get(), false);
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    const qvtest::EditorRow opacity = qvtest::editorRow(&editor, "Opacidad del fondo:");
    // Before any setValue the opacity label reads "0 %"; it then follows a value set from code
    // even though no changed signal goes out.
    QCOMPARE(opacity.control<QLabel>()->text(), QStringLiteral("0 %"));
    Appearance look = Appearance::defaults();
    look.opacity = 57;
    editor.setValue(look, look);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(opacity.control<QSlider>()->value(), 57);
    QCOMPARE(opacity.control<QLabel>()->text(), QStringLiteral("57 %"));
    QCOMPARE(editor.value(), look);
}

void TestAppearanceDialog::inheritedRows()
{
    // The icon size the per-fence row inherits comes from the settings, not from the general look
    // passed below.
    fx.controller->changeSettings([](Settings& s) { s.iconSize = 64; });
    AppearanceEditor editor(fx.controller.get(), true);
    Appearance general = Appearance::defaults();
    general.background = QColor(0x33, 0x66, 0x99);
    general.neon.reset();  // a member the general look lacks
    editor.setValue(Appearance(), general);
    // With an empty fence look every row is ticked and its field disabled, showing the general
    // value.
    for (const qvtest::EditorRow& row : qvtest::editorRows(&editor)) {
        QVERIFY2(row.same->isChecked(), qPrintable(row.label));
        QVERIFY2(!row.field->isEnabled(), qPrintable(row.label));
    }
    const qvtest::EditorRow background = qvtest::editorRow(&editor, "Color del fondo:");
    QCOMPARE(background.control<ColorButton>()->currentColor(), QColor(0x33, 0x66, 0x99));
    QCOMPARE(qvtest::editorRow(&editor, "Tamaño de los íconos:").control<QComboBox>()->currentText(),
             QStringLiteral("64 px"));

    // Unticking copies the general value and enables the field.
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    // Unticking emits once and copies the general colour into the fence look.
    background.same->setChecked(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.value().background, std::optional<QColor>(QColor(0x33, 0x66, 0x99)));
    QVERIFY(background.field->isEnabled());
    const qvtest::EditorRow size = qvtest::editorRow(&editor, "Tamaño de los íconos:");
    size.same->setChecked(false);
    // For icon size, the 64 inherited from the settings is what gets copied.
    QCOMPARE(editor.value().iconSize, std::optional<int>(64));

    // Nothing to copy: ticked again at once, look unchanged, still emitted.
    const Appearance before = editor.value();
    const qvtest::EditorRow neon = qvtest::editorRow(&editor, "Neón:");
    neon.same->setChecked(false);
    // Three emissions in all: background, icon size and this neon untick; the box ticking itself
    // again adds none.
    QCOMPARE(changed.count(), 3);
    QVERIFY(neon.same->isChecked());
    QVERIFY(!neon.field->isEnabled());
    QCOMPARE(editor.value(), before);

    // Ticking drops the member again.
    background.same->setChecked(true);
    QVERIFY(!editor.value().background);
}

void TestAppearanceDialog::tintSwitch()
{
    AppearanceEditor editor(fx.controller.get(), false);
    editor.setValue(Appearance::defaults(), Appearance::defaults());  // tint off
    QSignalSpy changed(&editor, &AppearanceEditor::changed);
    auto* colour = qvtest::editorRow(&editor, "Color del teñido:").control<ColorButton>();
    emit colour->colorChanged(QColor(0x10, 0x80, 0x10));
    // Two emissions for one pick: the colour, then the mode switching from off to Color, which the
    // list then shows.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(editor.value().tint, std::optional<TintMode>(TintMode::Color));
    QCOMPARE(qvtest::editorRow(&editor, "Teñir los íconos:").control<QComboBox>()->currentText(),
             QStringLiteral("Con un color"));
    // Back to auto by hand; the same colour again switches nothing.
    qvtest::editorRow(&editor, "Teñir los íconos:").control<QComboBox>()->setCurrentIndex(2);
    emit colour->colorChanged(QColor(0x10, 0x80, 0x10));
    QCOMPARE(editor.value().tint, std::optional<TintMode>(TintMode::Auto));

    // Per fence: unticking the tint colour takes the general one and switches.
    AppearanceEditor fence(fx.controller.get(), true);
    // An empty fence look over the defaults, so the tint colour row inherits the defaults' tint
    // colour.
    fence.setValue(Appearance(), Appearance::defaults());
    QSignalSpy fenceChanged(&fence, &AppearanceEditor::changed);
    qvtest::editorRow(&fence, "Color del teñido:").same->setChecked(false);
    // Again two emissions: the copied colour and the switch to Color mode; the colour asserted is
    // the one the defaults carry.
    QCOMPARE(fenceChanged.count(), 2);
    QCOMPARE(fence.value().tintColor, std::optional<QColor>(QColor(0x4F, 0xC3, 0xF7)));
    QCOMPARE(fence.value().tint, std::optional<TintMode>(TintMode::Color));
}

void TestAppearanceDialog::titleFontText()
{
    AppearanceEditor editor(fx.controller.get(), false);
    editor.setValue(Appearance::defaults(), Appearance::defaults());
    auto* button = qobject_cast<QPushButton*>(qvtest::editorRow(&editor, "Tipografía del título:").field);
    // With the defaults the title font button names no font; once a font is set it shows family
    // and point size separated by a comma.
    QCOMPARE(button->text(), QStringLiteral("La de la interfaz"));
    Appearance look = Appearance::defaults();
    look.titleFont = QFont(QStringLiteral("Noto Serif"), 14).toString();
    editor.setValue(look, look);
    QCOMPARE(button->text(), QStringLiteral("Noto Serif, 14"));
}

// The fence is drawn with its look laid over the general one: what the
// controller hands the views changes with every move of a control.
void TestAppearanceDialog::changesReachTheFenceAtOnce()
{
    // open() returns the dialog already shown, not modal and deleted on close; its title holds the
    // fence's name between isolate marks.
    FenceAppearanceDialog* d = FenceAppearanceDialog::open(fx.controller.get(), fx.fenceId, nullptr);
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(d->windowTitle(), QStringLiteral("Apariencia de «\u2068Trabajo\u2069»"));
    QCOMPARE(d->size(), QSize(620, 640));
    QCOMPARE(helpctx::topicFor(d), QStringLiteral("apariencia-por-valla"));
    QVERIFY(!qvtest::tabStopsOnBareScrollArea(d));
    // Each commit of the fence to the document is counted through layoutChanged.
    QSignalSpy layout(fx.controller.get(), &Controller::layoutChanged);

    const qvtest::EditorRow opacity = qvtest::editorRow(d->appearanceEditor(), "Opacidad del fondo:");
    // The untick commits the copied general opacity, so with the two slider moves the count below
    // reaches 3.
    opacity.same->setChecked(false);
    opacity.control<QSlider>()->setValue(70);
    opacity.control<QSlider>()->setValue(71);
    QCOMPARE(fx.controller->document().fence(fx.fenceId)->look.opacity, std::optional<int>(71));
    QCOMPARE(layout.count(), 3);  // one commit per applied value

    const qvtest::EditorRow background = qvtest::editorRow(d->appearanceEditor(), "Color del fondo:");
    background.same->setChecked(false);
    emit background.control<ColorButton>()->colorChanged(QColor(0xAA, 0x11, 0x22));
    // fenceLook lays the fence's own members over the general look: background and opacity come
    // from the fence, the title text colour from the general one.
    const Appearance drawn = fx.controller->fenceLook(fx.fenceId);
    QCOMPARE(drawn.background, std::optional<QColor>(QColor(0xAA, 0x11, 0x22)));
    QCOMPARE(drawn.opacity, std::optional<int>(71));
    QCOMPARE(drawn.titleText, Appearance::defaults().titleText);  // from the general look
    // The general look is untouched.
    QCOMPARE(fx.controller->document().settings.look, Appearance::defaults());
}

void TestAppearanceDialog::resetToGeneral()
{
    // Own values set before opening, so the dialog starts with those rows unticked.
    fx.controller->updateFence(fx.fenceId, [](Fence& f) {
        f.look.background = QColor(Qt::red);
        f.look.neon = true;
    });
    auto* d = FenceAppearanceDialog::open(fx.controller.get(), fx.fenceId, nullptr);
    QVERIFY(!qvtest::editorRow(d->appearanceEditor(), "Neón:").same->isChecked());
    QPushButton* reset = nullptr;
    // The reset button is found by its text among the dialog's buttons.
    for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons()) {
        if (b->text() == QStringLiteral("Todo igual que el general"))
            reset = qobject_cast<QPushButton*>(b);
    }
    QVERIFY(reset);
    QSignalSpy layout(fx.controller.get(), &Controller::layoutChanged);
    reset->click();
    // The reset clears both own members in one commit; the fence look is empty afterwards, every
    // row is ticked again and the drawn background falls back to the general one.
    QCOMPARE(layout.count(), 1);
    QVERIFY(fx.controller->document().fence(fx.fenceId)->look.isEmpty());
    for (const qvtest::EditorRow& row : qvtest::editorRows(d->appearanceEditor()))
        QVERIFY2(row.same->isChecked(), qPrintable(row.label));
    QCOMPARE(fx.controller->fenceLook(fx.fenceId).background, Appearance::defaults().background);
}

// A fence deleted while its dialog is open closes the dialog; nothing is
// written anywhere afterwards.
void TestAppearanceDialog::closesWithItsFence()
{
    // The QPointer becomes null once the dialog is deleted, which the checks below rely on.
    QPointer<FenceAppearanceDialog> d = FenceAppearanceDialog::open(fx.controller.get(), fx.fenceId, nullptr);
    AppearanceEditor* editor = d->appearanceEditor();
    const qvtest::EditorRow opacity = qvtest::editorRow(editor, "Opacidad del fondo:");
    // Gives the fence a value of its own from this dialog before the fence goes.
    opacity.same->setChecked(false);
    {
        // Scoped so the answerer is active only while deleteFence runs.
        qvtest::BoxAnswerer yes(QStringLiteral("Borrar el cerco"));
        fx.controller->deleteFence(fx.fenceId, nullptr);
    }
    QVERIFY(!fx.controller->document().fence(fx.fenceId));
    // Right after the deletion the dialog is hidden or already gone; its deletion may be deferred,
    // so posted deferred deletes are flushed before the final check.
    QVERIFY(!d || !d->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!d);
}

// The fence widget (the dialog's parent) goes while a colour dialog of the
// dialog runs: the colour dialog goes with it and nothing touches the
// deleted widgets afterwards.
void TestAppearanceDialog::goneWhileItsColourDialogRuns()
{
    // A plain widget stands in as the fence widget; as the dialog's parent it takes the dialog
    // with it when deleted.
    auto* fenceWidget = new QWidget;
    QPointer<FenceAppearanceDialog> d = FenceAppearanceDialog::open(fx.controller.get(), fx.fenceId, fenceWidget);
    const qvtest::EditorRow background = qvtest::editorRow(d->appearanceEditor(), "Color del fondo:");
    background.same->setChecked(false);
    const Appearance before = fx.controller->document().fence(fx.fenceId)->look;
    bool sawDialog = false;
    // The timer fires while the colour dialog's modal loop runs inside click() below; it records
    // that a colour dialog is the active modal window and then deletes the parent.
    QTimer::singleShot(50, [&] {
        sawDialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()) != nullptr;
        delete fenceWidget;
    });
    // Returns only once the colour dialog's loop has ended.
    background.control<ColorButton>()->swatchButton()->click();
    QVERIFY(sawDialog);
    QVERIFY(!d);
    // The look written by the untick stays as it was: nothing from the colour dialog reached the
    // fence.
    QCOMPARE(fx.controller->document().fence(fx.fenceId)->look, before);
}

void TestAppearanceDialog::rebuildsOnceOnLanguageChange()
{
    auto* d = FenceAppearanceDialog::open(fx.controller.get(), fx.fenceId, nullptr);
    QPointer<AppearanceEditor> first = d->appearanceEditor();
    // Changed after the dialog opened, so the rebuilt editor must read it from the fence.
    fx.controller->updateFence(fx.fenceId, [](Fence& f) { f.look.opacity = 12; });
    // Three language changes in a row: the editor is not replaced while they are sent, and
    // afterwards a single rebuild leaves exactly one editor, the first deleted and the new one
    // showing opacity 12.
    for (int i = 0; i < 3; ++i) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(d, &change);
    }
    QCOMPARE(d->appearanceEditor(), first.data());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(d->findChildren<AppearanceEditor*>().size(), 1);
    QCOMPARE(d->appearanceEditor()->value().opacity, std::optional<int>(12));
}

void TestAppearanceDialog::renders_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("rightToLeft");
    // Hebrew lays the dialog out right to left; the fence's name stays inside isolate marks in
    // both titles.
    QTest::newRow("Spanish") << "es" << "Apariencia de «\u2068Trabajo\u2069»" << false;
    QTest::newRow("Hebrew") << "he" << "המראה של «\u2068Trabajo\u2069»" << true;
}

// With QV_RENDER_DIR set, the renders are kept there as PNG files.
void TestAppearanceDialog::renders()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(bool, rightToLeft);
    // The language is applied before opening so the dialog is built in it; Spanish is applied
    // again at the end for the tests that follow.
    fx.i18n->apply(code);
    fx.controller->updateFence(fx.fenceId, [](Fence& f) {
        f.look.background = QColor(0x20, 0x40, 0x80);
        f.look.opacity = 60;
    });
    auto* d = FenceAppearanceDialog::open(fx.controller.get(), fx.fenceId, nullptr);
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(d->isRightToLeft(), rightToLeft);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QCoreApplication::processEvents();
    const QImage shot = d->grab().toImage();
    const QString keep = qEnvironmentVariable("QV_RENDER_DIR");
    if (!keep.isEmpty()) {
        QVERIFY(shot.save(keep + QStringLiteral("/fenceappearance-%1.png").arg(code)));
        QWidget* editor = d->appearanceEditor();
        QVERIFY(editor->grab().save(keep + QStringLiteral("/fenceappearance-%1-editor.png").arg(code)));
    }
    // The swatch of the fence's own background shows its colour, its code
    // left to right in every language.
    auto* colour = d->appearanceEditor()->findChildren<ColorButton*>().value(0);
    // The centre pixel of a 16 by 16 chip taken from the swatch icon.
    const QImage chip = colour->swatchButton()->icon().pixmap(16, 16).toImage();
    QCOMPARE(chip.pixelColor(8, 8), QColor(0x20, 0x40, 0x80));
    QCOMPARE(colour->swatchButton()->text(), QStringLiteral("#204080"));
    QVERIFY(!colour->swatchButton()->isRightToLeft());
    if (rightToLeft) {
        // "#FFFFFF" drawn as in a left-to-right language, not "FFFFFF#".
        colour->setColor(Qt::white);
        const QImage mirrored = colour->swatchButton()->grab().toImage();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const QImage plain = colour->swatchButton()->grab().toImage();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(mirrored, plain);
    }
    // Everything fits the dialog's width: no sideways scrolling.
    QVERIFY(!d->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    fx.i18n->apply(QStringLiteral("es"));
}

// The dialogs need a full QApplication.
QV_TEST_MAIN(TestAppearanceDialog, QApplication)

#include "tst_appearancedialog.moc"
