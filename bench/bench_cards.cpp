// The card spell chooser over a synthetic list: filling it as start-up does
// (every spell name with its tick) and one press of "Filter", against the
// main list's rebuild (SpellListWdw::Reload) and the floor of the fill (the
// sorted names alone), all in the same run. The program is started as main
// starts it, in a temporary home folder.
//
// Then the card designer's preview: one paint of the sample card with a free
// text of 100,000 and of 1,000,000 characters shown on it, one word without
// a place to break (the hardest text to wrap), as a layout file may hold it;
// and with free texts of 200,001 characters that never break into lines, a
// letter followed by combining accents and a letter followed by zero-width
// spaces, against ordinary words of the same length.
//
//   build/bench/bench_cards                    # 100,000 spells
//   build/bench/bench_cards --sizes=5000,100000
//
// Google Benchmark's own options (--benchmark_filter and so on) work too.

#include "app/App.h"
#include "app/AppStartup.h"
#include "app/SpellListWdw.h"
#include "cardlayout/CCLayoutWdw.h"
#include "cardlayout/CCSpellSelect.h"
#include "cardlayout/CardCanvas.h"
#include "spellmodel/SpellListModule.h"

#include "BenchSession.h"
#include "BenchSupport.h"
#include "StartProgram.h"
#include "SyntheticSpellList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

void namesFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList names;
        benchmark::DoNotOptimize(SpellListModule::GetAllSpellNames(names));
    }
}

void chooserFill(benchmark::State& state, App* program)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        auto chooser = std::make_unique<CCSpellSelect>(program->fw);
        state.PauseTiming();
        rows = chooser->FilteredSpells().size();
        chooser.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}

void filterPress(benchmark::State& state, CCSpellSelect* chooser, const QString& classEntry)
{
    const int index = chooser->ClassPop()->findText(classEntry);
    if (index < 0)
        bench::fail("no such class in the chooser's pop-up");
    chooser->ClassPop()->setCurrentIndex(index);
    for (auto _ : state)
        chooser->ApplyFilterBtn_Action();
    state.counters["ticked"] = double(chooser->FilteredSpells().size());
}

void reload(benchmark::State& state, SpellListWdw* window)
{
    window->ClassPopup()->setCurrentIndex(-1);
    for (auto _ : state)
        window->Reload();
}

// The free texts of the preview timings: a name, the text, and the case
// whose time the summary divides its time by.
struct FreeTextCase
{
    std::string name;
    QString text;
    std::string against;
};

QList<FreeTextCase> freeTextCases()
{
    constexpr int kUnbreakable = 200000;
    QString words;
    while (words.size() < kUnbreakable + 1)
        words += QStringLiteral("arcane ward ");
    words.truncate(kUnbreakable + 1);
    return {
        {"text:100000", QString(100000, u'x'), "text:100000"},
        {"text:1000000", QString(1000000, u'x'), "text:100000"},
        {"words:200001", words, "words:200001"},
        {"accents:200001", u'a' + QString(kUnbreakable, QChar(0x0301)), "words:200001"},
        {"zero-width:200001", u'a' + QString(kUnbreakable, QChar(0x200B)), "words:200001"},
    };
}

// The spell list of the preview: its sample spell and another.
const QByteArray kSampleList = ":\nMagic Missile\n"
                               "School: Evocation [Force]\n"
                               "Level: Sor/Wiz 1\n"
                               "Components: V, S\n"
                               "Casting Time: 1 standard action\n"
                               "Range: Medium (100 ft. + 10 ft./level)\n"
                               "Duration: Instantaneous\n"
                               "Saving Throw: None\n"
                               "Spell Resistance: Yes\n"
                               "A missile of magical energy.\n"
                               ":\nShield\nSchool: Abjuration [Force]\nLevel: Sor/Wiz 1\n";

