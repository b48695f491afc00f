// The "Apariencia" page of the settings dialog on a started controller:
// building it writes nothing; the editor stores the general look over the
// built-in defaults (icon size left unset); each global option writes its
// member; the chameleon slider follows its box; blur is left alone; renders
// in Spanish and Arabic.
#include "dialogs/appearancepage.h"

#include "tests/common/testmain.h"
#include "tests/common/appearancefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>

using namespace qv;

namespace {

// The first child of type T whose text matches exactly, or nullptr.
template <typename T>
T* byText(QWidget* page, const QString& text)
{
    for (T* w : page->findChildren<T*>()) {
        if (w->text() == text)
            return w;
    }
    return nullptr;
}

// The first group box with exactly this title, or nullptr.
QGroupBox* group(QWidget* page, const QString& title)
{
    for (QGroupBox* g : page->findChildren<QGroupBox*>()) {
        if (g->title() == title)
            return g;
    }
    return nullptr;
}

}  // namespace

class TestAppearancePage : public QObject {
    Q_OBJECT
private slots:
    void init() { fx.start(); }
    void cleanup() { fx.stop(); }

    void buildsFromTheSettings();
    void editorStoresTheLookOverDefaults();
    void globalOptions_data();
    void globalOptions();
    void chameleonSlider();
    void renders_data();
    void renders();

private:
    qvtest::AppearanceFixture fx;
};

void TestAppearancePage::buildsFromTheSettings()
{
    // Settings made unlike the defaults before building, so the page has to show them.
    fx.controller->changeSettings([](Settings& s) {
        s.darkenTitle = false;
        s.tabStyle = TabStyle::Segmented;
        s.tabColorsInactive = true;
        s.blur = false;
    });
    QSignalSpy settings(fx.controller.get(), &Controller::settingsChanged);
    const Settings before = fx.controller->document().settings;
    // Building only reads: no settingsChanged goes out and the settings stay equal.
    std::unique_ptr<QWidget> page(buildAppearancePage(fx.controller.get()));
    QVERIFY(qobject_cast<QScrollArea*>(page.get()));
    QCOMPARE(settings.count(), 0);
    QVERIFY(fx.controller->document().settings == before);

    QStringList titles;
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
        titles << g->title();
    // Titles in the order findChildren returns the group boxes.
    QCOMPARE(titles, QStringList({"Colores, letras e íconos", "Cercos", "Pestañas", "Camaleón"}));
    QVERIFY(byText<QLabel>(page.get(), QStringLiteral("Apariencia")));
    auto* editor = page->findChild<AppearanceEditor*>();
    // The page's editor is the general one and shows the settings' look as stored.
    QVERIFY(editor && !editor->isPerFence());
    QCOMPARE(editor->value(), before.look);
    QVERIFY(!byText<QCheckBox>(page.get(), QStringLiteral("Oscurecer un poco la barra de título"))->isChecked());
    auto* style = group(page.get(), QStringLiteral("Pestañas"))->findChild<QComboBox*>();
    QCOMPARE(style->currentText(), QStringLiteral("Segmentadas"));
    QCOMPARE(style->count(), 4);
    QVERIFY(byText<QCheckBox>(page.get(), QStringLiteral("Mostrar el color de cada pestaña aunque no esté activa"))
                ->isChecked());
}

void TestAppearancePage::editorStoresTheLookOverDefaults()
{
    // A general look that lacks members (as from an older file).
    fx.controller->changeSettings([](Settings& s) {
        // An empty look with only opacity set.
        s.look = Appearance();
        s.look.opacity = 50;
    });
    std::unique_ptr<QWidget> page(buildAppearancePage(fx.controller.get()));
    auto* editor = page->findChild<AppearanceEditor*>();
    QSignalSpy settings(fx.controller.get(), &Controller::settingsChanged);
    auto* colour = qvtest::editorRow(editor, "Color del título:").control<ColorButton>();
    emit colour->colorChanged(QColor(0x22, 0x33, 0x44));
    // One edit stores one settings change holding the whole look: the defaults fill the missing
    // members, opacity 50 stays, the new title colour is added, and icon size stays unset since
    // the expected defaults have none.
    QCOMPARE(settings.count(), 1);
    Appearance expected = Appearance::defaults();
    expected.opacity = 50;
    expected.titleBackground = QColor(0x22, 0x33, 0x44);
    const Appearance stored = fx.controller->document().settings.look;
    QCOMPARE(stored, expected);
    QVERIFY(!stored.iconSize);
}

void TestAppearancePage::globalOptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("member");
    // Each row names a control by its text (box text or form label) and the one settings member it
    // must change.
    QTest::newRow("darker title") << "Oscurecer un poco la barra de título" << "darkenTitle";
    QTest::newRow("tab colours") << "Mostrar el color de cada pestaña aunque no esté activa" << "tabColorsInactive";
    QTest::newRow("chameleon")
        << "Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse" << "chameleon";
    QTest::newRow("tab style") << "Estilo:" << "tabStyle";
    QTest::newRow("chameleon minimum") << "Visibilidad en reposo:" << "chameleonMin";
}

