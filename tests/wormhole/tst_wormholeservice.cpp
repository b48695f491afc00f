// What the wormhole service already keeps: the specifications by fence id,
// and no accepted files before it has scanned.
#include "tests/common/testmain.h"
#include "wormhole/wormholeservice.h"

#include <QSignalSpy>

using namespace qv;

class TestWormholeService : public QObject {
    Q_OBJECT
private slots:
    void keepsSpecsAndAcceptsNothingYet();
};

void TestWormholeService::keepsSpecsAndAcceptsNothingYet()
{
    WormholeService service;
    QSignalSpy results(&service, &WormholeService::resultsChanged);
    WormholeSpec spec;
    spec.enabled = true;
    spec.categories = {QStringLiteral("imagenes")};
    service.setSpecs({{QStringLiteral("f1"), spec}});
    QCOMPARE(service.specs().size(), 1);
    QCOMPARE(service.specs().value(QStringLiteral("f1")), spec);
    QVERIFY(service.filesFor(QStringLiteral("f1")).isEmpty());
    service.setSpecs({});
    QVERIFY(service.specs().isEmpty());
    QCOMPARE(results.size(), 0);
}

QV_TEST_MAIN(TestWormholeService, QCoreApplication)

#include "tst_wormholeservice.moc"
