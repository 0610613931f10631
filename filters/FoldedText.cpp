#include "filters/FoldedText.h"

#include "filters/CaseBlind.h"
#include "platform/TextFileReader.h"

#include <QLatin1StringView>

namespace {

// Words longer than this are rare enough to be searched as QString does.
constexpr qsizetype kLongestFoldedWord = 64;

char16_t codeOf(QChar c)
{
    return c.unicode();
}
char16_t codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

} // namespace

FoldedText::FoldedText(QStringView text)
    : m_text(text)
    , m_size(text.size())
{
    m_ascii = fold(text);
}

FoldedText::FoldedText(QByteArrayView utf8)
    : m_utf8(utf8)
    , m_size(utf8.size())
{
    m_ascii = fold(utf8);
    if (!m_ascii) {
        m_decoded = TextFileReader::lineText(utf8);
        m_text = m_decoded;
    }
}

template <typename Chars>
bool FoldedText::fold(const Chars& text)
{
    m_folded.resize(text.size());
    char* out = m_folded.data();
    quint32 letters = 0; // kept apart from the member, which the writes through out could alias
    for (const auto c : text) {
        const char16_t code = codeOf(c);
        if (code >= 0x80)
            return false;
        const char lower = char(CaseBlind::LowerAscii(code));
        letters |= LetterBit(lower);
        *out++ = lower;
    }
    m_letters = letters;
    return true;
}

bool FoldedText::contains(QStringView word) const
{
    const qsizetype n = word.size();
    if (!m_ascii || n > kLongestFoldedWord)
        return containsAsQString(word);
    char folded[kLongestFoldedWord];
    quint32 letters = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = word[i].unicode();
        if (c >= 0x80)
            return containsAsQString(word);
        folded[i] = char(CaseBlind::LowerAscii(c));
        letters |= LetterBit(folded[i]);
    }
    return containsFolded(folded, n, letters);
}

bool FoldedText::containsAsQString(const Word& word) const
{
    return containsAsQString(QString(QLatin1StringView(word.m_text, word.m_size)));
}

bool FoldedText::containsAsQString(QStringView word) const
{
    // An ASCII text given as UTF-8 is decoded only for the rare word that
    // needs it.
    if (m_text.isNull() && !m_utf8.isEmpty())
        return QString::fromLatin1(m_utf8).contains(word, Qt::CaseInsensitive);
    return m_text.contains(word, Qt::CaseInsensitive);
}
