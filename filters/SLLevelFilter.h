#pragma once

#include "filters/SLFilter.h"

#include <QString>

// Passes the spell records whose level for one class is one of the ticked
// levels: bit i of levelFlag accepts level i. A spell without a level for
// the class fails, and so does one whose level has no bit (above 15).
class SLLevelFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;
    // Sets bit i for each checked box under the integer keys (at most 16).
    void SyncFilter(const FieldSettings& settings) override;

    quint16 levelFlag = 0;
    // The class short form whose level is tested; the filter window sets it
    // to the class chosen in the main list. Zero and SyncFilter keep it.
    QString className;

private:
    // className's number among the records' classes, worked out again when
    // className or the numbering changes, so that a spell is asked without
    // a comparison of class names.
    int ClassNumber() const;
    mutable QString m_numberedClass;
    mutable int m_classNumber = -1;
    mutable quint32 m_numbersEpoch = 0; // 0: not worked out yet
};
