// A TIFF structure in memory (an EXIF block).
#include "search/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Search::Collector c;
    Search::parseTiff(Search::bufferReader(bytes, &c.budget), c);
    return 0;
}
