// A Photoshop APP13 payload with its IPTC record.
#include "search/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes("Photoshop 3.0\0", 14);
    bytes.append(reinterpret_cast<const char*>(data), qsizetype(size));
    Search::Collector c;
    Search::parsePhotoshop(bytes, c);
    return 0;
}
