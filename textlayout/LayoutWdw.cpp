/*
 * Builds the layout window from the kControls table, finds each control back by its objectName
 * into its member, and connects the output area and the buttons to the handlers. DoLayout reads
 * the template, the divider and the filter choice, then hands a source of laid-out text to the
 * styled or the plain pass, which writes the output area inside one batch; each chunk the run
 * flushes goes to the pass and is also gathered for the trace. Changes to the output area mark the
 * window modified, and only an export that was written clears the mark. Every save goes through
 * SaveTo, which reports a failure in a message.
 */
#include "textlayout/LayoutWdw.h"

#include "filterwindow/FilterWdw.h"
#include "platform/DialogService.h"
#include "platform/SafeFileWriter.h"
#include "platform/ScreenGeometry.h"
#include "platform/StdFileTypes.h"
#include "platform/TraceSink.h"
#include "textlayout/LaidOutText.h"
#include "textlayout/LayoutDocument.h"
#include "textlayout/LayoutFormatFile.h"
#include "textlayout/LayoutHelpText.h"
#include "textlayout/LayoutRun.h"
#include "textlayout/LayoutTemplate.h"
#include "textlayout/RtfWriter.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// What BuildControls creates for a definition: a QTextEdit, a QLineEdit, a QCheckBox or a
// QPushButton.
enum class Kind { TextArea, Field, Check, Button };

// What a text area has beyond plain editing.
enum AreaFlag { HScroll = 1, VScroll = 2, AcceptsTabs = 4, ReadOnly = 8 };

// One row of kControls; name becomes the widget's objectName, by which BuildControls finds it
// again.
struct ControlDef
{
    const char* name;
    Kind kind;
    QRect rect;
    const char* text; // caption, or a field's cue text
    // A set of AreaFlag bits, read only for text areas; other kinds carry 0.
    int areaFlags;
};

// The window's controls in focus order, in window coordinates.
const ControlDef kControls[] = {
    {"FormatEdit", Kind::TextArea, QRect(20, 14, 362, 165), "", VScroll | AcceptsTabs},
    {"DividerEdit", Kind::Field, QRect(20, 191, 362, 22), "Divider text between each spell", 0},
    {"LayoutField", Kind::TextArea, QRect(400, 14, 400, 644), "", HScroll | VScroll | AcceptsTabs},
    {"UseFilterCheck", Kind::Check, QRect(20, 225, 84, 20), "Use Filter", 0},
    {"LayoutBtn", Kind::Button, QRect(294, 225, 80, 20), "Layout", 0},
    {"SaveFmtBtn", Kind::Button, QRect(110, 225, 80, 20), "Save", 0},
    {"LoadFmtBtn", Kind::Button, QRect(202, 225, 80, 20), "Load", 0},
    {"TextArea2", Kind::TextArea, QRect(26, 257, 356, 434), "", VScroll | ReadOnly},
    {"SaveLayoutBtn", Kind::Button, QRect(720, 671, 80, 20), "Save", 0},
    {"StyledCheck", Kind::Check, QRect(400, 671, 67, 20), "Styled", 0},
};

