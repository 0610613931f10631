#pragma once

#include "filters/SLFilter.h"

#include "platform/CaseDict.h"

#include <QString>
#include <QStringList>

// Passes the spell records of the ticked schools, narrowed by sub-school for
// four of them: a conjuration or illusion spell must have one of the ticked
// sub-schools; a transmutation spell must be of the sub-school polymorph
// when polyFlag is set (any transmutation spell passes otherwise), and a
// divination spell of the sub-school scrying when scryFlag is set. School and
// sub-school names are compared without regard to case.
class SLSchoolFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Keys 0 to 8: the school check boxes, whose captions are the school
    // names; "cnj" and "ill" the ticked sub-schools; "poly" and "scry"
    // present for "Polymorph" and "Scrying". Adds to cnjSet and illusionSet
    // without emptying them (Zero does that).
    void SyncFilter(const FieldSettings& settings) override;

    // Appends caption to schools unless schools holds it already (ignoring
    // case), so that one untick always takes it out again.
    void AddSchool(const QString& caption);
    // Removes the first entry of schools equal to caption, ignoring case; a
    // caption that schools does not hold removes nothing.
    void RemoveSchool(const QString& caption);

    // The accepted school names ("Conjuration").
    QStringList schools;
    // The accepted conjuration sub-schools as keys; the values are true.
    CaseDict<bool> cnjSet;
    bool scryFlag = false;
    bool polyFlag = false;
    // The accepted illusion sub-schools as keys; the values are true.
    CaseDict<bool> illusionSet;

private:
    // The entries of schools as the test uses them: the bits of the school
    // names that records keep, and the entries that are none of them.
    struct Accepted
    {
        quint32 kinds = 0;
        QStringList others;
    };
    // schools made ready, made again once schools has changed.
    const Accepted& AcceptedSchools() const;

    // The schools that m_accepted was made from. Asked only on the thread
    // that owns the filter, like the rest of it.
    mutable QStringList m_preparedFor;
    mutable Accepted m_accepted;
};
