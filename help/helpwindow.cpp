/*
 * A single shared help window with back, forward and home buttons and a search field above a
 * splitter. On the left are tabs for the contents tree, the A–Z index and the search results; on
 * the right is a text browser showing the topic. `setLanguage` loads the manual and index from
 * HelpContent and rebuilds the tree and the letter bar. `open` renders a topic, keeps the back and
 * forward history and syncs the tree. Typing in the search field runs `showResults` and
 * `highlight`, whose sorted match positions `jumpToMatch` steps through with F3. `m_current` holds
 * the shown topic id, and clearing it before `open` forces a re-render.
 */
#include "help/helpwindow.h"

#include "core/bidi.h"
#include "help/helpcontext.h"

#include <QAction>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// This text labels the catch-all letter button for index entries whose letter is outside the
// language's alphabet and is not "#". `buildAlphabet` and `selectLetter` both compare button text
// with it.
const QString kCatchAll = QStringLiteral("A\u2013Z");

// The theme icon named `name`, or else the widget style's standard pixmap.
QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback, const QWidget* widget)
{
    return QIcon::fromTheme(QString::fromLatin1(name), widget->style()->standardIcon(fallback));
}

// The colour `factor` of the way from `base` to `text`.
QColor mix(const QColor& base, const QColor& text, double factor)
{
    // Each channel is interpolated linearly, and alpha is fixed at 1. For example, base white
    // (1,1,1), text black (0,0,0) and factor 0.12 give 0.88 grey.
    return QColor::fromRgbF(base.redF() + (text.redF() - base.redF()) * factor,
                            base.greenF() + (text.greenF() - base.greenF()) * factor,
                            base.blueF() + (text.blueF() - base.blueF()) * factor, 1.0);
}

QStringList words(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // The query is folded with the same `normalized` used on the page text in `highlight`, so both
    // compare alike. Empty or blank text gives an empty list.
    return HelpContent::normalized(text, nullptr).split(blanks, Qt::SkipEmptyParts);
}

}  // namespace

