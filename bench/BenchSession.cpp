/*
 * Sets up a benchmark process: the environment variables that must come before the application
 * object, the object itself, the list sizes, the benchmark library's flags and, under a temporary
 * home, an empty data folder.
 */
#include "BenchSession.h"

#include <QDir>

namespace bench {

// Returns argc so that it can run in the member initialiser list, after m_home (declared first) is
// made and before m_app is constructed.
int& Session::prepareEnvironment(int& argc, QTemporaryDir* home)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (home) {
        if (!home->isValid())
            fail("no temporary folder");
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit());
    }
    return argc;
}

Session::Session(int& argc, char** argv, const QList<int>& defaultSizes, Home home)
    : m_home(home == Home::Temporary ? std::make_unique<QTemporaryDir>() : nullptr)
    , m_app(prepareEnvironment(argc, m_home.get()), argv)
    , m_sizes(sizesFromArguments(argc, argv, defaultSizes))
{
    benchmark::Initialize(&argc, argv);
    if (m_home) {
        m_dataFolder = m_home->path() + "/Documents/SpellListFolder";
        if (!QDir().mkpath(m_dataFolder))
            fail("cannot make the data folder");
    }
}

} // namespace bench
