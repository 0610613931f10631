#include "fuzz/SpellListExercise.h"

#include "OrvaneTestMain.h"

#include <QDir>
#include <QTemporaryDir>

// Replays the fuzz target's seed inputs and every input that once broke it
// (tests/spellmodel/fixtures/fuzz) through the same exercise.
class TestFuzzInputs : public QObject
{
    Q_OBJECT

private slots:
    void keptInputs_passTheExercise_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList folders{QStringLiteral(ORVANE_FIXTURES "/fuzz"), QStringLiteral(ORVANE_SOURCE_DIR "/fuzz/seeds")};
        int count = 0;
        for (const QString& folder : folders) {
            const QDir dir(folder);
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                QTest::newRow(qPrintable(dir.dirName() + u'/' + name)) << dir.filePath(name);
                ++count;
            }
        }
        QVERIFY(count > 0);
    }
    void keptInputs_passTheExercise()
    {
        QFETCH(QString, path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString problem = ExerciseSpellList(f.readAll(), folder.path());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

ORVANE_TEST_MAIN(TestFuzzInputs)
#include "tst_fuzzinputs.moc"
