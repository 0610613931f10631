#include "textlayout/LayoutDocument.h"

#include "textlayout/LayoutTemplate.h"
#include "textlayout/StyleTokens.h"

#include <QTextCursor>
#include <QTextDocument>

#include <optional>
#include <vector>

namespace LayoutDocument {

namespace {

// Runs write with the undo history switched off: the program's writes are
// no edits to undo, and a long layout must not pile up history. Switching
// it off compacts the document's whole text, so a document that has it off
// already is left alone.
template <typename Fn>
void WithoutUndo(QTextDocument& document, Fn write)
{
    if (!document.isUndoRedoEnabled()) {
        write();
        return;
    }
    document.setUndoRedoEnabled(false);
    write();
    document.setUndoRedoEnabled(true);
}

const QString kRestFont = QStringLiteral("Times");

// Turns the CRs of a text written into a document, piece after piece, into
// the breaks the document gets. A document keeps a record for each
// paragraph, so a long layout of short lines made of one paragraph per line
// would cost the document far more than its text: a CR becomes a line break
// within the paragraph until the paragraph holds kParagraphLength
// characters, and a paragraph break after that. A CR with an LF after it
// stays the one paragraph break it makes.
class Breaks
{
public:
    void Apply(QString& text)
    {
        qsizetype from = 0;
        for (qsizetype cr; (cr = text.indexOf(u'\r', from)) >= 0; from = cr + 1) {
            m_length += cr - from;
            const bool crLf = cr + 1 < text.size() && text.at(cr + 1) == u'\n';
            if (crLf || m_length >= kParagraphLength) {
                m_length = 0;
            } else {
                text[cr] = QChar::LineSeparator;
                ++m_length;
            }
        }
        m_length += text.size() - from;
    }

private:
    static constexpr qsizetype kParagraphLength = 1000;
    qsizetype m_length = 0;
};

} // namespace

QString RawText(const QTextDocument& document)
{
    QString text = document.toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\r';
    }
    return text;
}

void SetPlainPass(QTextDocument& document, const QString& laidOut)
{
    const LaidOutText whole = LaidOutText::FromTemplate(laidOut);
    SetPlainPass(document, StyleTokens::Whole(whole));
}

void SetPlainPass(QTextDocument& document, const StyleTokens::Source& laidOut)
{
    // The result goes into the document in pieces of about this many
    // characters, each put together in one buffer.
    constexpr qsizetype kPiece = 64 * 1024;
    WithoutUndo(document, [&] {
        QString piece;
        piece.reserve(kPiece * 2);
        std::optional<QTextCursor> end;
        Breaks breaks;
        const auto write = [&] {
            breaks.Apply(piece);
            if (end) {
                end->insertText(piece);
            } else {
                document.setPlainText(piece);
                end.emplace(&document);
                end->movePosition(QTextCursor::End);
            }
            piece.resize(0);
        };
        StyleTokens::RemoveStyledStuff(laidOut, [&](QStringView kept, LaidOutText::Origin origin) {
            const qsizetype from = piece.size();
            piece += kept;
            if (origin == LaidOutText::Origin::Template)
                StyleTokens::RestoreColons(piece, from);
            // A CR and an LF after it make one line break, so a piece never
            // ends between them.
            if (piece.size() >= kPiece && !piece.endsWith(u'\r'))
                write();
        });
        if (!end || !piece.isEmpty())
            write();
    });
}

void AppendAsRaw(QString& raw, QStringView text)
{
    // A document breaks a block at each of these, and a CR with an LF after
    // it is one break.
    const auto breaksBlock = [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator
            || c == QChar(0xfdd0) || c == QChar(0xfdd1);
    };
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!breaksBlock(c))
            continue;
        raw.append(text.sliced(done, i - done));
        raw.append(u'\r');
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        done = i + 1;
    }
    raw.append(text.sliced(done));
}

