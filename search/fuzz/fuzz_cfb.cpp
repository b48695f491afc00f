// The summary properties of a compound file.
#include "search/fuzz/fuzzfile.h"
#include "search/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file;
    if (!fuzz::openScratch(file, data, size))
        return 0;
    Search::Collector c;
    Search::parseCfb(file, c);
    return 0;
}
