#pragma once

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

    FoldedText(const FoldedText&) = delete;
    FoldedText& operator=(const FoldedText&) = delete;

    bool isEmpty() const { return m_text.isEmpty(); }
    // Whether word occurs anywhere in the text, ignoring case. An empty
    // word occurs in every text.
    bool contains(QStringView word) const;
    bool contains(const Word& word) const;

    // The bit of a lower-case letter "a" to "z" in a set of letters (bit 0
    // for "a"); 0 for any other character.
    static constexpr quint32 LetterBit(char c) { return c >= 'a' && c <= 'z' ? 1u << (c - 'a') : 0; }

private:
    // Whether the lower-case ASCII word of size characters, with letters,
    // occurs in the folded text.
    bool containsFolded(const char* word, qsizetype size, quint32 letters) const;

    QStringView m_text;
    // The text in lower case, when it is all ASCII, and the set of its
    // letters: a word with a letter the text lacks is not in it.
    QVarLengthArray<char, 128> m_folded;
    quint32 m_letters = 0;
    bool m_ascii = true;
};
