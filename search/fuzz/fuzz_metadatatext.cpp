// The metadata text of a file, every format chosen by its leading bytes:
// photos, audio, movies, PDF, ZIP-based and compound-file documents.
#include "search/fuzz/fuzzfile.h"
#include "search/metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Search::metadataText(fuzz::writeScratch(data, size));
    return 0;
}
