// The manual's content engine: topic files with a small YAML header, the
// manual of one language for one platform (Spanish fills every gap), the
// Markdown subset of the topics as HTML or plain words, the alphabetical
// index and the search. Plain functions over built-in resources
// (":/help/<language>/<id>.md" and ":/help/<language>/sections.yaml");
// nothing is cached, everything runs on the GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace HelpContent {

// One topic; an empty id stands for no topic.
struct Topic {
    QString id;
    QString title;
    QString section;
    int order = 0;
    QStringList keywords;
    QStringList index_terms;  // "term" or "term|reading"
    QString body;             // Markdown, trimmed
    QString language;         // folder it was read from; empty from parseTopic
    QStringList platforms;    // empty: every platform
};

struct Section {
    QString id;
    QString title;
    QList<Topic> topics;  // manual order
};

struct IndexEntry {
    QString letter;  // a letter of the alphabet, another single character, or "#"
    QString term;
    QString topic;
};

struct Hit {
    QString topic;
    QString title;
    QString snippet;
    int score = 0;
};

// The 16 manual languages, Spanish first.
QStringList languages();
// "linux", "windows".
QStringList platforms();
// The platform this program runs on.
QString currentPlatform();

// Parses a topic file; on failure leaves *topic alone and says why.
bool parseTopic(const QString& text, Topic* topic, QString* error);
// The Markdown with the blocks of other platforms removed.
QString forPlatform(const QString& markdown, const QString& platform);
// One topic ready for display (Spanish when the language lacks it), or an
// empty topic when none parses or it is not meant for the platform.
Topic topic(const QString& language, const QString& id, const QString& platform);
// The whole manual: the Spanish section list with the language's titles.
QList<Section> manual(const QString& language, const QString& platform);

// The topic body as rich-text HTML, and as one line of plain words.
QString toHtml(const QString& markdown);
QString plainText(const QString& markdown);

// The alphabetical index.
QString termText(const QString& term);
QStringList alphabet(const QString& language);
QString indexLetter(const QString& term, const QString& language);
QList<IndexEntry> alphabeticalIndex(const QList<Section>& sections, const QString& language);

// Case and accent folding; `positions` (may be null) maps every folded unit
// back to its character's first unit in `text`.
QString normalized(const QString& text, QList<int>* positions);
// Topics holding every word of the query, best first.
QList<Hit> search(const QList<Section>& sections, const QString& query);

}  // namespace HelpContent
