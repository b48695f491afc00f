// Test entry: every test program runs in its own temporary HOME, XDG
// folders (the system's too) and platform folder, without the user's
// session and its buses, so nothing touches the user's real desktop,
// configuration or trash, and nothing installed on the machine (a file
// manager, MIME defaults, programs) changes what a test sees. Programs a
// test starts inherit all of it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/common/childprocess.h"
#include "tests/common/privatefolders.h"
#include "tests/common/timers.h"

namespace qvtest {

class TestHome {
public:
    TestHome()
    {
        const QString root = m_dir.path() + QLatin1Char('/');
        for (const auto& pair : kPrivateFolders) {
            const QString path = root + QLatin1String(pair[1]);
            QDir().mkpath(path);
            qputenv(pair[0], QFile::encodeName(path));
        }
        for (const auto& pair : kPrivateLinks)
            QFile::link(QLatin1String(pair[1]), root + QLatin1String(pair[0]));
        for (const auto& pair : kPrivateBuses)
            qputenv(pair[0], "unix:path=" + QFile::encodeName(root + QLatin1String(pair[1])));
        QFile::setPermissions(root + QStringLiteral("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        // The stand-ins answer unless a test names a desktop itself.
        for (const char* name : kSessionVariables)
            qunsetenv(name);
    }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

}  // namespace qvtest

#define QV_TEST_IDENTITY()                                                    \
    QCoreApplication::setOrganizationName(QStringLiteral("brindlewick"));     \
    QCoreApplication::setApplicationName(QStringLiteral("brindlewick-qvx"))

// A test without widgets: QCoreApplication or QGuiApplication. Started as
// a child of itself (childprocess.h), it does that work instead.
#define QV_TEST_MAIN(TestObject, AppClass)                                    \
    int main(int argc, char* argv[])                                          \
    {                                                                         \
        if (const std::optional<int> child = qvtest::runAsChild(argc, argv))  \
            return *child;                                                    \
        qvtest::TestHome home;                                                \
        AppClass app(argc, argv);                                             \
        QV_TEST_IDENTITY();                                                   \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        return QTest::qExec(&tc, argc, argv);                                 \
    }
