#include "filters/FoldedText.h"

#include "filters/CaseBlind.h"

#include <QLatin1StringView>

namespace {

// Words longer than this are rare enough to be searched as QString does.
constexpr qsizetype kLongestFoldedWord = 64;

} // namespace

FoldedText::FoldedText(QStringView text)
    : m_text(text)
{
    m_folded.resize(text.size());
    char* out = m_folded.data();
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            m_ascii = false;
            return;
        }
        const char lower = char(CaseBlind::LowerAscii(c.unicode()));
        m_letters |= LetterBit(lower);
        *out++ = lower;
    }
}

bool FoldedText::contains(QStringView word) const
{
    const qsizetype n = word.size();
    if (!m_ascii || n > kLongestFoldedWord)
        return m_text.contains(word, Qt::CaseInsensitive);
    char folded[kLongestFoldedWord];
    quint32 letters = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = word[i].unicode();
        if (c >= 0x80)
            return m_text.contains(word, Qt::CaseInsensitive);
        folded[i] = char(CaseBlind::LowerAscii(c));
        letters |= LetterBit(folded[i]);
    }
    return containsFolded(folded, n, letters);
}

bool FoldedText::contains(const Word& word) const
{
    if (!m_ascii)
        return m_text.contains(QLatin1StringView(word.m_text, word.m_size), Qt::CaseInsensitive);
    return containsFolded(word.m_text, word.m_size, word.m_letters);
}

bool FoldedText::containsFolded(const char* word, qsizetype size, quint32 letters) const
{
    if (size == 0)
        return true;
    if (letters & ~m_letters)
        return false;
    // The texts are short: a plain loop beats calls into the C library.
    const char* text = m_folded.constData();
    const qsizetype last = m_folded.size() - size;
    for (qsizetype at = 0; at <= last; ++at) {
        if (text[at] != word[0])
            continue;
        qsizetype i = 1;
        while (i < size && text[at + i] == word[i])
            ++i;
        if (i == size)
            return true;
    }
    return false;
}
