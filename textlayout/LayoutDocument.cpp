#include "textlayout/LayoutDocument.h"

#include <QTextCursor>
#include <QTextDocument>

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

void SetPlainText(QTextDocument& document, const QString& text)
{
    WithoutUndo(document, [&] { document.setPlainText(text); });
}

void Append(QTextDocument& document, const QString& text)
{
    if (text.isEmpty())
        return;
    WithoutUndo(document, [&] {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text, QTextCharFormat());
    });
}

void SetStyledText(QTextDocument& document, const StyleTokens::Styled& styled)
{
    const QString text = StyleTokens::RestoreColons(styled.text);
    // A text has few styles and many runs: each style's format is made once,
    // and the document finds a format it already holds at once.
    struct Known
    {
        const StyleTokens::StyleRun* run;
        QTextCharFormat format;
    };
    std::vector<Known> known;
    const auto formatOf = [&known](const StyleTokens::StyleRun& run) -> const QTextCharFormat& {
        for (const Known& k : known) {
            if (k.run->flags == run.flags && k.run->size == run.size && k.run->font == run.font)
                return k.format;
        }
        QTextCharFormat format;
        format.setFontFamilies({run.font});
        format.setFontPointSize(run.size);
        if (run.flags & StyleTokens::Bold)
            format.setFontWeight(QFont::Bold);
        if (run.flags & StyleTokens::Italic)
            format.setFontItalic(true);
        if (run.flags & StyleTokens::Underline)
            format.setFontUnderline(true);
        known.push_back(Known{&run, format});
        return known.back().format;
    };
    WithoutUndo(document, [&] {
        QTextCursor cursor(&document);
        // One edit: the document lays itself out once, at the end.
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setBlockCharFormat(QTextCharFormat());
        for (const StyleTokens::StyleRun& run : styled.runs)
            cursor.insertText(text.mid(run.start, run.length), formatOf(run));
        if (styled.styledLength < text.size()) {
            QTextCharFormat rest;
            rest.setFontFamilies({kRestFont});
            cursor.insertText(text.mid(styled.styledLength), rest);
        }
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
