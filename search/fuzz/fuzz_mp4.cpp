// The MP4 and QuickTime box walk from the top of the file.
#include "search/fuzz/fuzzfile.h"
#include "search/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file;
    if (!fuzz::openScratch(file, data, size))
        return 0;
    Search::Collector c;
    Search::parseMp4Boxes(file, 0, file.size(), QByteArray(), 0, c);
    return 0;
}
