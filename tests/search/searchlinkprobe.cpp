// A program built on the search library alone: what it needs to run is
// what the search library needs.
#include "search/metadata.h"
#include "search/searchengine.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString text;
    const bool zip = Search::documentText(app.applicationFilePath(), &text);
    Search::Options o;
    o.items = app.arguments();
    return zip || !Search::validate(o).isEmpty() || !Search::metadataText(QString()).isEmpty() ? 1 : 0;
}