void AppendAsRaw(LaidOutText& raw, const LaidOutText& chunk)
{
    QString converted;
    bool afterCR = false;
    chunk.ForEachStretch([&](const LaidOutText::Stretch& stretch) {
        QStringView text = stretch.text;
        if (afterCR && text.startsWith(u'\n'))
            text = text.sliced(1);
        if (!stretch.text.isEmpty())
            afterCR = stretch.text.endsWith(u'\r');
        converted.resize(0);
        AppendAsRaw(converted, text);
        raw.Append(converted, stretch.origin);
        if (stretch.endsBlock)
            raw.EndBlock();
    });
}

QString SetStyledText(QTextDocument& document, const QString& laidOut)
{
    QString withoutTokens;
    withoutTokens.reserve(laidOut.size());
    const LaidOutText whole = LaidOutText::FromTemplate(laidOut);
    SetStyledText(document, StyleTokens::Whole(whole), withoutTokens);
    return withoutTokens;
}

void SetStyledText(QTextDocument& document, const StyleTokens::Source& laidOut, QString& text)
{
    // A text has few styles and many runs: each style's format is made once,
    // and the document finds a format it already holds at once.
    struct Known
    {
        StyleTokens::StyleRun style;
        QTextCharFormat format;
    };
    std::vector<Known> known;
    const auto formatOf = [&known](const StyleTokens::StyleRun& run) -> const QTextCharFormat& {
        for (const Known& k : known) {
            if (k.style.styled == run.styled
                && (!run.styled
                    || (k.style.flags == run.flags && k.style.size == run.size && k.style.font == run.font)))
                return k.format;
        }
        QTextCharFormat format;
        if (!run.styled) {
            format.setFontFamilies({kRestFont});
        } else {
            format.setFontFamilies({run.font});
            format.setFontPointSize(run.size);
            if (run.flags & StyleTokens::Bold)
                format.setFontWeight(QFont::Bold);
            if (run.flags & StyleTokens::Italic)
                format.setFontItalic(true);
            if (run.flags & StyleTokens::Underline)
                format.setFontUnderline(true);
        }
        known.push_back(Known{run, format});
        return known.back().format;
    };
    text.resize(0);
    // The places of the spells' own "¿", which stay as they are; few texts
    // have any.
    QList<qsizetype> spellMarks;
    qsizetype nextMark = 0;
    WithoutUndo(document, [&] {
        // Emptied at once, as setPlainText does, rather than piece by piece
        // as removing the selected text would.
        document.clear();
        QTextCursor cursor(&document);
        // One edit: the document lays itself out once, at the end.
        cursor.beginEditBlock();
        cursor.setBlockCharFormat(QTextCharFormat());
        // Each piece has its protected colons turned back in one buffer,
        // kept from piece to piece, rather than in a copy of the whole text.
        QString piece;
        Breaks breaks;
        // Each run goes into the document as soon as the pass has found it.
        StyleTokens::ParseStyledStuff2(laidOut, text, spellMarks, [&](const StyleTokens::StyleRun& run) {
            piece.resize(0);
            piece.append(QStringView(text).sliced(run.start, run.length));
            StyleTokens::RestoreColons(piece, 0);
            for (; nextMark < spellMarks.size() && spellMarks.at(nextMark) < run.start + run.length; ++nextMark)
                piece[spellMarks.at(nextMark) - run.start] = QChar(LayoutTemplate::kProtectedColon);
            breaks.Apply(piece);
            cursor.insertText(piece, formatOf(run));
        });
        cursor.endEditBlock();
    });
}

void WriteInBatch(QTextDocument& document, const std::function<void()>& write)
{
    const QSizeF pageSize = document.pageSize();
    // A document whose page is of no size is not laid out.
    document.setPageSize(QSizeF(0, 0));
    WithoutUndo(document, write);
    document.setPageSize(pageSize);
}

} // namespace LayoutDocument
