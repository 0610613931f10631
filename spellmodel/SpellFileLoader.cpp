// Reading spell list files: the batch of lines, the separator index, the
// records built from the blocks between separators, and the retry of the
// records whose "As" reference was not resolved yet.

#include "platform/DialogService.h"
#include "platform/TextFileReader.h"
#include "platform/TickCounter.h"
#include "spellmodel/ClassSpell.h"
#include "spellmodel/SpellFileStore.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/SpellLoadProgress.h"
#include "spellmodel/SpellModelState.h"

#include <QFile>

#include <limits>
#include <new>

namespace SpellListModule {

using detail::State;

namespace {

// The progress window's text is only rewritten once this many ticks have
// passed (half a second).
constexpr qint64 kUpdateTicks = 30;

bool isSeparator(QByteArrayView line)
{
    return line.size() == 1 && line.front() == ':';
}

// Whether every line from from up to to holds nothing but blanks and tabs.
bool allBlank(const SpellLines& lines, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        for (const char c : lines.view(i)) {
            if (c != ' ' && c != '\t')
                return false;
        }
    }
    return true;
}

// Lets a pass redraw the progress controls at most once per tick, however
// often it changes their texts.
class RedrawThrottle
{
public:
    bool due(qint64 now)
    {
        if (now == m_last)
            return false;
        m_last = now;
        return true;
    }

private:
    qint64 m_last = std::numeric_limits<qint64>::min();
};

// The lines of an open spell list file as the platform's reader reads them,
// kept in one buffer. An empty file reads as one empty line, and a separator
// line is appended when the last line is not one. False when the file cannot
// be read, memory running out on the way included.
bool readBatch(QFile& in, SpellLines& lines)
{
    try {
        QByteArray text;
        if (!TextFileReader::readAll(in, text))
            return false;
        std::vector<SpellLines::Span> spans;
        TextFileReader::splitUtf8Lines(text, spans);
        if (spans.empty())
            spans.push_back(SpellLines::Span{text.size(), text.size()});
        const SpellLines::Span last = spans.back();
        if (!isSeparator(QByteArrayView(text).sliced(last.begin, last.end - last.begin))) {
            text.append(':');
            spans.push_back(SpellLines::Span{text.size() - 1, text.size()});
        }
        lines = SpellLines(std::move(text), std::move(spans));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

CaseDict<std::shared_ptr<SpellFileStore>>& batches()
{
    auto& store = State().masterSpellStore;
    if (!store)
        store = std::make_unique<CaseDict<std::shared_ptr<SpellFileStore>>>();
    return *store;
}

std::shared_ptr<SpellFileStore> findBatch(const QString& batchName)
{
    const auto& store = State().masterSpellStore;
    return store ? store->value(batchName) : nullptr;
}

} // namespace

int LoadSpellFile(const QFileInfo& file, LoadOutcome* outcome)
{
    const auto finish = [outcome](LoadOutcome result) {
        if (outcome)
            *outcome = result;
        return result == LoadOutcome::Loaded ? 0 : 1;
    };

    const QString batchName = file.fileName();
    if (batches().contains(batchName)) {
        const QString question =
            u'\'' + batchName + QStringLiteral("' Spell list batch already exists. Do you wish to overwrite it?");
        if (!Dialogs().askOkCancel(question))
            return finish(LoadOutcome::Declined);
    }

    // A named pipe, a socket or a device is refused here, before the
    // progress window shows.
    QFile in;
    if (!TextFileReader::openRegularFile(in, file.absoluteFilePath()))
        return finish(LoadOutcome::ReadFailed);

    SpellLoadProgress* progress = detail::Progress();
    if (progress) {
        progress->SetTitle(QStringLiteral("Loading spells : ") + batchName);
        progress->SetBarMaximum(0);
        progress->ShowProgress();
    }
    auto batch = std::make_shared<SpellFileStore>();
    const bool read = readBatch(in, batch->spellLine);
    if (progress)
        progress->HideProgress();
    if (!read)
        return finish(LoadOutcome::ReadFailed);

    batches().insert(batchName, std::move(batch));
    IndexSpellSeperators(batchName);
    return finish(LoadOutcome::Loaded);
}

void IndexSpellSeperators(const QString& batchName)
{
    const std::shared_ptr<SpellFileStore> batch = findBatch(batchName);
    if (!batch)
        return;
    batch->seperators.clear();
    const SpellLines& lines = batch->spellLine;

    SpellLoadProgress* progress = detail::Progress();
    if (progress) {
        progress->SetTitle(QStringLiteral("Indexing spells : ") + batchName);
        progress->SetBarMaximum(int(lines.size()) - 1);
        progress->SetBarValue(0);
        progress->ShowProgress();
    }

    qint64 reference = TickCounter::Ticks();
    int count = 0;
    for (qsizetype j = 0; j < lines.size(); ++j) {
        if (!isSeparator(lines.view(j)))
            continue;
        batch->seperators.append(int(j));
        if (progress) {
            progress->SetBarValue(int(j));
            const qint64 now = TickCounter::Ticks();
            if (now - reference > kUpdateTicks) {
                progress->SetInfoText2(QStringLiteral("Spell count:") + QString::number(count));
                progress->RedrawBarAndInfoText2();
                reference = now;
            }
        }
        ++count;
    }

    if (progress)
        progress->HideProgress();
}

void CreateClassSpell(const QString& batchName)
{
    const std::shared_ptr<SpellFileStore> batch = findBatch(batchName);
    if (!batch)
        return;
    const SpellLines& lines = batch->spellLine;
    const QList<int>& seps = batch->seperators;
    const qsizetype blocks = seps.size() - 1;

    SpellLoadProgress* progress = detail::Progress();
    if (progress) {
        progress->SetTitle(QStringLiteral("Spell batch : ") + batchName);
        progress->SetBarMaximum(int(blocks));
        progress->SetInfoText1(QStringLiteral("Creating spell objects"));
        progress->RedrawInfoText1();
        progress->SetBarValue(0);
        progress->ShowProgress();
    }

    detail::ModuleState& state = State();
    state.spellObjects.reserve(state.spellObjects.size() + blocks);
    const qint64 reference = TickCounter::Ticks();
    RedrawThrottle redraw;
    for (qsizetype i = 0; i < blocks; ++i) {
        const qsizetype first = seps.at(i) + 1;
        const qsizetype end = seps.at(i + 1);
        // Two separators in a row, or only empty or blank lines between them:
        // no spell.
        if (allBlank(lines, first, end))
            continue;
        // The record shares the batch's lines.
        auto record = std::make_shared<ClassSpell>(lines, first, end - first);
        detail::FileSpell(record);
        if (!progress)
            continue;
        const qint64 now = TickCounter::Ticks();
        if (now - reference > kUpdateTicks) {
            progress->SetInfoText2(record->GetName());
            progress->SetBarValue(int(i));
            if (redraw.due(now))
                progress->RedrawBarAndInfoText2();
        }
    }

    if (!state.incompleteSpells.isEmpty())
        CompleteSpells(batchName);

    if (progress)
        progress->HideProgress();
}

void CompleteSpells(const QString& /*batchName*/)
{
    detail::ModuleState& s = State();
    const QStringList& queue = s.incompleteSpells;
    QList<bool> done(queue.size(), false);
    // Queue positions of the records still waiting, by the (case-folded)
    // name they wait for, and the positions of the records that completed
    // and whose waiters are still to be retried.
    QHash<detail::CaseBlindName, QList<qsizetype>> waiting;
    QList<qsizetype> completed;

    const auto retry = [&](qsizetype i) {
        const std::shared_ptr<ClassSpell> record = GetSpell(queue.at(i));
        if (!record)
            return;
        if (record->Complete()) {
            done[i] = true;
            completed.append(i);
        } else {
            waiting[detail::CaseBlindName{record->WaitingFor()}].append(i);
        }
    };

    // One pass over the queue from its end to its front; then, each time a
    // record completes, the records waiting for it. Every record is retried
    // once, and once more for each time what it waits for completes, so a
    // chain resolves in one call whatever order its records were queued in.
    for (qsizetype i = queue.size() - 1; i >= 0; --i)
        retry(i);
    while (!completed.isEmpty()) {
        const qsizetype i = completed.takeLast();
        for (const qsizetype w : waiting.take(detail::CaseBlindName{queue.at(i)}))
            retry(w);
    }

    QStringList remaining;
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (done.at(i))
            s.incompleteNames.remove(detail::CaseBlindName{queue.at(i)});
        else
            remaining.append(queue.at(i));
    }
    s.incompleteSpells = std::move(remaining);
}

} // namespace SpellListModule
