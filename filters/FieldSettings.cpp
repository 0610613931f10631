/*
 * Keeps the check boxes in a list indexed by integer key, and string keys in two CaseDict maps,
 * one for lists and one for marks. Filing either kind removes the key from the other, so a string
 * key holds at most one kind.
 */
#include "filters/FieldSettings.h"

#include <algorithm>

void FieldSettings::AppendCheck(bool value, const QString& caption)
{
    m_checks.append(Check{value, caption});
}

int FieldSettings::CheckCount() const
{
    return int(m_checks.size());
}

quint32 FieldSettings::CheckedBits(int width) const
{
    // Capped at 32 so the shift stays within quint32: 40 boxes with width 40 read only keys 0 to
    // 31.
    const int count = std::min({CheckCount(), width, 32});
    quint32 bits = 0;
    for (int key = 0; key < count; ++key) {
        if (m_checks.at(key).Value)
            bits |= 1u << key;
    }
    return bits;
}

FieldSettings::Check FieldSettings::CheckAt(int key) const
{
    if (key < 0 || key >= m_checks.size())
        return Check();
    return m_checks.at(key);
}

void FieldSettings::SetList(const QString& key, const QStringList& list)
{
    m_marks.remove(key);
    m_lists.insert(key, list);
}

const QStringList* FieldSettings::List(const QString& key) const
{
    return m_lists.find(key);
}

void FieldSettings::SetMark(const QString& key)
{
    m_lists.remove(key);
    m_marks.insert(key, true);
}

bool FieldSettings::Contains(const QString& key) const
{
    return m_lists.contains(key) || m_marks.contains(key);
}

int FieldSettings::Count() const
{
    return CheckCount() + int(m_lists.size() + m_marks.size());
}
