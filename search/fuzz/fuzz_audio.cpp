// Every audio tag reader over the same input: ID3v2 and ID3v1, FLAC, Ogg,
// RIFF and a bare Vorbis comment block.
#include "search/fuzz/fuzzfile.h"
#include "search/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file;
    if (!fuzz::openScratch(file, data, size))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Search::Collector id3;
    Search::parseId3(Search::fileReader(file, 0, &id3.budget), id3);
    Search::parseId3v1(file, id3);
    Search::Collector flac;
    Search::parseFlac(file, 0, flac);
    Search::Collector ogg;
    Search::walkOgg(file, ogg);
    Search::Collector riff;
    Search::walkRiff(file, riff);
    Search::Collector vorbis;
    Search::parseVorbisComment(bytes, 0, vorbis);
    return 0;
}
