// A program built on the core library alone: what it needs to run is what
// the core library needs.
#include "core/store.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qv::Store store(qv::Store::defaultPath());
    return store.doc().fences.isEmpty() ? 0 : 1;
}
