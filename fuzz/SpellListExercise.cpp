/*
 * Drives the spell-list loader with arbitrary bytes and checks what it builds. exercise cuts the
 * bytes into two files and loads them one after the other under AnsweringDialogs, which stands in
 * for every dialog while it lives. Each loaded file's stored batch is then compared with the
 * platform reader's lines by checkBatch, and checkModel walks the sorted name list, checking every
 * record through checkRecord and then the queue of incomplete spells. The first broken invariant
 * is returned as text, and ExerciseSpellList resets the model afterwards on every path.
 */
#include "SpellListExercise.h"

#include "platform/DialogService.h"
#include "platform/TextFileReader.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellFileStore.h"
#include "spellmodel/SpellListModule.h"

#include <QDir>
#include <QFile>
#include <QSet>

using namespace SpellListModule;

namespace {

// Answers the replace question as told; no other dialog may come.
class AnsweringDialogs : public DialogService
{
public:
    // Installs itself as the dialog service for its lifetime and keeps the service it replaced,
    // which the destructor puts back.
    explicit AnsweringDialogs(bool answerOk)
        : m_answerOk(answerOk)
        , m_previous(DialogService::install(this))
    {
    }
    ~AnsweringDialogs() override { DialogService::install(m_previous); }
    AnsweringDialogs(const AnsweringDialogs&) = delete;
    AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;

    // Names the last dialog that should not have come; each later one overwrites it, so only the
    // last is reported.
    QString unexpected;

    void showMessage(const QString& text) override { unexpected = "message: " + text; }
    bool askOkCancel(const QString&) override
    {
        // Counts replace questions; exercise expects exactly one when both files share a name,
        // else none.
        ++questions;
        return m_answerOk;
    }
    std::optional<QFileInfo> chooseOpenFile(const FileType&) override { return fail("open-file dialog"); }
    std::optional<QFileInfo> chooseSaveFile(const FileType&, const QString&) override
    {
        return fail("save-file dialog");
    }
    std::optional<QColor> chooseColour(const QString&, const QColor&) override
    {
        unexpected = "colour picker";
        return std::nullopt;
    }
    std::optional<QPageLayout> pageSetup() override
    {
        unexpected = "page setup";
        return std::nullopt;
    }
    bool print(QPrinter&, const PrintFileRefusal&) override
    {
        unexpected = "print dialog";
        return false;
    }
    void beep() override { unexpected = "beep"; }
    void openUrl(const QUrl&) override { unexpected = "web address"; }

    int questions = 0;

private:
    std::optional<QFileInfo> fail(const char* what)
    {
        unexpected = QString::fromLatin1(what);
        return std::nullopt;
    }

