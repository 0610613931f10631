#pragma once

// What the application tests share: a home folder of their own for each
// test, the program started the way main starts it, and a look at its
// windows.

#include "app/App.h"
#include "app/AppStartup.h"
#include "platform/AppWindow.h"
#include "platform/ScreenGeometry.h"
#include "spellmodel/SpellListModule.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace apptest {

// A fresh home folder for one test: Documents and the preferences folder
// live inside it. The previous folders come back when it goes.
class TestHome
{
public:
    TestHome()
        : m_oldHome(qgetenv("HOME"))
        , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir(m_dir.path()).mkpath(".config");
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/.config").toLocal8Bit());
    }
    ~TestHome()
    {
        qputenv("HOME", m_oldHome);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString documents() const { return m_dir.path() + "/Documents"; }
    QString dataFolder() const { return documents() + "/SpellListFolder"; }
    QString prefsFile() const { return m_dir.path() + "/.config/Orvane3.txt"; }

    // Puts a master list into the data folder.
    void writeMasterList(const QByteArray& content) const
    {
        QDir().mkpath(dataFolder());
        writeFile(dataFolder() + "/all.txt", content);
    }
    void copyMasterList(const QString& from) const
    {
        QDir().mkpath(dataFolder());
        QFile::remove(dataFolder() + "/all.txt");
        QVERIFY(QFile::copy(from, dataFolder() + "/all.txt"));
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        f.write(content);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

// The whole content of a file; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One spell block in the list format: the name line, then the given lines.
inline QByteArray Block(const QByteArray& name, const QByteArray& lines)
{
    return ":\n" + name + "\n" + lines;
}

// The program from start to quit, as main runs it. Each run starts from an
// empty spell model.
class RunningApp
{
public:
    RunningApp() { SpellListModule::ResetForTesting(); }
    ~RunningApp()
    {
        app.reset();
        SpellListModule::ResetForTesting();
        AppWindow::SetApplicationQuitting(false);
    }
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    // Starts the program; false when start-up ended it.
    bool start()
    {
        app = AppStartup::Start(&exitCode);
        return app != nullptr;
    }

    App* operator->() const { return app.get(); }

    std::unique_ptr<App> app;
    int exitCode = -1;
};

// The first top-level window of class W, or nullptr.
template <typename W>
W* FindWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<W*>(w))
            return found;
    }
    return nullptr;
}

// The main screen's available area for one test.
class ScreenArea
{
public:
    explicit ScreenArea(const QRect& area) { ScreenGeometry::setAvailableAreaForTesting(area); }
    ~ScreenArea() { ScreenGeometry::setAvailableAreaForTesting(std::nullopt); }
    ScreenArea(const ScreenArea&) = delete;
    ScreenArea& operator=(const ScreenArea&) = delete;
};

} // namespace apptest