QTextEdit* NewTextArea(int flags, QWidget* parent)
{
    auto* area = new QTextEdit(parent);
    // Pasted text arrives without its styles: the areas hold plain text and
    // the styles the program gives it.
    area->setAcceptRichText(false);
    // HScroll turns wrapping off, so long lines scroll sideways instead of wrapping at the area's
    // width.
    area->setLineWrapMode((flags & HScroll) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    area->setHorizontalScrollBarPolicy((flags & HScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy((flags & VScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Without AcceptsTabs, the Tab key moves focus instead of typing a tab; the template and
    // output areas take tabs.
    area->setTabChangesFocus(!(flags & AcceptsTabs));
    if (flags & ReadOnly) {
        area->setReadOnly(true);
        // The read-only help cannot be edited but its text can still be selected by mouse and
        // keyboard.
        area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    return area;
}

// The rule ApplyStyled writes into the trace between the laid-out text and the text without its
// tokens.
const QString kTraceRule = QStringLiteral("------------------------------");

} // namespace

LayoutWdw::LayoutWdw(FilterWdw* fw, TraceSink* trace, QWidget* parent)
    : AppWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                            | Qt::WindowMinimizeButtonHint)
    , m_fw(fw)
    , m_trace(trace)
{
    setObjectName(QStringLiteral("LayoutWdw"));
    // The frame shows "*" after the title while the output has changes that
    // were not exported.
    setWindowTitle(QStringLiteral("Layout[*]"));
    // The frame has a title, a close and a minimize button but no maximize button, and the size
    // cannot change.
    setFixedSize(kWidth, kHeight);
    const QRect area = ScreenGeometry::availableArea();
    // Centers the window on the screen's available area.
    move(area.center() - rect().center());
    BuildControls();
    // Must follow BuildControls: Event_Open styles the help text that BuildControls puts into
    // TextArea2.
    Event_Open();
}

LayoutWdw::~LayoutWdw() = default;

void LayoutWdw::BuildControls()
{
    QWidget* previous = nullptr;
    // Controls are made in table order and each is chained after the one before it in tab order,
    // so the order of kControls is the focus order.
    for (const ControlDef& def : kControls) {
        const QString text = QString::fromUtf8(def.text);
        QWidget* w = nullptr;
        switch (def.kind) {
        case Kind::TextArea: w = NewTextArea(def.areaFlags, this); break;
        case Kind::Field: {
            auto* field = new QLineEdit(this);
            field->setPlaceholderText(text);
            w = field;
            break;
        }
        case Kind::Check: w = new QCheckBox(text, this); break;
        case Kind::Button: {
            auto* button = new QPushButton(text, this);
            // A button that is not auto-default does not become the default button when it takes
            // focus.
            button->setAutoDefault(false);
            w = button;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(def.name));
        w->setGeometry(def.rect);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    // Looks a control up by objectName among the window's direct children; a name missing from
    // kControls, or a widget of another type, leaves the member null, which the assert reports in
    // debug builds.
    const auto find = [this]<typename W>(W*& member, const char* name) {
        member = findChild<W*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT(member);
    };
    find(m_formatEdit, "FormatEdit");
    find(m_dividerEdit, "DividerEdit");
    find(m_useFilterCheck, "UseFilterCheck");
    find(m_saveFmtBtn, "SaveFmtBtn");
    find(m_loadFmtBtn, "LoadFmtBtn");
    find(m_layoutBtn, "LayoutBtn");
    find(m_textArea2, "TextArea2");
    find(m_layoutField, "LayoutField");
    find(m_styledCheck, "StyledCheck");
    find(m_saveLayoutBtn, "SaveLayoutBtn");

    // The help text must be in place before Event_Open, which styles it by character positions.
    m_textArea2->setPlainText(LayoutHelpText::Text());

    // Every change to the output area, a layout run's as well as the user's, marks the window
    // modified.
    connect(m_layoutField, &QTextEdit::textChanged, this, [this] { LayoutField_TextChange(); });
    connect(m_layoutBtn, &QPushButton::clicked, this, [this] { LayoutBtn_Action(); });
    connect(m_saveFmtBtn, &QPushButton::clicked, this, [this] { SaveFmtBtn_Action(); });
    connect(m_loadFmtBtn, &QPushButton::clicked, this, [this] { LoadFmtBtn_Action(); });
    connect(m_saveLayoutBtn, &QPushButton::clicked, this, [this] { SaveLayoutBtn_Action(); });
}

void LayoutWdw::Event_Open()
{
    QTextDocument* help = m_textArea2->document();
    QTextCursor cursor(help);
    // The descriptions stand in two columns and no line wraps, in whatever
    // font the system gives the area. A paragraph's own tab stops are the
    // ones its lines are laid out with.
    QList<QTextOption::Tab> stops;
    // One QTextOption tab per stop from TabStops, left-aligned, measured in the help document's
    // default font.
    for (const qreal stop : LayoutHelpText::TabStops(QFontMetricsF(help->defaultFont())))
        stops.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    QTextBlockFormat columns;
    columns.setTabPositions(stops);
    // Selecting the whole document merges the tab stops into every paragraph of the help at once,
    // keeping the rest of each block format.
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(columns);
    for (const LayoutHelpText::StyledRange& range : LayoutHelpText::StyledRanges()) {
        // Each range is selected from start to start + length and only bold or underline is merged
        // in; a range with neither flag merges an empty format and changes nothing.
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        if (range.bold)
            format.setFontWeight(QFont::Bold);
        if (range.underline)
            format.setFontUnderline(true);
        cursor.mergeCharFormat(format);
    }
    // Styling the help is no edit to undo.
    help->clearUndoRedoStacks();
}

bool LayoutWdw::Event_CancelClose(bool appQuitting)
{
    // True or false as HideUnlessQuitting answers for appQuitting.
    return HideUnlessQuitting(appQuitting);
}

// ---- The layout run ----------------------------------------------------------

QString LayoutWdw::ParseFormatter(const QString& tmpl, const std::shared_ptr<ClassSpell>& spell)
{
    return LayoutTemplate::ParseFormatter(tmpl, spell);
}

void LayoutWdw::DoLayout()
{
    QTextDocument& output = *m_layoutField->document();
    // The area lays its text out once, after the run, and in steps while the
    // program waits for the user, rather than after every write.
    LayoutDocument::WriteInBatch(output, [&] {
        const QString tmpl = LayoutDocument::RawText(*m_formatEdit->document());

        // An empty Filter lays out every spell; with "Use Filter" ticked each spell asks the
        // filter window, or, without one, passes whenever it is not null.
        LayoutRun::Filter passes;
        if (m_useFilterCheck->isChecked()) {
            passes = [this](const std::shared_ptr<ClassSpell>& spell) {
                return m_fw ? m_fw->PassesFilters(spell) : spell != nullptr;
            };
        }
        // Each flush would append to the output area, which the pass then
        // replaces whole; nothing can show the area in between, so each
        // flush goes, as the area would hold it, straight into the trace and
        // the pass, which writes the area.
        if (m_trace)
            m_trace->ClearTrace();
        const QString divider = m_dividerEdit->text();
        // The run itself takes place only when the pass calls this source with its feed, so the
        // spells are laid out while the pass reads them.
        const StyleTokens::Source laidOut = [&](const StyleTokens::Feed& feed) {
            // The trace takes the text in pieces of about this many
            // characters: a debug window on show writes each piece it gets.
            constexpr qsizetype kTracePiece = 64 * 1024;
            LaidOutText raw;
            QString trace;
            LayoutRun::Run(tmpl, divider, passes, [&](const LaidOutText& chunk) {
                // One LaidOutText is reused for every chunk: cleared, then filled with the chunk
                // through AppendAsRaw before it goes to the feed.
                raw.Clear();
                LayoutDocument::AppendAsRaw(raw, chunk);
                feed(raw);
                if (!m_trace)
                    return;
                trace += raw.Text();
                // Chunks are gathered until they reach kTracePiece characters and then sent as one
                // piece; with 10 spells per chunk, a trace sees few, large appends.
                if (trace.size() >= kTracePiece) {
                    m_trace->AppendTrace(trace);
                    trace.resize(0);
                }
            });
            // What is left below kTracePiece after the last chunk still reaches the trace.
            if (m_trace && !trace.isEmpty())
                m_trace->AppendTrace(trace);
        };
        if (m_styledCheck->isChecked())
            ApplyStyled(laidOut);
        else
            ApplyPlain(laidOut);
    });
}

void LayoutWdw::ParseStyledStuff2()
{
    // The output area's current text, tokens included, is traced whole, then turned back into
    // laid-out text and run through the styled pass in one piece.
    const QString text = LayoutDocument::RawText(*m_layoutField->document());
    SetTrace(text);
    const LaidOutText laidOut = LaidOutText::FromTemplate(text);
    ApplyStyled(StyleTokens::Whole(laidOut));
}

void LayoutWdw::RemoveStyledStuff()
{
    // Like ParseStyledStuff2, but through the plain pass and without tracing.
    const LaidOutText laidOut = LaidOutText::FromTemplate(LayoutDocument::RawText(*m_layoutField->document()));
    ApplyPlain(StyleTokens::Whole(laidOut));
}

void LayoutWdw::ApplyStyled(const StyleTokens::Source& laidOut)
{
    // SetStyledText writes the output area and leaves the text without its tokens in
    // m_withoutTokens, which the trace then receives after the rule.
    LayoutDocument::SetStyledText(*m_layoutField->document(), laidOut, m_withoutTokens);
    if (m_trace) {
        // In two pieces, so that the whole text is not copied once more only
        // to be appended.
        m_trace->AppendTrace(u'\r' + kTraceRule + u'\r');
        m_trace->AppendTrace(m_withoutTokens);
    }
}

void LayoutWdw::ApplyPlain(const StyleTokens::Source& laidOut)
{
    LayoutDocument::SetPlainPass(*m_layoutField->document(), laidOut);
}

void LayoutWdw::SetTrace(const QString& text)
{
    // Without a trace sink nothing happens; otherwise the trace is replaced by text.
    if (!m_trace)
        return;
    m_trace->ClearTrace();
    m_trace->AppendTrace(text);
}

// ---- Files -------------------------------------------------------------------

bool LayoutWdw::SaveTo(const QFileInfo& file, const std::function<bool(QIODevice&)>& body)
{
    QString error;
    // On failure the message names the file, with the writer's error on its own line when the
    // writer gave one.
    if (SafeFileWriter::save(file.absoluteFilePath(), body, &error))
        return true;
    QString message = QStringLiteral("Could not save '%1'.").arg(file.fileName());
    if (!error.isEmpty())
        message += u'\n' + error;
    Dialogs().showMessage(message);
    return false;
}

void LayoutWdw::SaveFormat()
{
    const std::optional<QFileInfo> file
        = Dialogs().chooseSaveFile(StdFileTypes::OrvaneLayout(), QStringLiteral("SpellFormat"));
    // With no file chosen nothing is written.
    if (!file)
        return;
    const LayoutFormatFile::Parts parts{LayoutDocument::RawText(*m_formatEdit->document()), m_dividerEdit->text()};
    // parts is captured by reference; body runs inside SaveTo, while parts still exists.
    SaveTo(*file, [&parts](QIODevice& device) { return LayoutFormatFile::Write(device, parts); });
}

void LayoutWdw::LoadFormat()
{
    const std::optional<QFileInfo> file = Dialogs().chooseOpenFile(StdFileTypes::OrvaneLayout());
    if (!file)
        return;
    LayoutFormatFile::Parts parts;
    // When Read fails, the template and divider keep their text.
    if (!LayoutFormatFile::Read(file->absoluteFilePath(), parts))
        return;
    m_formatEdit->setPlainText(parts.tmpl);
    m_dividerEdit->setText(parts.divider);
}

bool LayoutWdw::SaveLayoutText()
{
    const std::optional<QFileInfo> file
        = Dialogs().chooseSaveFile(StdFileTypes::PlainText(), QStringLiteral("SpellList"));
    if (!file)
        return false;
    // The plain export is the output area's text encoded as UTF-8.
    const QByteArray text = LayoutDocument::RawText(*m_layoutField->document()).toUtf8();
    return SaveTo(*file, [&text](QIODevice& device) { return SafeFileWriter::writeBytes(device, text); });
}

bool LayoutWdw::SaveLayoutStyled()
{
    const std::optional<QFileInfo> file = Dialogs().chooseSaveFile(StdFileTypes::RTF(), QStringLiteral("SpellList"));
    if (!file)
        return false;
    // The styled export is the output document as RTF, carrying each fragment's font, size, bold,
    // italic and underline.
    const QByteArray rtf = RtfWriter::FromDocument(*m_layoutField->document());
    return SaveTo(*file, [&rtf](QIODevice& device) { return SafeFileWriter::writeBytes(device, rtf); });
}

// ---- Events ------------------------------------------------------------------

void LayoutWdw::LayoutField_TextChange()
{
    // Sets the "*" after the title; SaveLayoutBtn_Action clears it again.
    setWindowModified(true);
}

void LayoutWdw::LayoutBtn_Action()
{
    DoLayout();
}

void LayoutWdw::SaveFmtBtn_Action()
{
    SaveFormat();
}

void LayoutWdw::LoadFmtBtn_Action()
{
    LoadFormat();
}

void LayoutWdw::SaveLayoutBtn_Action()
{
    // "Styled" picks the export format at the moment of saving; only a file that was written
    // clears the modified mark, so a cancelled dialog or a failed save keeps the "*".
    const bool saved = m_styledCheck->isChecked() ? SaveLayoutStyled() : SaveLayoutText();
    if (saved)
        setWindowModified(false);
}