// One paint of the preview canvas, as the platform asks for it.
void previewPaint(benchmark::State& state, CCLayoutWdw* designer)
{
    QImage image(designer->CCPreview()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        designer->CCPreview()->render(&image);
}

// Whether the preview shows the free text: dark pixels where its field
// stands on the card.
bool previewShowsTheFreeText(CCLayoutWdw* designer)
{
    QImage image(designer->CCPreview()->size(), QImage::Format_RGB32);
    designer->CCPreview()->render(&image);
    const QRect field(1, 110, 240, 40); // the field of "0": card (0, 120), 50 x 16
    for (int y = field.top(); y <= field.bottom(); ++y)
        for (int x = field.left(); x <= field.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Session session(argc, argv, {100000}, bench::Session::Home::Temporary);
    const QList<int>& sizes = session.sizes();
    const QString& folder = session.dataFolder();

    bench::CollectingReporter reporter;
    std::string summary;
    for (int n : sizes) {
        std::unique_ptr<App> program = bench::startProgram(folder, n);
        CCSpellSelect chooser(program->fw);

        const int iterations = n >= 50000 ? 5 : 20;
        const std::string size = bench::sizeSuffix(n);
        bench::registerTimed("NamesFloor" + size, iterations, namesFloor);
        bench::registerTimed("ChooserFill" + size, iterations, chooserFill, program.get());
        bench::registerTimed("Filter" + size, iterations, filterPress, &chooser, QStringLiteral("None"));
        bench::registerTimed("Filter" + size + "/Wizard", iterations, filterPress, &chooser, QStringLiteral("Wizard"));
        bench::registerTimed("Reload" + size, iterations, reload, program->mainWdw);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();

        // The names go on with "/iterations:..."; that keeps one from
        // matching the start of another.
        const auto ms = [&](const std::string& name) { return reporter.milliseconds(name + "/iterations"); };
        const double floor = ms("NamesFloor" + size);
        const double fill = ms("ChooserFill" + size);
        const double reloadMs = ms("Reload" + size);
        char line[192];
        std::snprintf(line, sizeof line, "%-8d %10.1f %10.1f %10.1f %8.2f %10.1f %10.1f\n", n, floor, fill, reloadMs,
                      reloadMs > 0 ? fill / reloadMs : 0.0, ms("Filter" + size), ms("Filter" + size + "/Wizard"));
        summary += line;
        program.reset();
        SpellListModule::ResetForTesting();
    }

    // The preview, with the name field and the first free-text field shown.
    if (!bench::writeFile(folder + "/all.txt", kSampleList))
        bench::fail("cannot write the sample list");
    int exitCode = 0;
    std::unique_ptr<App> program = AppStartup::Start(&exitCode);
    if (!program)
        bench::fail("the program did not start");
    auto designer = std::make_unique<CCLayoutWdw>(program->fw);
    designer->NameCheck()->setChecked(true);
    designer->GenericCheck(0)->setChecked(true);
    const QList<FreeTextCase> cases = freeTextCases();
    for (const FreeTextCase& c : cases) {
        designer->SetGenericText(0, c.text);
        if (!previewShowsTheFreeText(designer.get()))
            bench::fail("the preview does not show the free text");
        bench::registerTimed("Preview/" + c.name, 20, previewPaint, designer.get());
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();
    }
    std::string previews;
    for (const FreeTextCase& c : cases) {
        const double ms = reporter.milliseconds("Preview/" + c.name + "/iterations");
        const double against = reporter.milliseconds("Preview/" + c.against + "/iterations");
        char line[128];
        std::snprintf(line, sizeof line, "%-20s %12.3f %8.2f %s\n", c.name.c_str(), ms,
                      against > 0 ? ms / against : 0.0, c.against.c_str());
        previews += line;
    }
    designer.reset();
    program.reset();
    SpellListModule::ResetForTesting();

    std::printf("\n%-8s %10s %10s %10s %8s %10s %10s\n%s", "spells", "names ms", "fill ms", "Reload ms",
                "fill/Rld", "Filter ms", "Wizard ms", summary.c_str());
    std::printf("\n%-20s %12s %8s %s\n%s", "free text", "preview ms", "ratio", "against", previews.c_str());
    benchmark::Shutdown();
    return 0;
}