    bool m_answerOk;
    DialogService* m_previous;
};

bool writeFile(const QString& path, QByteArrayView bytes)
{
    QFile f(path);
    // True only when the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes.data(), bytes.size()) == bytes.size();
}

QString checkBatch(const QString& name, const QByteArray& bytes)
{
    // Fails both when there is no store and when no batch is filed under that name.
    const auto batch = MasterSpellStore() ? MasterSpellStore()->value(name) : nullptr;
    if (!batch)
        return "no batch filed under " + name;
    const QStringList lines = batch->spellLine.toStringList();
    // The batch holds the lines the platform's reader reads, one empty line
    // for an empty file, and a separator closing the last block.
    QStringList read = TextFileReader::decodeLines(bytes);
    // Gives the expected lines for input "a\nb" as ["a","b",":"], whose only separator index is 2.
    if (read.isEmpty())
        read.append(QString());
    if (read.constLast() != QStringLiteral(":"))
        read.append(QStringLiteral(":"));
    if (lines != read)
        return "the lines of " + name + " are not the lines the reader reads";
    const QList<int>& seps = batch->seperators;
    // The last separator must be the last line, which also rules out an empty batch or one without
    // separators.
    if (lines.isEmpty() || seps.isEmpty() || seps.last() != lines.size() - 1)
        return "the last line of " + name + " is not a separator";
    int expected = 0;
    // Every ":" line must appear in the separator list, in order, and the list may hold nothing
    // else.
    for (qsizetype j = 0; j < lines.size(); ++j) {
        if (lines.at(j) != QStringLiteral(":"))
            continue;
        if (expected >= seps.size() || seps.at(expected) != j)
            return "separator index of " + name + " is wrong";
        ++expected;
    }
    return expected == seps.size() ? QString() : "extra separators in " + name;
}

// Every query of one record, with the relations between them.
QString checkRecord(const QString& filedName)
{
    const std::shared_ptr<ClassSpell> spell = GetSpell(filedName);
    if (!spell)
        return "no record for the listed name " + filedName;
    if (spell->GetName().compare(filedName, Qt::CaseInsensitive) != 0)
        return "record filed under another name: " + filedName;

    const QString components = spell->GetComponents();
    // Indices just outside 0 to 5 are probed too, and they must report no component.
    for (int k = -1; k <= 6; ++k) {
        const bool has = spell->HasComponent(k);
        if ((k < 0 || k > 5) && has)
            return "component out of range";
    }
    if (spell->HasComponent(3) && spell->HasComponent(4) && !components.contains(QStringLiteral("F/DF")))
        return "focus and divine focus not shown as F/DF";
    if (spell->GetDescFlags().size() != kDescriptorCount)
        return "descriptor flags are not 19 characters";
    for (const QString& word : spell->GetDescriptors().split(u',')) {
        const int bit = spell->FlagForDesc(word);
        // -1 is allowed and skips the flag check; any bit 0 to 18 must have its flag character set
        // to something other than '-'.
        if (bit < -1 || bit >= kDescriptorCount)
            return "descriptor bit out of range";
        if (bit >= 0 && spell->GetDescFlags().at(bit) == u'-')
            return "descriptor flag not set for " + word;
    }
    for (int style = -1; style <= 5; ++style)
        spell->DescStringForConst(style * 4, style);

    const int count = spell->GetCharClassCount();
    // Probes two indices below and two above the valid range; index -1 is run but not checked, and
    // only indices below -1 or at count or above must give an empty class.
    for (int i = -3; i <= count + 1; ++i) {
        const QString cls = spell->GetCharClass(i);
        if (i < -1 || i >= count) {
            if (!cls.isEmpty())
                return "class index out of range gave a class";
        } else if (i >= 0) {
            if (cls.isEmpty())
                return "empty class name reached the record";
            if (!spell->HasClass(cls))
                return "listed class missing: " + cls;
            if (cls.compare(QStringLiteral("None"), Qt::CaseInsensitive) != 0 && spell->GetLevel(cls) < 0)
                return "listed class without a level: " + cls;
        }
    }
    CaseDict<int> classes;
    // Run only to exercise the call; the dictionary is not checked.
    spell->GetCharClassesByDict(classes);

    QStringList lines;
    spell->GetSpellLines(lines);
    if (lines.isEmpty() || lines.first() != spell->GetName())
        return "block lines do not begin with the name";

    // Completing again (a complete record does nothing, an incomplete one
    // parses its block again) changes none of the answers.
    const auto answers = [&spell] {
        QStringList description;
        return QStringList{spell->GetAllLevels(QStringLiteral(",")), spell->GetCT(), spell->GetDuration(),
                           spell->GetRange(true), spell->GetRange(false), spell->GetSchool(),
                           spell->GetSubSchool(), spell->GetDescriptors(), spell->GetST(), spell->GetSR(),
                           spell->GetTarget(), spell->GetArea(), spell->GetEffect(), spell->GetXPString(),
                           QString::number(spell->GetXP()), spell->GetComponents(),
                           spell->GetOther(description, QStringLiteral("\r"))};
    };
    // The first Complete may parse the block; the comparison is between the record after it and
    // after a second call.
    const bool complete = spell->Complete();
    const QStringList before = answers();
    if (spell->Complete() != complete || answers() != before)
        return "completing again changed the record " + filedName;
    return {};
}

QString checkModel()
{
    // Starts with an entry, so the call runs on a list that already holds something, and the index
    // and order checks below then apply to the list it leaves.
    QStringList names{QStringLiteral("stale")};
    const int last = GetAllSpellNames(names);
    if (last != names.size() - 1)
        return "GetAllSpellNames returned a wrong last index";
    for (qsizetype i = 1; i < names.size(); ++i) {
        // A strictly rising case-insensitive order proves both sorting and that no two names are
        // equal ignoring case.
        if (names.at(i - 1).compare(names.at(i), Qt::CaseInsensitive) >= 0)
            return "names not sorted or not unique: " + names.at(i - 1) + " / " + names.at(i);
    }
    for (const QString& name : std::as_const(names)) {
        const QString problem = checkRecord(name);
        if (!problem.isEmpty())
            return problem;
    }
    QSet<QString> queued;
    for (const QString& name : IncompleteSpells()) {
        if (!GetSpell(name))
            return "queued name without a record: " + name;
        // Case-folding makes two queued names that differ only in case count as one, so the size
        // check below catches them.
        queued.insert(name.toCaseFolded());
    }
    if (queued.size() != IncompleteSpells().size())
        return "a name is queued twice";
    return {};
}

QString exercise(const QByteArray& bytes, const QString& folder)
{
    // This holds even for empty input, which returns right after it.
    if (TextFileReader::decodeLines(bytes) != TextFileReader::splitLines(TextFileReader::decode(bytes)))
        return QStringLiteral("line-by-line decoding differs from decoding the whole text");
    if (bytes.isEmpty())
        return {};

    const auto control = quint8(bytes.front());
    const QByteArrayView rest = QByteArrayView(bytes).sliced(1);
    // Bits 2 to 7 choose the cut in 63rds of the rest: with 100 bytes and control 0x7F, 31 × 100 /
    // 63 gives 49; with control 0xFC the whole rest goes into the first file and the second is
    // empty.
    const qsizetype cut = rest.size() * (control >> 2) / 63;
    const bool sameName = control & 1;
    const bool answerOk = control & 2;

    const QString first = QDir(folder).filePath(QStringLiteral("first.txt"));
    // The second file sits in a subfolder with the first one's name in another case, which is what
    // makes the replace question come.
    const QString second = QDir(folder).filePath(sameName ? QStringLiteral("again/FIRST.TXT")
                                                          : QStringLiteral("second.txt"));
    QDir().mkpath(QFileInfo(second).absolutePath());
    if (!writeFile(first, rest.first(cut)) || !writeFile(second, rest.sliced(cut)))
        return QStringLiteral("cannot write the input files");

    AnsweringDialogs dialogs(answerOk);
    const QByteArrayView contents[] = {rest.first(cut), rest.sliced(cut)};
    for (int f = 0; f < 2; ++f) {
        const QFileInfo file(f == 0 ? first : second);
        LoadOutcome outcome = LoadOutcome::ReadFailed;
        const int result = LoadSpellFile(file, &outcome);
        // The outcome starts as ReadFailed, so a loader that never sets it fails here; a result of
        // 0 must go with Loaded and 1 with any other outcome.
        if (outcome == LoadOutcome::ReadFailed || result != (outcome == LoadOutcome::Loaded ? 0 : 1))
            return "unexpected load result for " + file.fileName();
        if (result == 0) {
            CreateClassSpell(file.fileName());
            const QString problem = checkBatch(file.fileName(), contents[f].toByteArray());
            if (!problem.isEmpty())
                return problem;
        }
        // Runs after each file, whether it loaded or not.
        GatherClasses();
    }
    if (!dialogs.unexpected.isEmpty())
        return "unexpected dialog: " + dialogs.unexpected;
    if (dialogs.questions != (sameName ? 1 : 0))
        return QStringLiteral("replace question asked %1 times").arg(dialogs.questions);
    return checkModel();
}

} // namespace

QString ExerciseSpellList(const QByteArray& bytes, const QString& folder)
{
    const QString problem = exercise(bytes, folder);
    // Runs after every return of exercise, so the next run starts from an empty model.
    ResetForTesting();
    return problem;
}