// The QPointer turns null once the window is destroyed, so `showHelp` then creates a new one.
QPointer<HelpWindow> HelpWindow::s_instance;

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent)
{
    resize(1040, 720);
    // This is the topic that F1 shows while the help window itself has focus.
    helpctx::setTopic(this, "inicio-esta-ayuda");

    auto* toolbar = new QHBoxLayout;
    m_backButton = new QToolButton(this);
    m_forwardButton = new QToolButton(this);
    // The back and forward icons depend on layout direction; `changeEvent` sets them again when
    // the direction changes.
    setNavigationIcons();
    m_homeButton = new QToolButton(this);
    m_homeButton->setIcon(themeIcon("go-home", QStyle::SP_DirHomeIcon, this));
    for (QToolButton* button : {m_backButton, m_forwardButton, m_homeButton}) {
        button->setAutoRaise(true);
        toolbar->addWidget(button);
    }
    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), QLineEdit::LeadingPosition);
    toolbar->addWidget(m_searchEdit, 1);

    m_tabs = new QTabWidget(this);
    m_tabs->setMinimumWidth(260);
    m_contents = new QTreeWidget;
    m_contents->setHeaderHidden(true);
    // All tab texts are set in `retranslate`. Code elsewhere relies on index 0 being the contents,
    // 1 the A–Z page and 2 the results.
    m_tabs->addTab(m_contents, QString());

    auto* letterPage = new QWidget;
    auto* letterLayout = new QVBoxLayout(letterPage);
    letterLayout->setContentsMargins(4, 4, 4, 4);
    m_letterBar = new QWidget(letterPage);
    m_letterGroup = new QButtonGroup(this);
    m_letterGroup->setExclusive(true);
    m_letterList = new QListWidget(letterPage);
    m_letterList->setObjectName(QStringLiteral("letterList"));
    letterLayout->addWidget(m_letterBar);
    letterLayout->addWidget(m_letterList, 1);
    m_tabs->addTab(letterPage, QString());

    m_resultsPage = new QWidget;
    auto* resultsLayout = new QVBoxLayout(m_resultsPage);
    resultsLayout->setContentsMargins(4, 4, 4, 4);
    m_resultsLabel = new QLabel(m_resultsPage);
    m_resultsLabel->setObjectName(QStringLiteral("resultsLabel"));
    m_resultsLabel->setWordWrap(true);
    // The label repeats the user's query: never read it as markup.
    m_resultsLabel->setTextFormat(Qt::PlainText);
    m_resultsList = new QListWidget(m_resultsPage);
    m_resultsList->setObjectName(QStringLiteral("resultsList"));
    m_resultsList->setWordWrap(true);
    m_resultsList->setSpacing(2);
    resultsLayout->addWidget(m_resultsLabel);
    resultsLayout->addWidget(m_resultsList, 1);
    m_tabs->addTab(m_resultsPage, QString());

    m_browser = new QTextBrowser(this);
    // Every clicked link goes to `openLink` through anchorClicked, instead of the browser
    // navigating on its own.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({320, 720});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(splitter, 1);

    connect(m_backButton, &QToolButton::clicked, this, &HelpWindow::goBack);
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, this, &HelpWindow::goBack);
    connect(m_forwardButton, &QToolButton::clicked, this, &HelpWindow::goForward);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, this, &HelpWindow::goForward);
    connect(m_homeButton, &QToolButton::clicked, this, [this] {
        // Clearing the search first runs `showResults` with empty text through textChanged, which
        // drops the results and highlights before "inicio" opens.
        m_searchEdit->clear();
        m_tabs->setCurrentIndex(0);
        open(QStringLiteral("inicio"), QString(), true);
    });
    connect(m_searchEdit, &QLineEdit::textChanged, this, &HelpWindow::showResults);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_resultsList->count() == 0)
            return;
        // Setting the current row emits currentItemChanged, which opens the first hit.
        m_resultsList->setCurrentRow(0);
        m_resultsList->setFocus();
    });
    const auto openTreeItem = [this](QTreeWidgetItem* item) {
        // Items without an id in UserRole do nothing when clicked; these are section headings that
        // have no page of their own.
        const QString id = item ? item->data(0, Qt::UserRole).toString() : QString();
        if (!id.isEmpty())
            open(id, QString(), true);
    };
    connect(m_contents, &QTreeWidget::itemClicked, this, openTreeItem);
    connect(m_contents, &QTreeWidget::itemActivated, this, openTreeItem);
    const auto openListItem = [this](QListWidgetItem* item) {
        const QString id = item ? item->data(Qt::UserRole).toString() : QString();
        if (!id.isEmpty())
            open(id, QString(), true);
    };
    connect(m_letterList, &QListWidget::itemClicked, this, openListItem);
    connect(m_letterList, &QListWidget::itemActivated, this, openListItem);
    // Results open on a change of current item, so the arrow keys browse the hits one by one.
    connect(m_resultsList, &QListWidget::currentItemChanged, this,
            [openListItem](QListWidgetItem* item) { openListItem(item); });
    connect(m_letterGroup, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* button) { selectLetter(button->text()); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_searchEdit->setFocus();
        m_searchEdit->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
            [this] { jumpToMatch(1); });
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
            [this] { jumpToMatch(-1); });
    // With a non-empty search field focused, Escape only clears the search; otherwise it closes
    // the window.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
        if (m_searchEdit->hasFocus() && !m_searchEdit->text().isEmpty())
            m_searchEdit->clear();
        else
            close();
    });

    // `retranslate` fills in every visible text; the search field is still empty here, so it shows
    // no results.
    retranslate();
}

HelpWindow::~HelpWindow() = default;

