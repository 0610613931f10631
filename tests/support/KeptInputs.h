#pragma once

// The rows of a test that replays a fuzz target's inputs: its seeds and the
// inputs once found to break it, one row a file, each with its path.

#include <QDir>
#include <QStringList>
#include <QTest>

namespace orvane_test {

// Adds the column "path" and a row for every file of the folders; a folder
// that is missing adds none (an empty folder is not kept in git), but the
// rows must not all be missing.
inline void AddKeptInputRows(const QStringList& folders)
{
    QTest::addColumn<QString>("path");
    int count = 0;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QTest::newRow(qPrintable(dir.dirName() + u'/' + name)) << dir.filePath(name);
            ++count;
        }
    }
    QVERIFY2(count > 0, "no inputs to replay");
}

} // namespace orvane_test
