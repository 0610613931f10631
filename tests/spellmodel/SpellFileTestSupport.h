#pragma once

// Helpers shared by the spell model's tests: spell list files written into a
// temporary folder, and a fake application side for Init and AutoLoads.

#include "spellmodel/SpellModelHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class SpellFolder
{
public:
    SpellFolder() { QVERIFY2(m_dir.isValid(), "no temporary folder"); }

    QString path() const { return m_dir.path(); }

    // Writes bytes into name (which may name a subfolder, made when missing)
    // and returns the file.
    QFileInfo write(const QString& name, const QByteArray& bytes) const
    {
        const QFileInfo info(QDir(m_dir.path()).filePath(name));
        QDir().mkpath(info.absolutePath());
        QFile f(info.absoluteFilePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(info.absoluteFilePath()));
        return info;
    }

    QFileInfo file(const QString& name) const { return QFileInfo(QDir(m_dir.path()).filePath(name)); }

private:
    QTemporaryDir m_dir;
};

class FakeHost : public SpellModelHost
{
public:
    explicit FakeHost(const QString& folder)
        : m_folder(folder)
    {
    }

    QFileInfo SpellListFolder() const override { return QFileInfo(m_folder); }
    void SetColours(const CaseDict<QColor>* colours) override
    {
        ++setColoursCalls;
        lastColours = colours;
    }
    QList<QFileInfo> GetAutoLoadItems() const override
    {
        ++autoLoadCalls;
        return autoLoadItems;
    }

    QList<QFileInfo> autoLoadItems;
    int setColoursCalls = 0;
    const CaseDict<QColor>* lastColours = nullptr;
    mutable int autoLoadCalls = 0;

private:
    QString m_folder;
};
