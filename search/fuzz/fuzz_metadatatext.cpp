// The metadata text of a file: JPEG, PNG, TIFF and ZIP-based documents,
// chosen by the leading bytes.
#include "search/fuzz/fuzzfile.h"
#include "search/metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Search::metadataText(fuzz::writeScratch(data, size));
    return 0;
}