HelpWindow* HelpWindow::showHelp(const QString& language, const QString& topic)
{
    // One window is shared by the whole program, created on first use without a parent, so it is a
    // top-level window.
    if (!s_instance)
        s_instance = new HelpWindow(nullptr);
    HelpWindow* window = s_instance;
    window->setLanguage(language);
    // An empty topic opens "inicio".
    window->open(topic.isEmpty() ? QStringLiteral("inicio") : topic, QString(), true);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::setLanguage(const QString& code)
{
    // The same language skips reloading unless no sections are loaded, which covers the first
    // call.
    if (code == m_language && !m_sections.isEmpty())
        return;
    m_language = code;
    m_sections = HelpContent::manual(code, HelpContent::currentPlatform());
    m_entries = HelpContent::alphabeticalIndex(m_sections, code);
    // Back and forward start empty after every reload.
    m_backHistory.clear();
    m_forwardHistory.clear();
    buildIndex();
    buildAlphabet();
    if (!m_current.isEmpty()) {
        const QString shown = m_current;
        // Clearing `m_current` keeps `open` from skipping the render for an unchanged id, so the
        // topic is redrawn in the new language without a history entry.
        m_current.clear();
        open(shown, QString(), false);
    }
    // An active search is re-run against the new sections.
    if (!m_searchEdit->text().isEmpty())
        showResults(m_searchEdit->text());
    updateNavigation();
}

void HelpWindow::open(const QString& id, const QString& anchor, bool addToHistory)
{
    const HelpContent::Topic* topic = findTopic(id);
    // Unknown ids, including an empty link fragment, change nothing, history included.
    if (!topic)
        return;
    // History grows only when leaving a different topic, so a jump to an anchor on the same page
    // adds no entry. Any new navigation empties the forward history.
    if (addToHistory && !m_current.isEmpty() && m_current != id) {
        m_backHistory << m_current;
        m_forwardHistory.clear();
    }
    // The page is rebuilt only when the topic changes; an anchor jump on the same page keeps the
    // document.
    if (id != m_current) {
        m_current = id;
        // The title is escaped, and `css()` goes first so the page colours follow the palette.
        m_browser->setHtml(css() + QLatin1String("<h1>") + topic->title.toHtmlEscaped()
                           + QLatin1String("</h1>") + HelpContent::toHtml(topic->body));
    }
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor);
    else
        m_browser->verticalScrollBar()->setValue(0);

    {
        const QSignalBlocker blocker(m_contents);
        for (int i = 0; i < m_contents->topLevelItemCount(); ++i) {
            QTreeWidgetItem* section = m_contents->topLevelItem(i);
            // A section heading is selected when its section's own topic is shown. A matching
            // child also expands its section.
            if (section->data(0, Qt::UserRole).toString() == id) {
                m_contents->setCurrentItem(section);
                m_contents->scrollToItem(section);
            }
            for (int j = 0; j < section->childCount(); ++j) {
                QTreeWidgetItem* child = section->child(j);
                if (child->data(0, Qt::UserRole).toString() == id) {
                    section->setExpanded(true);
                    m_contents->setCurrentItem(child);
                    m_contents->scrollToItem(child);
                }
            }
        }
    }
    // The old selections and match positions belong to the replaced document, so they are computed
    // again.
    highlight(m_searchEdit->text());
    updateNavigation();
}

void HelpWindow::openLink(const QUrl& url)
{
    const QString scheme = url.scheme();
    // Web and mail links open on the desktop. Any other link is read as an internal "topic/anchor"
    // fragment. For example, "#vallas-borrar/paso2" opens vallas-borrar at anchor paso2, while
    // "#vallas" opens that topic at the top.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    const QString fragment = url.fragment(QUrl::FullyDecoded);
    const int slash = fragment.indexOf(QLatin1Char('/'));
    open(slash < 0 ? fragment : fragment.left(slash), slash < 0 ? QString() : fragment.mid(slash + 1),
         true);
}

void HelpWindow::goBack()
{
    if (m_backHistory.isEmpty())
        return;
    // Passing false for addToHistory keeps `open` from pushing the current topic a second time.
    m_forwardHistory << m_current;
    open(m_backHistory.takeLast(), QString(), false);
}

void HelpWindow::goForward()
{
    if (m_forwardHistory.isEmpty())
        return;
    m_backHistory << m_current;
    open(m_forwardHistory.takeLast(), QString(), false);
}

