#pragma once

// Test entry point used by every test program in place of QTEST_MAIN.
//
// It refuses to run unless it was started by cmake/run-isolated.sh, which
// points HOME at a fresh temporary folder: a test started by hand must never
// read or write the real user's Documents or preferences.

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace orvane_test {

inline bool runningIsolated()
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray isolated = qgetenv("ORVANE_TEST_HOME");
    return !home.isEmpty() && home == isolated && QDir(QString::fromLocal8Bit(home)).exists();
}

} // namespace orvane_test

#define ORVANE_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        if (!orvane_test::runningIsolated()) {                                             \
            std::fprintf(stderr, "Run this test through ctest (cmake/run-isolated.sh), "   \
                                 "which gives it a temporary HOME.\n");                    \
            return 2;                                                                      \
        }                                                                                  \
        QApplication app(argc, argv);                                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestClass tc;                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        return QTest::qExec(&tc, argc, argv);                                              \
    }
