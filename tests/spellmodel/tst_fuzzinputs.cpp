#include "fuzz/SpellListExercise.h"

#include "KeptInputs.h"
#include "OrvaneTestMain.h"

#include <QTemporaryDir>

// Replays the fuzz target's seed inputs and every input that once broke it
// (tests/spellmodel/fixtures/fuzz) through the same exercise.
class TestFuzzInputs : public QObject
{
    Q_OBJECT

private slots:
    void keptInputs_passTheExercise_data()
    {
        orvane_test::AddKeptInputRows({QStringLiteral(ORVANE_FIXTURES "/fuzz"),
                                      QStringLiteral(ORVANE_SOURCE_DIR "/fuzz/seeds")});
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
