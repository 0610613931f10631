/*
 * Parses a flat ODF text document with QXmlStreamReader into one list of characters, each carrying
 * its resolved CharStyle. A single pass fills hashes of font faces, style parents and text
 * properties while it also collects paragraph text. A style therefore counts only if it is defined
 * before the text that uses it, as the styles section is in a .fodt. addChar resolves each
 * character through lookUp, which tries the spans innermost first, then the paragraph style, each
 * with its parent chain, and last the paragraph default style.
 */
#pragma once

// Reads the text and the character styles of a flat ODF text document
// (.fodt), as LibreOffice writes it: each paragraph's characters with the
// font, size, bold, italic and underline that its styles give them, the
// span's style first, then the paragraph's, then the document's defaults.

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

namespace flatodf {

struct CharStyle
{
    // The family name after font-face lookup; empty when no style names a font.
    QString font;
    // Point size with "pt" stripped; 0 when no style sets one.
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Compared as a whole by the defaulted operator==.
    bool operator==(const CharStyle&) const = default;
};

struct Char
{
    QChar c;
    CharStyle style;
};

class Document
{
public:
    // Reads path; false with a reason in error when it cannot.
    bool read(const QString& path, QString* error)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return false;
        }
        QXmlStreamReader xml(&file);
        // The style whose properties are being read; empty outside a style, which makes
        // text-properties be ignored.
        QString styleName;
        bool inParagraph = false;
        // Style names of the open text:span elements, outermost first.
        QStringList spanStack;
        QString paragraphStyle;
        while (!xml.atEnd()) {
            xml.readNext();
            const QString name = xml.qualifiedName().toString();
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.isStartElement()) {
                if (name == "style:font-face") {
                    QString family = a.value("svg:font-family").toString();
                    // Quoted families such as 'Liberation Serif' lose their quotes; the size check
                    // keeps a lone quote character from being cut.
                    if (family.size() >= 2 && family.startsWith(u'\'') && family.endsWith(u'\''))
                        family = family.mid(1, family.size() - 2);
                    m_fontFaces.insert(a.value("style:name").toString(), family);
                } else if (name == "style:style") {
                    styleName = a.value("style:name").toString();
                    // An empty parent name ends the chain that lookUp follows.
                    m_parents.insert(styleName, a.value("style:parent-style-name").toString());
                } else if (name == "style:default-style") {
                    // Only the paragraph default style is kept, under the key "#default"; any
                    // other family clears styleName, so its properties are skipped.
                    styleName = a.value("style:family") == QLatin1String("paragraph") ? QStringLiteral("#default")
                                                                                     : QString();
                } else if (name == "style:text-properties" && !styleName.isEmpty()) {
                    // operator[] creates the entry on first use, so several text-properties
                    // elements of one style merge, and later values win.
                    Props& p = m_props[styleName];
                    for (const char* key : {"style:font-name", "fo:font-family", "fo:font-size", "fo:font-weight",
                                            "fo:font-style", "style:text-underline-style"}) {
                        if (a.hasAttribute(QLatin1String(key)))
                            p.insert(QLatin1String(key), a.value(QLatin1String(key)).toString());
                    }
                } else if (name == "text:p" || name == "text:h") {
                    // Each paragraph after the first is preceded by '\r' in the style of the last
                    // character added; m_paragraphs makes this hold even when the first paragraph
                    // was empty.
                    if (!m_chars.isEmpty() || m_paragraphs > 0)
                        m_chars.append(Char{u'\r', m_lastStyle});
                    ++m_paragraphs;
                    inParagraph = true;
                    paragraphStyle = a.value("text:style-name").toString();
                    spanStack.clear();
                } else if (inParagraph && name == "text:span") {
                    spanStack.append(a.value("text:style-name").toString());
                } else if (inParagraph && name == "text:s") {
                    // text:s stands for text:c spaces, or one space without the attribute; a count
                    // that is not a number gives 0 and adds none.
                    const int count = a.hasAttribute("text:c") ? a.value("text:c").toInt() : 1;
                    for (int i = 0; i < count; ++i)
                        addChar(u' ', spanStack, paragraphStyle);
                } else if (inParagraph && name == "text:tab") {
                    addChar(u'\t', spanStack, paragraphStyle);
                } else if (inParagraph && name == "text:line-break") {
                    // A line break becomes '\r' like a paragraph break, but in the current span's
                    // style rather than the previous character's.
                    addChar(u'\r', spanStack, paragraphStyle);
                }
            } else if (xml.isEndElement()) {
                if (name == "style:style" || name == "style:default-style")
                    styleName.clear();
                else if (name == "text:p" || name == "text:h")
                    inParagraph = false;
                else if (inParagraph && name == "text:span" && !spanStack.isEmpty())
                    spanStack.removeLast();
            } else if (xml.isCharacters() && inParagraph) {
                // Character data outside paragraphs, such as whitespace between style elements, is
                // dropped.
                for (const QChar c : xml.text())
                    addChar(c, spanStack, paragraphStyle);
            }
        }
        // Characters read before an XML error stay in m_chars.
        if (xml.hasError()) {
            *error = xml.errorString();
            return false;
        }
        return true;
    }

    const QList<Char>& chars() const { return m_chars; }

