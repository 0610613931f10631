#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A dictionary whose String keys compare without regard to case (Unicode
// simple case folding, as QString's case-insensitive comparison does). Keys
// are hashed and compared as folded without making folded copies. It
// enumerates its entries in insertion order, so "the dictionary's own order"
// is the same on every run. Assigning to a key that is already
// present keeps the entry's position and takes both the new value and the new
// spelling of the key.
template <typename T>
class CaseDict
{
public:
    struct Entry
    {
        QString key;
        T value;
    };
    using const_iterator = typename std::vector<Entry>::const_iterator;

    bool contains(const QString& key) const { return m_index.contains(Key{key}); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    // The value filed under key, or nullptr.
    const T* find(const QString& key) const
    {
        const auto it = m_index.constFind(Key{key});
        return it == m_index.cend() ? nullptr : &m_entries[size_t(*it)].value;
    }
    T* find(const QString& key)
    {
        const auto it = m_index.constFind(Key{key});
        return it == m_index.cend() ? nullptr : &m_entries[size_t(*it)].value;
    }

    T value(const QString& key, const T& fallback = T()) const
    {
        const T* v = find(key);
        return v ? *v : fallback;
    }

    void insert(const QString& key, T value)
    {
        const auto it = m_index.constFind(Key{key});
        if (it != m_index.cend()) {
            Entry& e = m_entries[size_t(*it)];
            e.key = key;
            e.value = std::move(value);
            return;
        }
        m_index.insert(Key{key}, qsizetype(m_entries.size()));
        m_entries.push_back(Entry{key, std::move(value)});
    }

    // Removes the entry filed under key; returns whether there was one.
    bool remove(const QString& key)
    {
        const auto it = m_index.constFind(Key{key});
        if (it == m_index.cend())
            return false;
        const qsizetype pos = *it;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + pos);
        for (auto& idx : m_index) {
            if (idx > pos)
                --idx;
        }
        return true;
    }

    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    void reserve(qsizetype n)
    {
        m_entries.reserve(size_t(n));
        m_index.reserve(n);
    }

    // The keys, spelled as last assigned, in the dictionary's order.
    QStringList keys() const
    {
        QStringList out;
        out.reserve(size());
        for (const Entry& e : m_entries)
            out.append(e.key);
        return out;
    }

    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }

    static QString fold(const QString& key) { return key.toCaseFolded(); }

    // Whether a and b are the same key: equal once case-folded. Neither is
    // copied.
    static bool sameKey(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false; // folding keeps a character's length
        if (a == b)
            return true;
        qsizetype i = 0;
        qsizetype j = 0;
        while (i < a.size() && j < b.size()) {
            if (foldedAt(a, i) != foldedAt(b, j))
                return false;
        }
        return i == a.size() && j == b.size();
    }

    // A hash of key's case-folded form, made without folding a copy.
    static size_t foldedHash(QStringView key, size_t seed)
    {
        quint64 h = quint64(seed) ^ 0xcbf29ce484222325ull;
        qsizetype i = 0;
        while (i < key.size()) {
            h ^= foldedAt(key, i);
            h *= 0x100000001b3ull;
        }
        // Mix the high bits into the low ones, which pick the bucket.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return size_t(h);
    }

private:
    // The case-folded code point at i, which moves on past it.
    static char32_t foldedAt(QStringView s, qsizetype& i)
    {
        const char16_t c = s[i++].unicode();
        if (c < 0x80)
            return c >= u'A' && c <= u'Z' ? char32_t(c + (u'a' - u'A')) : char32_t(c);
        if (QChar::isHighSurrogate(c) && i < s.size() && QChar::isLowSurrogate(s[i].unicode()))
            return QChar::toCaseFolded(QChar::surrogateToUcs4(c, s[i++].unicode()));
        return QChar::toCaseFolded(char32_t(c));
    }

    // A key of the index: the key as spelled, hashed and compared as folded.
    struct Key
    {
        QString text;
        friend bool operator==(const Key& a, const Key& b) { return sameKey(a.text, b.text); }
        friend size_t qHash(const Key& k, size_t seed) { return foldedHash(k.text, seed); }
    };

    std::vector<Entry> m_entries;
    QHash<Key, qsizetype> m_index; // key -> position in m_entries
};
