#include "platform/ManualTickClock.h"
#include "platform/ScriptedDialogService.h"
#include "platform/TickCounter.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/progBarWdw.h"

#include "OrvaneTestMain.h"
#include "SpellFileTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>

using namespace SpellListModule;

namespace {

// Passes every call on to a real progress window and logs it, with what the
// window's controls show at the moment of each ShowProgress.
class ProgressRecorder : public SpellLoadProgress
{
public:
    explicit ProgressRecorder(progBarWdw& window)
        : m_window(window)
    {
    }

    QStringList log;
    // The ticks at which the controls were redrawn.
    QList<qint64> redrawTicks;
    // Shown texts (infotext1 | InfoText2) at each ShowProgress.
    QStringList shownTexts;
    std::function<void()> onBarValue;
    std::function<qint64()> tickNow;

    void SetTitle(const QString& title) override
    {
        log << "title " + title;
        m_window.SetTitle(title);
    }
    void SetBarMaximum(int maximum) override
    {
        log << QStringLiteral("max %1").arg(maximum);
        m_window.SetBarMaximum(maximum);
    }
    void SetBarValue(int value) override
    {
        log << QStringLiteral("value %1").arg(value);
        m_window.SetBarValue(value);
        if (onBarValue)
            onBarValue();
    }
    void SetInfoText1(const QString& text) override
    {
        log << "text1 " + text;
        m_window.SetInfoText1(text);
    }
    void SetInfoText2(const QString& text) override
    {
        log << "text2 " + text;
        m_window.SetInfoText2(text);
    }
    void RedrawInfoText1() override
    {
        log << "redraw1";
        m_window.RedrawInfoText1();
    }
    void RedrawBarAndInfoText2() override
    {
        log << "redraw2";
        if (tickNow)
            redrawTicks << tickNow();
        m_window.RedrawBarAndInfoText2();
    }
    void ShowProgress() override
    {
        log << "show";
        m_window.ShowProgress();
        shownTexts << m_window.infotext1->text() + " | " + m_window.InfoText2->text();
    }
    void HideProgress() override
    {
        log << "hide";
        m_window.HideProgress();
    }

    // The log of the pass whose title begins with prefix.
    QStringList pass(const QString& prefix) const
    {
        qsizetype start = 0;
        while (start < log.size() && !log.at(start).startsWith("title " + prefix))
            ++start;
        if (start == log.size())
            return {};
        qsizetype end = start + 1;
        while (end < log.size() && !log.at(end).startsWith("title "))
            ++end;
        return log.mid(start, end - start);
    }

private:
    progBarWdw& m_window;
};

// A clock that moves on by itself: one tick every readsPerTick reads.
class SteppingClock
{
public:
    explicit SteppingClock(int readsPerTick)
        : m_readsPerTick(readsPerTick)
    {
        TickCounter::setClock([this] { return m_reads++ / m_readsPerTick; });
    }
    ~SteppingClock() { TickCounter::setClock({}); }
    SteppingClock(const SteppingClock&) = delete;
    SteppingClock& operator=(const SteppingClock&) = delete;

    qint64 now() const { return m_reads / m_readsPerTick; }

private:
    qint64 m_reads = 0;
    int m_readsPerTick;
};

// count spells named prefix00, prefix01, ...
QByteArray spells(int count, const QByteArray& prefix = "S")
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += ":\n" + prefix + QByteArray::number(i).rightJustified(2, '0') + "\nRange: Touch\n";
    return text;
}

void loadFile(const QFileInfo& file)
{
    QCOMPARE(LoadSpellFile(file), 0);
    CreateClassSpell(file.fileName());
}

} // namespace

class TestProgBarWdw : public QObject
{
    Q_OBJECT

    SpellFolder m_folder;
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    std::unique_ptr<progBarWdw> m_window;
    std::unique_ptr<ProgressRecorder> m_recorder;

private slots:
    void init()
    {
        m_dialogs = std::make_unique<ScriptedDialogService>();
        m_window = std::make_unique<progBarWdw>();
        m_recorder = std::make_unique<ProgressRecorder>(*m_window);
        SetProgressForTesting(m_recorder.get());
    }
    void cleanup()
    {
        ResetForTesting();
        m_recorder.reset();
        m_window.reset();
        m_dialogs.reset();
    }

    void window_layout()
    {
        progBarWdw& w = *m_window;
        QVERIFY(!w.isVisible());
        QCOMPARE(w.windowTitle(), "");
        QCOMPARE(w.size(), QSize(398, 117));
        QCOMPARE(w.minimumSize(), w.maximumSize()); // not resizable
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);

