#pragma once

// How every benchmark program starts: offscreen unless told otherwise, the
// application object, dialogs that stop the run, the list sizes from the
// command line, and Google Benchmark's own arguments. A program that starts
// the whole application gets a home folder of its own, so that the data
// folder and the preferences live there, never in the user's.

#include "BenchSupport.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace bench {

class Session
{
public:
    enum class Home
    {
        User,      // the environment's own HOME (nothing is written there)
        Temporary, // a temporary HOME with an empty data folder
    };

    Session(int& argc, char** argv, const QList<int>& defaultSizes, Home home = Home::User);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const QList<int>& sizes() const { return m_sizes; }
    // The program's data folder under the temporary home; empty for
    // Home::User.
    const QString& dataFolder() const { return m_dataFolder; }

private:
    static int& prepareEnvironment(int& argc, QTemporaryDir* home);

    std::unique_ptr<QTemporaryDir> m_home;
    QApplication m_app;
    FailingDialogs m_dialogs;
    QList<int> m_sizes;
    QString m_dataFolder;
};

} // namespace bench
