// The readable text of a ZIP-based document.
#include "search/fuzz/fuzzfile.h"
#include "search/metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString text;
    Search::documentText(fuzz::writeScratch(data, size), &text);
    return 0;
}
