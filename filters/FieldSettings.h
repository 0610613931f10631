#pragma once

#include "platform/CaseDict.h"

#include <QList>
#include <QString>
#include <QStringList>

// The options of one field of the filter window, as the window hands them to
// that field's filter when the field is switched on: a snapshot of the
// field's check boxes, taken when the field is switched on, plus (for the
// school field) its sub-school choices.
//
// Integer keys 0 to CheckCount() - 1 hold the check boxes in index order,
// each with its checked state and caption. String keys, compared without
// regard to case, hold either a list of strings ("cnj", "ill") or a mark
// that is only present or absent ("scry", "poly").
class FieldSettings
{
public:
    // One check box of the field.
    struct Check
    {
        bool Value = false;
        QString Caption;
    };

    // The school field's string keys.
    static inline const QString ConjurationKey = QStringLiteral("cnj");
    static inline const QString IllusionKey = QStringLiteral("ill");
    static inline const QString ScryingKey = QStringLiteral("scry");
    static inline const QString PolymorphKey = QStringLiteral("poly");

    // Files a check box under the next integer key (CheckCount() before the
    // call).
    void AppendCheck(bool value, const QString& caption = QString());

    // The number of integer keys.
    int CheckCount() const;

    // The checked boxes as a bit set: bit i set when the box under key i is
    // checked, for the keys below width (at most 32); keys from width on are
    // not read.
    quint32 CheckedBits(int width) const;

    // The check box under key; an unchecked box without a caption for a key
    // that is not filed.
    Check CheckAt(int key) const;
    bool Value(int key) const { return CheckAt(key).Value; }
    QString Caption(int key) const { return CheckAt(key).Caption; }

    // Files a copy of list under key, replacing whatever the key held.
    void SetList(const QString& key, const QStringList& list);
    // The list filed under key, or nullptr when the key holds none.
    const QStringList* List(const QString& key) const;

    // Files a mark under key, replacing whatever the key held.
    void SetMark(const QString& key);

    // Whether key holds a list or a mark.
    bool Contains(const QString& key) const;

    // Every entry: the integer keys and the string keys.
    int Count() const;

private:
    QList<Check> m_checks;
    CaseDict<QStringList> m_lists;
    CaseDict<bool> m_marks;
};