private:
    using Props = QHash<QString, QString>;

    // The property as the span styles (innermost first), the paragraph style
    // and the defaults give it, each style before its parents.
    std::optional<QString> lookUp(const QString& key, const QStringList& spans, const QString& paragraph) const
    {
        QStringList chain;
        // Reversed so the innermost span is tried first.
        for (qsizetype i = spans.size() - 1; i >= 0; --i)
            chain.append(spans.at(i));
        chain.append(paragraph);
        for (const QString& first : chain) {
            for (QString style = first; !style.isEmpty(); style = m_parents.value(style)) {
                const auto props = m_props.constFind(style);
                if (props != m_props.constEnd() && props->contains(key))
                    return props->value(key);
            }
        }
        // The defaults are consulted only after every chain has failed.
        const auto defaults = m_props.constFind(QStringLiteral("#default"));
        if (defaults != m_props.constEnd() && defaults->contains(key))
            return defaults->value(key);
        return std::nullopt;
    }

    void addChar(QChar c, const QStringList& spans, const QString& paragraph)
    {
        CharStyle s;
        // A font-name anywhere in the chain is preferred over fo:font-family, even one set on a
        // nearer style; a face name without a font-face entry serves as the family itself.
        if (const auto face = lookUp(QStringLiteral("style:font-name"), spans, paragraph))
            s.font = m_fontFaces.value(*face, *face);
        else if (const auto family = lookUp(QStringLiteral("fo:font-family"), spans, paragraph))
            s.font = *family;
        if (const auto size = lookUp(QStringLiteral("fo:font-size"), spans, paragraph))
            s.size = QString(*size).remove(QStringLiteral("pt")).toDouble();
        // Only the exact value "bold" counts, so a numeric weight such as "700" does not.
        s.bold = lookUp(QStringLiteral("fo:font-weight"), spans, paragraph).value_or(QString()) == "bold";
        s.italic = lookUp(QStringLiteral("fo:font-style"), spans, paragraph).value_or(QString()) == "italic";
        const QString underline
            = lookUp(QStringLiteral("style:text-underline-style"), spans, paragraph).value_or(QStringLiteral("none"));
        // A missing underline style defaults to "none", so any other value, for example "solid",
        // turns underline on.
        s.underline = underline != "none";
        m_chars.append(Char{c, s});
        // Kept so that the next paragraph's '\r' takes this style.
        m_lastStyle = s;
    }

    QHash<QString, QString> m_fontFaces;
    QHash<QString, QString> m_parents;
    QHash<QString, Props> m_props;
    QList<Char> m_chars;
    CharStyle m_lastStyle;
    int m_paragraphs = 0;
};

} // namespace flatodf
