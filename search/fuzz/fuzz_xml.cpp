// XML to metadata lines, without and with the e-book package scope.
#include "search/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Search::Collector plain;
    Search::parseXml(bytes, plain, {});
    Search::Collector scoped;
    Search::parseXml(bytes, scoped, u"metadata");
    return 0;
}