void HelpWindow::updateNavigation()
{
    m_backButton->setEnabled(!m_backHistory.isEmpty());
    m_forwardButton->setEnabled(!m_forwardHistory.isEmpty());
}

void HelpWindow::search(const QString& text)
{
    // The search runs through the field's textChanged signal, which calls `showResults`.
    m_searchEdit->setText(text);
}

void HelpWindow::showResults(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A blank query empties the list and label, and switches away from the results tab only if it
    // is the one showing.
    if (trimmed.isEmpty()) {
        m_resultsList->clear();
        m_resultsLabel->clear();
        if (m_tabs->currentWidget() == m_resultsPage)
            m_tabs->setCurrentIndex(0);
        highlight(QString());
        return;
    }
    // `search` gets the untrimmed text; trimming only decides whether the query is empty.
    const QList<HelpContent::Hit> hits = HelpContent::search(m_sections, text);
    {
        // Blocking signals keeps the clear and refill from firing currentItemChanged, which would
        // open a topic.
        const QSignalBlocker blocker(m_resultsList);
        m_resultsList->clear();
        for (const HelpContent::Hit& hit : hits) {
            auto* item = new QListWidgetItem(hit.title + QLatin1Char('\n') + hit.snippet, m_resultsList);
            item->setData(Qt::UserRole, hit.topic);
            item->setToolTip(hit.snippet);
        }
    }
    // %n picks the plural form for the number of hits.
    if (!hits.isEmpty())
        m_resultsLabel->setText(
            tr("%n resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.", nullptr,
               int(hits.size())));
    else
        m_resultsLabel->setText(tr("No se encontró «%1» en el manual.").arg(isolated(trimmed)));
    // The results tab is shown even with no hits, so the "not found" label is visible.
    m_tabs->setCurrentWidget(m_resultsPage);
    highlight(text);
}

void HelpWindow::highlight(const QString& text)
{
    m_matches.clear();
    m_currentMatch = -1;
    QList<QTextEdit::ExtraSelection> selections;
    const QStringList query = words(text);
    if (!query.isEmpty()) {
        QTextDocument* document = m_browser->document();
        QList<int> positions;
        // Matches are found in folded text; `positions` turns each folded offset back into a
        // position in the document.
        const QString folded = HelpContent::normalized(document->toRawText(), &positions);
        QTextCharFormat format;
        format.setBackground(QColor(255, 214, 0, 150));
        format.setForeground(Qt::black);
        for (const QString& word : query) {
            // Each word's occurrences are found without overlap, resuming after every match, but
            // matches of different words may overlap. For example, "va" in "vallas va" yields 0
            // and 7.
            for (int at = folded.indexOf(word); at >= 0; at = folded.indexOf(word, at + word.size())) {
                const int start = positions.at(at);
                // The end is one past the raw position of the last matched unit.
                const int end = positions.at(at + word.size() - 1) + 1;
                QTextEdit::ExtraSelection selection;
                selection.cursor = QTextCursor(document);
                selection.cursor.setPosition(start);
                selection.cursor.setPosition(end, QTextCursor::KeepAnchor);
                selection.format = format;
                selections << selection;
                m_matches << start;
            }
        }
        // Sorting puts the match starts in page order, so F3 walks down the page.
        std::sort(m_matches.begin(), m_matches.end());
    }
    m_browser->setExtraSelections(selections);
}

void HelpWindow::jumpToMatch(int step)
{
    const int count = int(m_matches.size());
    if (count == 0)
        return;
    // "No current match" lies both before the first and after the last.
    if (m_currentMatch < 0)
        m_currentMatch = step > 0 ? step - 1 : count + step;
    else
        m_currentMatch += step;
    // The double modulo wraps in both directions. For example, with count 4, -1 becomes ((-1 % 4)
    // + 4) % 4 = 3, and 4 becomes 0.
    m_currentMatch = ((m_currentMatch % count) + count) % count;
    QTextCursor cursor(m_browser->document());
    cursor.setPosition(m_matches.at(m_currentMatch));
    m_browser->setTextCursor(cursor);
    // Only the cursor moves to the match start; the yellow extra selections stay in place.
    m_browser->ensureCursorVisible();
}

