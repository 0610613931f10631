#include "fuzz/TemplateFillExercise.h"

#include "KeptInputs.h"
#include "OrvaneTestMain.h"


// Replays the template filling fuzz target's seed inputs and every input
// that once broke it (tests/textlayout/fixtures/fuzz) through the same
// exercise: the filled text stays within its bound, and a filler fills
// alike every time.
class TestTemplateFillInputs : public QObject
{
    Q_OBJECT

private slots:
    void keptInputs_passTheExercise_data()
    {
        orvane_test::AddKeptInputRows({QStringLiteral(ORVANE_FIXTURES "/fuzz"),
                                      QStringLiteral(ORVANE_SOURCE_DIR "/fuzz/seeds-templatefill")});
    }
    void keptInputs_passTheExercise()
    {
        QFETCH(QString, path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString problem = ExerciseTemplateFill(f.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

ORVANE_TEST_MAIN(TestTemplateFillInputs)
#include "tst_templatefillinputs.moc"