void TestAppearancePage::globalOptions()
{
    QFETCH(QString, control);
    QFETCH(QString, member);
    std::unique_ptr<QWidget> page(buildAppearancePage(fx.controller.get()));
    const Settings before = fx.controller->document().settings;
    // Check boxes are found by their text; other controls through their form label.
    if (auto* box = byText<QCheckBox>(page.get(), control)) {
        box->toggle();
    } else {
        QWidget* field = nullptr;
        for (QFormLayout* form : page->findChildren<QFormLayout*>()) {
            for (int i = 0; i < form->rowCount(); ++i) {
                auto* label = form->itemAt(i, QFormLayout::LabelRole)
                                  ? qobject_cast<QLabel*>(form->itemAt(i, QFormLayout::LabelRole)->widget())
                                  : nullptr;
                // Rows of the appearance editor's own form are skipped, so only the page's global
                // options match.
                if (label && label->text() == control && !qobject_cast<AppearanceEditor*>(form->parentWidget()))
                    field = form->itemAt(i, QFormLayout::FieldRole)->widget();
            }
        }
        QVERIFY(field);
        // Index 3 of the tab style list is the underline style, as checked below; the slider goes
        // to 20.
        if (auto* combo = qobject_cast<QComboBox*>(field))
            combo->setCurrentIndex(3);
        else
            qobject_cast<QSlider*>(field)->setValue(20);
    }
    // Five members compared with the copy taken before; exactly the row's member must differ.
    const Settings& s = fx.controller->document().settings;
    QStringList changed;
    if (s.darkenTitle != before.darkenTitle)
        changed << "darkenTitle";
    if (s.tabColorsInactive != before.tabColorsInactive)
        changed << "tabColorsInactive";
    if (s.chameleon != before.chameleon)
        changed << "chameleon";
    if (s.tabStyle != before.tabStyle)
        changed << "tabStyle";
    if (s.chameleonMin != before.chameleonMin)
        changed << "chameleonMin";
    QCOMPARE(changed, QStringList{member});
    QCOMPARE(s.tabStyle == TabStyle::Underline, member == QLatin1String("tabStyle"));
    // The new values are checked only for their own rows; blur and the look must not move in any
    // row.
    QCOMPARE(s.chameleonMin == 20, member == QLatin1String("chameleonMin"));
    QCOMPARE(s.blur, before.blur);
    QCOMPARE(s.look, before.look);
}

void TestAppearancePage::chameleonSlider()
{
    fx.controller->changeSettings([](Settings& s) {
        s.chameleon = false;
        s.chameleonMin = 95;  // from a file: above the slider's range
    });
    std::unique_ptr<QWidget> page(buildAppearancePage(fx.controller.get()));
    auto* slider = group(page.get(), QStringLiteral("Camaleón"))->findChild<QSlider*>();
    auto* box = group(page.get(), QStringLiteral("Camaleón"))->findChild<QCheckBox*>();
    // The slider tops out at 90 and shows 90 for the stored 95, disabled while chameleon is off.
    QCOMPARE(slider->maximum(), 90);
    QCOMPARE(slider->value(), 90);
    QVERIFY(!slider->isEnabled());
    QCOMPARE(fx.controller->document().settings.chameleonMin, 95);  // kept until moved
    // Ticking the box enables the slider and stores chameleon without touching the minimum.
    box->setChecked(true);
    QVERIFY(slider->isEnabled());
    QVERIFY(fx.controller->document().settings.chameleon);
    QCOMPARE(fx.controller->document().settings.chameleonMin, 95);
    // Moving to 40 writes 40, replacing the out-of-range 95.
    slider->setValue(40);
    QCOMPARE(fx.controller->document().settings.chameleonMin, 40);
}

void TestAppearancePage::renders_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Spanish") << "es" << "Apariencia";
    QTest::newRow("Arabic") << "ar" << "المظهر";
}

// With QV_RENDER_DIR set, the renders are kept there as PNG files.
void TestAppearancePage::renders()
{
    QFETCH(QString, code);
    QFETCH(QString, heading);
    fx.i18n->apply(code);
    std::unique_ptr<QWidget> page(buildAppearancePage(fx.controller.get()));
    // A fixed size so the renders of both languages are comparable.
    page->resize(610, 900);
    page->show();
    QVERIFY(byText<QLabel>(page.get(), heading));
    // Arabic lays the page out right to left.
    QCOMPARE(page->isRightToLeft(), code == QLatin1String("ar"));
    const QString keep = qEnvironmentVariable("QV_RENDER_DIR");
    if (!keep.isEmpty())
        QVERIFY(page->grab().save(keep + QStringLiteral("/appearancepage-%1.png").arg(code)));
    // Back to Spanish for the tests that follow.
    fx.i18n->apply(QStringLiteral("es"));
}

QV_TEST_MAIN(TestAppearancePage, QApplication)

#include "tst_appearancepage.moc"