int HelpWindow::resultCount() const
{
    // This counts hits only while the query is not blank.
    return m_searchEdit->text().trimmed().isEmpty() ? 0 : m_resultsList->count();
}

QString HelpWindow::css() const
{
    // Colours come from the palette, and `changeEvent` re-renders on PaletteChange. %4 is a 12%
    // blend of base towards text, used for table heads, notes and code; %5 is a 30% blend, used
    // for row borders.
    const QPalette& p = palette();
    const QColor base = p.color(QPalette::Base);
    const QColor text = p.color(QPalette::Text);
    return QStringLiteral(
               "<style>body { background:%1; color:%2; }"
               "h1 { font-size:x-large; color:%3; margin-bottom:8px; }"
               "h2 { font-size:large; color:%3; margin-top:16px; }"
               "h3 { font-size:medium; margin-top:12px; }"
               "table.grid { border-collapse:collapse; margin:6px 0; }"
               "table.grid th { background:%4; padding:4px 8px; }"
               "table.grid td { padding:4px 8px; border-bottom:1px solid %5; vertical-align:top; }"
               "table.note td { background:%4; padding:6px 10px; }"
               "kbd, code, pre { font-family:monospace; background:%4; }"
               ".ui { font-weight:bold; }</style>")
        .arg(base.name(), text.name(), p.color(QPalette::Highlight).name(),
             mix(base, text, 0.12).name(), mix(base, text, 0.30).name());
}

void HelpWindow::buildIndex()
{
    m_contents->clear();
    for (const HelpContent::Section& section : std::as_const(m_sections)) {
        auto* item = new QTreeWidgetItem(m_contents, {section.title});
        QFont font = item->font(0);
        font.setWeight(QFont::Bold);
        item->setFont(0, font);
        for (const HelpContent::Topic& topic : section.topics) {
            // A topic whose id equals its section's id is the section's own page, so it is
            // attached to the heading item instead of becoming a child.
            if (topic.id == section.id) {
                item->setData(0, Qt::UserRole, topic.id);
                continue;
            }
            auto* child = new QTreeWidgetItem(item, {topic.title});
            child->setData(0, Qt::UserRole, topic.id);
        }
    }
}

void HelpWindow::buildAlphabet()
{
    // The alphabet depends on the language, so the old buttons and layout are deleted and built
    // again.
    const auto buttons = m_letterGroup->buttons();
    for (QAbstractButton* button : buttons) {
        m_letterGroup->removeButton(button);
        delete button;
    }
    delete m_letterBar->layout();
    auto* grid = new QGridLayout(m_letterBar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);

    QStringList letters = HelpContent::alphabet(m_language);
    const QStringList own = letters;
    bool other = false;
    bool hash = false;
    // Entries under "#" get their own button; any other letter outside the alphabet turns on the
    // catch-all button.
    for (const HelpContent::IndexEntry& entry : std::as_const(m_entries)) {
        if (entry.letter == QLatin1String("#"))
            hash = true;
        else if (!own.contains(entry.letter))
            other = true;
    }
    if (other)
        letters << kCatchAll;
    if (hash)
        letters << QStringLiteral("#");

    QString first;
    for (int i = 0; i < letters.size(); ++i) {
        const QString& letter = letters.at(i);
        auto* button = new QToolButton(m_letterBar);
        button->setText(letter);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setMinimumWidth(26);
        // Ten buttons per row. For example, i = 23 goes to row 2, column 3.
        grid->addWidget(button, i / 10, i % 10);
        m_letterGroup->addButton(button);
        // The catch-all button is always enabled. Every other letter is enabled only if some entry
        // has it, so letters without entries stay visible but disabled.
        bool enabled = letter == kCatchAll;
        for (const HelpContent::IndexEntry& entry : std::as_const(m_entries)) {
            if (enabled)
                break;
            enabled = entry.letter == letter;
        }
        button->setEnabled(enabled);
        if (enabled && first.isEmpty())
            first = letter;
    }
    // `selectLetter` switches to the A–Z tab, so the tab that was showing is restored afterwards.
    const int tab = m_tabs->currentIndex();
    if (!first.isEmpty())
        selectLetter(first);
    m_tabs->setCurrentIndex(tab);
}