        struct Expected
        {
            const char* name;
            QRect geometry;
        };
        for (const Expected& e : {Expected{"infotext1", {20, 14, 357, 20}}, Expected{"InfoText2", {20, 46, 357, 20}}}) {
            auto* label = w.findChild<QLabel*>(e.name);
            QVERIFY2(label, e.name);
            QCOMPARE(label->geometry(), e.geometry);
            QCOMPARE(label->text(), "");
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->alignment() & Qt::AlignLeft);
            QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        }
        auto* bar = w.findChild<QProgressBar*>("progBar");
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), QRect(20, 78, 357, 20));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 100);
    }

    // Within half a second the passes set titles and bars but no second line.
    void quickLoad_titlesAndBarsOnly()
    {
        ManualTickClock clock(1000);
        loadFile(m_folder.write("small.txt", ":\nA\n:\nB\n"));
        const QStringList expected{
            "title Loading spells : small.txt",
            "max 0",
            "show",
            "hide",
            "title Indexing spells : small.txt",
            "max 4",
            "value 0",
            "show",
            "value 0",
            "value 2",
            "value 4",
            "hide",
            "title Spell batch : small.txt",
            "max 2",
            "text1 Creating spell objects",
            "redraw1",
            "value 0",
            "show",
            "hide",
        };
        QCOMPARE(m_recorder->log, expected);
        QCOMPARE(m_recorder->shownTexts, (QStringList{" | ", " | ", "Creating spell objects | "}));
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->windowTitle(), "Spell batch : small.txt");
        QCOMPARE(m_window->infotext1->text(), "Creating spell objects");
        QCOMPARE(m_window->InfoText2->text(), "");
    }

    // The spell count is written at a separator once more than 30 ticks
    // have passed since the start of the pass or the last write.
    void indexingPass_writesSpellCountEvery30Ticks()
    {
        ManualTickClock clock;
        m_recorder->onBarValue = [&clock] { clock.advance(16); };
        loadFile(m_folder.write("index.txt", spells(5)));
        const QStringList index = m_recorder->pass("Indexing spells");
        QCOMPARE(index.filter(QRegularExpression("^(text2|redraw)")),
                 (QStringList{"text2 Spell count:1", "redraw2", "text2 Spell count:3", "redraw2",
                              "text2 Spell count:5", "redraw2"}));
        QCOMPARE(index.filter("value ").size(), 1 + 6); // the start, then every separator
        QCOMPARE(m_window->InfoText2->text(), "Spell count:5");
    }

    // The creation pass writes nothing for 30 ticks, then the name of every
    // record it builds.
    void creationPass_writesEveryRecordAfter30Ticks()
    {
        SteppingClock clock(1); // one tick per read: one read per record
        m_recorder->tickNow = [&clock] { return clock.now(); };
        loadFile(m_folder.write("create.txt", spells(40)));
        const QStringList create = m_recorder->pass("Spell batch");
        QStringList expected{"title Spell batch : create.txt", "max 40", "text1 Creating spell objects", "redraw1",
                             "value 0", "show"};
        for (int i = 30; i < 40; ++i)
            expected << QStringLiteral("text2 S%1").arg(i) << QStringLiteral("value %1").arg(i) << "redraw2";
        expected << "hide";
        QCOMPARE(create, expected);
        QCOMPARE(m_window->InfoText2->text(), "S39");
        QCOMPARE(m_window->progBar->value(), 39);
    }

    void creationPass_redrawsAtMostOncePerTick()
    {
        SteppingClock clock(3);
        m_recorder->tickNow = [&clock] { return clock.now(); };
        loadFile(m_folder.write("create.txt", spells(150)));
        const QStringList create = m_recorder->pass("Spell batch");
        const QStringList texts = create.filter("text2 ");
        QVERIFY(texts.size() > 10);
        QCOMPARE(texts.last(), "text2 S149"); // texts current on every record ...
        QCOMPARE(create.filter("value ").size(), texts.size() + 1);
        const qsizetype redraws = create.count("redraw2");
        QVERIFY(redraws < texts.size()); // ... redraws fewer
        QVERIFY(redraws > 0);
        QCOMPARE(QSet<qint64>(m_recorder->redrawTicks.begin(), m_recorder->redrawTicks.end()).size(),
                 m_recorder->redrawTicks.size());
        QCOMPARE(m_window->InfoText2->text(), "S149");
    }

    // Nothing clears the two lines: a later file shows what the previous
    // one left until its own passes write.
    void textLines_lastAcrossFiles()
    {
        {
            SteppingClock clock(1);
            loadFile(m_folder.write("first.txt", spells(35, "F")));
        }
        QCOMPARE(m_window->InfoText2->text(), "F34");
        m_recorder->shownTexts.clear();
        ManualTickClock frozen;
        loadFile(m_folder.write("second.txt", spells(3)));
        QCOMPARE(m_recorder->shownTexts.first(), "Creating spell objects | F34"); // reading the second file
        QCOMPARE(m_window->InfoText2->text(), "F34");
        QCOMPARE(m_window->windowTitle(), "Spell batch : second.txt");
    }

    // Names from a file are shown as they are written, never as markup.
    void spellAndFileNames_shownAsPlainText()
    {
        SteppingClock clock(1);
        loadFile(m_folder.write("<b>list&lt;.txt", spells(31) + ":\n<b>Bold</b> &amp; <br>\n"));
        QCOMPARE(m_window->windowTitle(), "Spell batch : <b>list&lt;.txt");
        QCOMPARE(m_window->InfoText2->text(), "<b>Bold</b> &amp; <br>");
        QCOMPARE(m_window->InfoText2->textFormat(), Qt::PlainText);
        QCOMPARE(m_window->infotext1->textFormat(), Qt::PlainText);
    }

    void unknownBatch_leavesWindowAlone()
    {
        CreateClassSpell("none.txt");
        IndexSpellSeperators("none.txt");
        QVERIFY(m_recorder->log.isEmpty());
    }

    void failedRead_neverLeavesWindowShown()
    {
        ManualTickClock clock;
        QCOMPARE(LoadSpellFile(m_folder.file("missing.txt")), 1);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_recorder->log.count("show"), m_recorder->log.count("hide"));
    }
};

ORVANE_TEST_MAIN(TestProgBarWdw)
#include "tst_progbarwdw.moc"
