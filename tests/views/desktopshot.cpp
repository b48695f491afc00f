// Shows the desktop surfaces of a controller over the files of the desktop
// folder, as the program will once it starts them itself: loose icons on
// their grid, one selected, one under the pointer, the page dots and the
// step-aside hint. Not a test: scripts/desktop-screenshot.sh runs it under
// Xvfb and photographs the screen; with --png it writes the first surface's
// rendering instead (any platform, offscreen included).
//   desktopshot [--lang CODE] [--png FILE] [--hold MS]
#include "app/controller.h"
#include "app/i18n.h"
#include "core/store.h"
#include "platform/inputshape.h"
#include "tests/common/controllerfixture.h"
#include "views/desktopsurface.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMouseEvent>
#include <QTimer>

using namespace qv;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewick"));
    QCoreApplication::setApplicationName(QStringLiteral("brindlewick-qvx"));
    QCommandLineParser parser;
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("language code"), QStringLiteral("code"),
                                  QStringLiteral("es"));
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("write a PNG and quit"), QStringLiteral("file"));
    const QCommandLineOption hold(QStringLiteral("hold"), QStringLiteral("milliseconds shown"), QStringLiteral("ms"),
                                  QStringLiteral("4000"));
    parser.addOptions({lang, png, hold});
    parser.process(app);

    Store store(Store::defaultPath());
    I18n i18n;
    i18n.apply(parser.value(lang));
    auto journal = std::make_shared<QStringList>();
    auto backend = std::make_unique<qvtest::RecordingBackend>(journal);
    backend->translucent = platform::compositorActive();
    Controller controller(&store, std::move(backend), std::make_unique<qvtest::RecordingDesktop>(journal), &i18n);
    controller.changeSettings([](Settings& s) {
        s.pagesEnabled = true;
        s.pageCount = 3;
    });
    qvtest::listDesktopNow(controller);
    controller.reconcile();
    controller.updateSignature(nullptr);
    controller.rebuildSurfaces();
    controller.placeUnplacedItems();
    controller.setPage(1);
    controller.stepAsideForNativeMenu();

    const QList<DesktopSurface*> surfaces = controller.surfaces();
    if (surfaces.isEmpty())
        return 1;
    DesktopSurface* surface = surfaces.first();
    const QStringList items = surface->visibleItems();
    if (items.size() > 1)
        surface->setSelection({items.at(1)});
    if (items.size() > 2) {
        const QPoint at = surface->itemRect(items.at(2)).center();
        QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }
    // The page dots show for 1.5 s after a page change: turn the page again
    // shortly before the screenshot script takes its picture.
    QTimer::singleShot(1500, &controller, [&controller] { controller.setPage(2); });
    if (parser.isSet(png)) {
        QTimer::singleShot(300, &app, [&] {
            surface->grab().save(parser.value(png));
            app.quit();
        });
    } else {
        QTimer::singleShot(parser.value(hold).toInt(), &app, &QApplication::quit);
    }
    return app.exec();
}