int HelpWindow::selectLetter(const QString& letter)
{
    m_letterList->clear();
    const QStringList own = HelpContent::alphabet(m_language);
    int rows = 0;
    for (const HelpContent::IndexEntry& entry : std::as_const(m_entries)) {
        // The catch-all lists entries whose letter is neither in the alphabet nor "#"; every other
        // button lists exact matches of its letter.
        const bool listed = letter == kCatchAll
            ? !own.contains(entry.letter) && entry.letter != QLatin1String("#")
            : entry.letter == letter;
        if (!listed)
            continue;
        auto* item = new QListWidgetItem(entry.term, m_letterList);
        item->setData(Qt::UserRole, entry.topic);
        if (const HelpContent::Topic* topic = findTopic(entry.topic))
            item->setToolTip(topic->title);
        ++rows;
    }
    const auto buttons = m_letterGroup->buttons();
    for (QAbstractButton* button : buttons) {
        // The letter's button is checked here, so the bar also shows the letter when called from
        // `buildAlphabet` rather than by a click; the exclusive group unchecks the others.
        if (button->text() == letter)
            button->setChecked(true);
    }
    m_tabs->setCurrentIndex(1);
    return rows;
}

QStringList HelpWindow::letters() const
{
    QStringList result;
    const auto buttons = m_letterGroup->buttons();
    for (QAbstractButton* button : buttons) {
        if (button->isEnabled())
            result << button->text();
    }
    return result;
}

const HelpContent::Topic* HelpWindow::findTopic(const QString& id) const
{
    // This is a linear search. The pointer it returns points into `m_sections` and is only valid
    // until `setLanguage` replaces them.
    for (const HelpContent::Section& section : m_sections) {
        for (const HelpContent::Topic& topic : section.topics) {
            if (topic.id == id)
                return &topic;
        }
    }
    return nullptr;
}

QString HelpWindow::shownHtml() const
{
    return m_browser->document()->toHtml();
}

void HelpWindow::retranslate()
{
    setWindowTitle(tr("Ayuda"));
    m_backButton->setToolTip(tr("Atrás"));
    m_forwardButton->setToolTip(tr("Adelante"));
    m_homeButton->setToolTip(tr("Principio del manual"));
    m_searchEdit->setPlaceholderText(tr("Buscar en el manual…"));
    m_tabs->setTabText(0, tr("Índice"));
    m_tabs->setTabText(1, tr("A–Z"));
    m_tabs->setTabText(2, tr("Resultados"));
    // Rebuilding the results makes the results label use the new translation.
    if (!m_searchEdit->text().isEmpty())
        showResults(m_searchEdit->text());
}

// Back points the way the text came from: right in a right-to-left layout.
// The theme's arrows are not mirrored, so their names swap.
void HelpWindow::setNavigationIcons()
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_backButton->setIcon(themeIcon(rtl ? "go-next" : "go-previous", QStyle::SP_ArrowBack, this));
    m_forwardButton->setIcon(themeIcon(rtl ? "go-previous" : "go-next", QStyle::SP_ArrowForward, this));
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::LayoutDirectionChange && m_backButton) {
        setNavigationIcons();
    } else if (event->type() == QEvent::PaletteChange && m_browser) {
        const QString shown = m_current;
        // A palette change redraws the current topic so that `css()` takes the new colours.
        // Clearing `m_current` forces `open` to rebuild the page, and the history is left as it
        // was.
        m_current.clear();
        if (!shown.isEmpty())
            open(shown, QString(), false);
    }
    QWidget::changeEvent(event);
}

}  // namespace qv
