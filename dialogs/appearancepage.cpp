/*
 * Builds the appearance settings page as a scroll area of group boxes. Each control is seeded from
 * the controller's current settings and wired so that a change writes one Settings member through
 * controller->changeSettings. The general look is edited by an AppearanceEditor, and its value is
 * completed from Appearance::defaults() before it is stored. The settings are read only while
 * building. Every connection is made after its control's initial value is set, so building the
 * page writes nothing.
 */
#include "dialogs/appearancepage.h"

#include "app/controller.h"
#include "dialogs/appearancedialog.h"
#include "dialogs/settingslayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// The page belongs to the settings dialog, and so do its texts.
struct Page {
    // Q_DECLARE_TR_FUNCTIONS gives Page a static tr() that looks texts up in the
    // qv::SettingsDialog context, so they translate together with the dialog's own.
    Q_DECLARE_TR_FUNCTIONS(qv::SettingsDialog)
};

}  // namespace

QWidget* buildAppearancePage(Controller* controller, QWidget* parent)
{
    // A reference into the live document. It is read only here, before any control is connected.
    const Settings& s = controller->document().settings;
    auto* layout = new QVBoxLayout;
    layout->addWidget(settingsui::heading(Page::tr("Apariencia")));
    layout->addWidget(settingsui::note(Page::tr("La apariencia general de los cercos y de los íconos del escritorio. Cada cerco puede "
                              "cambiarla desde su menú, «Apariencia del cerco…».")));

    // The general look: whatever the editor lacks takes the built-in value.
    auto* looks = new QGroupBox(Page::tr("Colores, letras e íconos"));
    auto* looksLayout = new QVBoxLayout(looks);
    auto* editor = new AppearanceEditor(controller, false, looks);
    editor->setValue(s.look, s.look);
    looksLayout->addWidget(editor);
    // The editor is the connection's context object, so the connection goes away with it and the
    // captured editor pointer is never called after the editor is deleted.
    QObject::connect(editor, &AppearanceEditor::changed, editor, [controller, editor] {
        const Appearance look = editor->value().over(Appearance::defaults());
        // Each change stores the whole completed look, not only the member that changed.
        controller->changeSettings([look](Settings& st) { st.look = look; });
    });
    layout->addWidget(looks);

    auto* fences = new QGroupBox(Page::tr("Cercos"));
    auto* fencesForm = new QFormLayout(fences);
    auto* darken = new QCheckBox(Page::tr("Oscurecer un poco la barra de título"));
    darken->setChecked(s.darkenTitle);
    QObject::connect(darken, &QCheckBox::toggled, darken,
                     [controller](bool on) { controller->changeSettings([on](Settings& st) { st.darkenTitle = on; }); });
    fencesForm->addRow(darken);
    layout->addWidget(fences);

    auto* tabs = new QGroupBox(Page::tr("Pestañas"));
    auto* tabsForm = new QFormLayout(tabs);
    auto* style = new QComboBox;
    // The item data 0 to 3 are the TabStyle values as ints. The handler turns currentData() back
    // into a TabStyle.
    style->addItem(Page::tr("Clásicas"), 0);
    style->addItem(Page::tr("Redondeadas"), 1);
    style->addItem(Page::tr("Segmentadas"), 2);
    style->addItem(Page::tr("Subrayadas"), 3);
    // findData gives -1 when the stored style matches no item, and std::max turns that into index
    // 0 ("Clásicas"). For example, tabStyle 2 selects "Segmentadas".
    style->setCurrentIndex(std::max(0, style->findData(int(s.tabStyle))));
    // Connected after setCurrentIndex, so the initial selection is not written back.
    QObject::connect(style, &QComboBox::currentIndexChanged, style, [controller, style] {
        const auto value = TabStyle(style->currentData().toInt());
        controller->changeSettings([value](Settings& st) { st.tabStyle = value; });
    });
    tabsForm->addRow(Page::tr("Estilo:"), style);
    auto* inactive = new QCheckBox(Page::tr("Mostrar el color de cada pestaña aunque no esté activa"));
    inactive->setChecked(s.tabColorsInactive);
    QObject::connect(inactive, &QCheckBox::toggled, inactive, [controller](bool on) {
        controller->changeSettings([on](Settings& st) { st.tabColorsInactive = on; });
    });
    tabsForm->addRow(inactive);
    tabsForm->addRow(settingsui::note(Page::tr("Para crear pestañas, arrastre un cerco por su título y suéltelo sobre el título de otro.")));
    layout->addWidget(tabs);

    auto* chameleon = new QGroupBox(Page::tr("Camaleón"));
    auto* chameleonForm = new QFormLayout(chameleon);
    auto* fade = new QCheckBox(Page::tr("Fundir los íconos con el fondo y mostrarlos nítidos al acercar el mouse"));
    fade->setChecked(s.chameleon);
    auto* rest = new QSlider(Qt::Horizontal);
    rest->setRange(0, 90);
    rest->setValue(s.chameleonMin);  // a stored value above 90 shows at 90 and stays stored
    // The slider is usable only while the effect is on. The fade handler below keeps the two in
    // step.
    rest->setEnabled(s.chameleon);
    QObject::connect(fade, &QCheckBox::toggled, fade, [controller, rest](bool on) {
        rest->setEnabled(on);
        controller->changeSettings([on](Settings& st) { st.chameleon = on; });
    });
    // valueChanged fires on every step of a drag, so each intermediate value goes through
    // changeSettings.
    QObject::connect(rest, &QSlider::valueChanged, rest, [controller](int v) {
        controller->changeSettings([v](Settings& st) { st.chameleonMin = v; });
    });
    chameleonForm->addRow(fade);
    chameleonForm->addRow(Page::tr("Visibilidad en reposo:"), rest);
    layout->addWidget(chameleon);

    // The stretch keeps the groups at the top when the page is taller than its contents.
    layout->addStretch();
    QScrollArea* area = settingsui::page(layout);
    // Without a parent, the caller takes ownership of the returned scroll area.
    if (parent)
        area->setParent(parent);
    return area;
}

}  // namespace qv
