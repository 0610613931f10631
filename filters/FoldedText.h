#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// A text prepared for many searches that ignore letter case, with the
// results of QString::contains(word, Qt::CaseInsensitive). A text of ASCII
// characters only, the usual case, is folded to lower case once, so that each
// search for an ASCII word is a plain byte search; any other text, or a word
// outside ASCII, is searched as QString does (letters outside ASCII can fold
// to ASCII ones: the long s to "s", the Kelvin sign to "k").
//
// The text is viewed, not copied: it must outlive the FoldedText.
class FoldedText
{
public:
    // A word of lower-case ASCII known when the program is built, folded
    // once: a filter's keyword. The default word is empty.
    class Word
    {
    public:
        constexpr Word() = default;
        consteval Word(const char* lowerAscii)
            : m_text(lowerAscii)
        {
            while (lowerAscii[m_size] != '\0') {
                const char c = lowerAscii[m_size++];
                if ((c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80)
                    notLowerAscii();
                m_letters |= LetterBit(c);
            }
        }

        // A word folded while the program runs, from lower-case ASCII that
        // outlives the word.
        explicit Word(QByteArrayView lowerAscii)
            : m_text(lowerAscii.data())
            , m_size(lowerAscii.size())
        {
            for (const char c : lowerAscii)
                m_letters |= LetterBit(c);
        }

        constexpr bool isEmpty() const { return m_size == 0; }

    private:
        friend class FoldedText;
        // Called only for a word that breaks the rule, so that such a word
        // does not compile.
        static void notLowerAscii();

        const char* m_text = "";
        qsizetype m_size = 0;
        quint32 m_letters = 0;
    };

    explicit FoldedText(QStringView text);
    // The text that UTF-8 bytes decode to (TextFileReader::lineText), such
    // as a spell record's ClassSpell::StatText; decoded only when it is not
    // all ASCII.
    explicit FoldedText(QByteArrayView utf8);

    FoldedText(const FoldedText&) = delete;
    FoldedText& operator=(const FoldedText&) = delete;

    bool isEmpty() const { return m_size == 0; }
    // Whether word occurs anywhere in the text, ignoring case. An empty
    // word occurs in every text.
    bool contains(QStringView word) const;
    bool contains(const Word& word) const
    {
        if (!m_ascii)
            return containsAsQString(word);
        return containsFolded(word.m_text, word.m_size, word.m_letters);
    }

    // The bit of a lower-case letter "a" to "z" in a set of letters (bit 0
    // for "a"); 0 for any other character.
    static constexpr quint32 LetterBit(char c) { return c >= 'a' && c <= 'z' ? 1u << (c - 'a') : 0; }

private:
    // Folds the ASCII characters of text; false at the first character
    // outside ASCII.
    template <typename Chars>
    bool fold(const Chars& text);
    // Whether the lower-case ASCII word of size characters, with letters,
    // occurs in the folded text.
    bool containsFolded(const char* word, qsizetype size, quint32 letters) const
    {
        if (letters & ~m_letters)
            return false;
        // The texts are short: a plain loop beats calls into the C library.
        const char* text = m_folded.constData();
        const qsizetype last = m_folded.size() - size;
        for (qsizetype at = 0; at <= last; ++at) {
            qsizetype i = 0;
            while (i < size && text[at + i] == word[i])
                ++i;
            if (i == size)
                return true;
        }
        return false;
    }
    // QString's own search, for a text or a word outside ASCII.
    bool containsAsQString(QStringView word) const;
    bool containsAsQString(const Word& word) const;

    QStringView m_text;  // the text, when it is given as a String
    QByteArrayView m_utf8; // the text, when it is given as UTF-8
    QString m_decoded;   // m_utf8 decoded, when it is not all ASCII
    qsizetype m_size = 0;
    // The text in lower case, when it is all ASCII, and the set of its
    // letters: a word with a letter the text lacks is not in it.
    QVarLengthArray<char, 128> m_folded;
    quint32 m_letters = 0;
    bool m_ascii = true;
};
