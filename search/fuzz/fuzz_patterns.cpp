// Name patterns, extension lists and the check of a request.
#include "search/searchengine.h"

// The same text serves as name pattern and extension list: the request is validated, then both
// built patterns are matched against a fixed name with two dots.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Search::Options o;
    o.items = QStringList{QStringLiteral("x")};
    o.name = text;
    o.extensions = text;
    Search::validate(o);
    const QString name = QStringLiteral("Informe final.tar.gz");
    (void)Search::nameRegex(text, false).match(name);
    (void)Search::extensionRegex(text).match(name);
    return 0;
}
