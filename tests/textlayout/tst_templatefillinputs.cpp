#include "fuzz/TemplateFillExercise.h"

#include "OrvaneTestMain.h"

#include <QDir>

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
        QTest::addColumn<QString>("path");
        const QStringList folders{QStringLiteral(ORVANE_FIXTURES "/fuzz"),
                                  QStringLiteral(ORVANE_SOURCE_DIR "/fuzz/seeds-templatefill")};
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
        const QString problem = ExerciseTemplateFill(f.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

ORVANE_TEST_MAIN(TestTemplateFillInputs)
#include "tst_templatefillinputs.moc"
