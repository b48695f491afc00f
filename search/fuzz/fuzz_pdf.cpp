// The PDF document information and XMP reader.
#include "search/fuzz/fuzzfile.h"
#include "search/pdf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file;
    if (!fuzz::openScratch(file, data, size))
        return 0;
    Search::Collector c;
    Search::Pdf(file, &c.budget).read(c);
    return 0;
}
