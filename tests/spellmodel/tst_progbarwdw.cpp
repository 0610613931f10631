#include "platform/ManualTickClock.h"
#include "platform/ScriptedDialogService.h"
#include "platform/TickCounter.h"
#include "spellmodel/SpellListModule.h"
#include "spellmodel/progBarWdw.h"

#include "OrvaneTestMain.h"
#include "RealDisplay.h"
#include "SpellFileTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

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
    // Called after each call has reached the window, with its log entry.
    std::function<void(const QString&)> after;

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
        if (after)
            after("redraw2");
    }
    void ShowProgress() override
    {
        log << "show";
        m_window.ShowProgress();
        shownTexts << m_window.infotext1->text() + " | " + m_window.InfoText2->text();
        if (after)
            after("show");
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

// The share of pixels in which what the X server shows where the window is
// equals what the window paints for its present state.
double shareShownAsPainted(QWidget* window)
{
    const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = orvane_test::grabOnScreen(window).convertToFormat(QImage::Format_RGB32);
    if (painted.size() != shown.size() || painted.isNull())
        return 0.0;
    qint64 same = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            same += painted.pixel(x, y) == shown.pixel(x, y);
    return double(same) / (double(painted.width()) * painted.height());
}

// Counts the paint events and the mouse presses that reach widgets.
class EventCounter : public QObject
{
public:
    EventCounter() { qApp->installEventFilter(this); }
    ~EventCounter() override { qApp->removeEventFilter(this); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    QHash<QObject*, int> paints;
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        else if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            ++presses;
        return false;
    }
};

// A press of the left mouse button on the window, sent through the X server
// the way a user's click arrives.
void sendClickThroughXServer(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    xcb_connection_t* connection = x11->connection();
    const QPoint global = window->mapToGlobal(QPoint(10, 10));
    xcb_button_press_event_t press{};
    press.response_type = XCB_BUTTON_PRESS;
    press.detail = 1;
    press.time = XCB_CURRENT_TIME;
    press.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    press.event = xcb_window_t(window->winId());
    press.child = XCB_NONE;
    press.root_x = qint16(global.x());
    press.root_y = qint16(global.y());
    press.event_x = 10;
    press.event_y = 10;
    press.same_screen = 1;
    xcb_send_event(connection, 0, press.event, XCB_EVENT_MASK_BUTTON_PRESS, reinterpret_cast<const char*>(&press));
    xcb_flush(connection);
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

    // A file that opens but cannot be read: the window was shown for the
    // reading pass and must not stay on screen.
    void failedRead_neverLeavesWindowShown()
    {
        const QFileInfo unreadable(QStringLiteral("/proc/self/mem"));
        {
            QFile probe(unreadable.filePath());
            if (!probe.open(QIODevice::ReadOnly))
                QSKIP("this system does not let a process open its own memory file");
        }
        ManualTickClock clock;
        QCOMPARE(LoadSpellFile(unreadable), 1);
        QCOMPARE(m_recorder->log.count("show"), 1);
        QCOMPARE(m_recorder->log.constLast(), QString("hide"));
        QVERIFY(!m_window->isVisible());
    }

    // On a real display the window appears as soon as a pass shows it, and
    // what the screen shows follows the texts and the bar while the load
    // runs without the event loop.
    void load_windowOnScreenShowsWhatItPaints()
    {
        QVERIFY(orvane_test::onRealDisplay());
        SteppingClock clock(1);
        QStringList notOnScreen;
        QStringList redrawnTexts;
        int shows = 0;
        m_recorder->after = [&](const QString& call) {
            const double share = shareShownAsPainted(m_window.get());
            if (share < 0.99)
                notOnScreen << QStringLiteral("%1 in \"%2\": %3 of the pixels as painted")
                                   .arg(call, m_window->windowTitle())
                                   .arg(share);
            if (call == "show")
                ++shows;
            else
                redrawnTexts << m_window->InfoText2->text();
        };
        loadFile(m_folder.write("shown.txt", spells(34)));
        m_recorder->after = {};
        QVERIFY2(notOnScreen.isEmpty(), qPrintable(notOnScreen.join("; ")));
        QCOMPARE(shows, 3);
        QVERIFY(redrawnTexts.size() >= 2);
        QVERIFY(redrawnTexts.first().startsWith("Spell count:"));
        QCOMPARE(redrawnTexts.last(), "S33");
        QVERIFY(!m_window->isVisible());
    }

    // However often a pass asks for a redraw, the window paints once a tick.
    void redraws_paintAtMostOncePerTick()
    {
        QVERIFY(orvane_test::onRealDisplay());
        ManualTickClock clock;
        m_window->SetBarMaximum(100);
        m_window->ShowProgress();
        QCOMPARE(shareShownAsPainted(m_window.get()), 1.0);
        EventCounter counter;
        for (int tick = 1; tick <= 3; ++tick) {
            clock.advance(1);
            for (int i = 0; i < 5; ++i) {
                m_window->SetInfoText2(QStringLiteral("tick %1 call %2").arg(tick).arg(i));
                m_window->SetBarValue(tick * 10 + i);
                m_window->RedrawBarAndInfoText2();
            }
            QCOMPARE(counter.paints.value(m_window->InfoText2), tick);
            QCOMPARE(counter.paints.value(m_window->progBar), tick);
        }
        // Nothing set is lost: the last texts and value are what stays.
        m_window->HideProgress();
        QCOMPARE(m_window->InfoText2->text(), "tick 3 call 4");
        QCOMPARE(m_window->progBar->value(), 34);
    }

    // The window is application-modal: while a load runs and paints, the
    // user's clicks wait until it has ended.
    void load_keepsUserInputOutUntilItEnds()
    {
        QVERIFY(orvane_test::onRealDisplay());
        SteppingClock clock(1);
        EventCounter counter;
        int pressesDuringLoad = -1;
        bool sent = false;
        m_recorder->after = [&](const QString& call) {
            if (call != "show" || sent || !m_window->windowTitle().startsWith("Spell batch"))
                return;
            sent = true;
            sendClickThroughXServer(m_window.get());
            QThread::msleep(100); // the click is with the program before the pass paints again
        };
        loadFile(m_folder.write("clicked.txt", spells(40)));
        pressesDuringLoad = counter.presses;
        m_recorder->after = {};
        QVERIFY(sent);
        QCOMPARE(pressesDuringLoad, 0);

        // The same click reaches a shown window once the event loop runs.
        QVERIFY(orvane_test::showAndWaitExposed(m_window.get()));
        sendClickThroughXServer(m_window.get());
        QTRY_VERIFY(counter.presses > 0);
        m_window->hide();
    }
};

ORVANE_TEST_MAIN(TestProgBarWdw)
#include "tst_progbarwdw.moc"
