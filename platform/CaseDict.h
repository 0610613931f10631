#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A dictionary whose String keys compare without regard to case (Unicode
// simple case folding, as QString's case-insensitive comparison does). It enumerates its entries in insertion order, so "the dictionary's
// own order" is the same on every run. Assigning to a key that is already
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

    bool contains(const QString& key) const { return m_index.contains(fold(key)); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    // The value filed under key, or nullptr.
    const T* find(const QString& key) const
    {
        const auto it = m_index.constFind(fold(key));
        return it == m_index.cend() ? nullptr : &m_entries[size_t(*it)].value;
    }
    T* find(const QString& key)
    {
        const auto it = m_index.constFind(fold(key));
        return it == m_index.cend() ? nullptr : &m_entries[size_t(*it)].value;
    }

    T value(const QString& key, const T& fallback = T()) const
    {
        const T* v = find(key);
        return v ? *v : fallback;
    }

    void insert(const QString& key, T value)
    {
        QString folded = fold(key);
        const auto it = m_index.constFind(folded);
        if (it != m_index.cend()) {
            Entry& e = m_entries[size_t(*it)];
            e.key = key;
            e.value = std::move(value);
            return;
        }
        m_index.insert(std::move(folded), qsizetype(m_entries.size()));
        m_entries.push_back(Entry{key, std::move(value)});
    }

    // Removes the entry filed under key; returns whether there was one.
    bool remove(const QString& key)
    {
        const auto it = m_index.constFind(fold(key));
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

private:
    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_index; // folded key -> position in m_entries
};
