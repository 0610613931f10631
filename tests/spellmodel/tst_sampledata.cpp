/*
 * Loads the sample master list through a fake host and checks every record in turn: each has a
 * known school and at least one class, each descriptor word maps to a flag bit, and each record
 * with an "As" line got a casting time from the spell it names. Across all records it then
 * requires every school index and every descriptor bit to appear, and it pins the fields of the
 * one spell the card designer previews. The scripted dialog service fails the test on any message,
 * and ResetForTesting clears the module state at the end.
 */
#include "platform/ScriptedDialogService.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellListModule.h"

#include "OrvaneTestMain.h"
#include "SpellFileTestSupport.h"

#include <QRegularExpression>
#include <QSet>

#include <bitset>

using namespace SpellListModule;

// The sample master list that ships with the program loads whole and uses
// every part of the vocabulary.
class TestSampleData : public QObject
{
    Q_OBJECT

private slots:
    void sampleMasterList_loadsCompletely()
    {
        ScriptedDialogService dialogs; // any message fails the test
        FakeHost host(QStringLiteral(ORVANE_SOURCE_DIR "/data/sample"));
        SetHost(&host);
        QCOMPARE(Init(), 0);

        QStringList names;
        // The count of 65 is tied to the sample file, so adding or removing a spell there means
        // changing this number.
        QCOMPARE(GetAllSpellNames(names), 65);
        QVERIFY(IncompleteSpells().isEmpty()); // every "As" resolved

        QSet<int> schools;
        // One bit per index returned by FlagForDesc. descriptors.all() below fails unless the
        // sample uses each descriptor at least once, and the failure message prints the bits that
        // stayed zero.
        std::bitset<kDescriptorCount> descriptors;
        int asRecords = 0;
        for (const QString& name : std::as_const(names)) {
            const auto spell = GetSpell(name);
            QVERIFY2(spell, qPrintable(name));
            const int school = IndexForSchool(spell->GetSchool());
            QVERIFY2(school >= 0, qPrintable(name + ": " + spell->GetSchool()));
            schools.insert(school);
            QVERIFY2(spell->GetCharClassCount() > 0, qPrintable(name));
            const QStringList words = spell->GetDescriptors().split(u',', Qt::SkipEmptyParts);
            for (const QString& word : words) {
                const int bit = spell->FlagForDesc(word);
                QVERIFY2(bit >= 0, qPrintable(name + ": " + word));
                descriptors.set(size_t(bit));
            }
            QStringList lines;
            spell->GetSpellLines(lines);
            // Only a raw line starting with "As:", in any case, counts. A record is therefore
            // checked for a copied casting time only when it names another spell.
            if (!lines.filter(QRegularExpression("^As:", QRegularExpression::CaseInsensitiveOption)).isEmpty()) {
                ++asRecords;
                QVERIFY2(!spell->GetCT().isEmpty(), qPrintable(name)); // copied from the referenced spell
            }
        }
        QCOMPARE(schools.size(), kSchoolCount);
        QVERIFY2(descriptors.all(), descriptors.to_string().c_str());
        QVERIFY(asRecords > 0);

        // The card designer previews its cards on this spell.
        const auto sample = GetSpell(QStringLiteral("magic missile"));
        QVERIFY(sample);
        QCOMPARE(sample->GetName(), QString("Magic Missile"));
        QCOMPARE(sample->GetSchool(), QString("Evocation"));
        QCOMPARE(sample->GetDescriptors(), QString("Force"));
        QCOMPARE(sample->GetLevel("Wiz"), 1);
        QCOMPARE(sample->GetLevel("Sor"), 1);
        QCOMPARE(sample->GetComponents(), QString("V,S"));
        QVERIFY(!sample->GetTarget().isEmpty());

        QStringList classes;
        GetCharClasses(classes);
        for (const char* cls : {"Wiz", "Sor", "Drd", "Clr", "Rgr", "Brd", "Pal", "Asn"})
            QVERIFY2(classes.contains(QLatin1String(cls), Qt::CaseInsensitive), cls);

        ResetForTesting();
    }
};

ORVANE_TEST_MAIN(TestSampleData)
#include "tst_sampledata.moc"
