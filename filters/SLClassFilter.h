#pragma once

#include "filters/SLFilter.h"

#include <QString>

// Passes the spell records of one character class, at any level or at one
// level. The main list builds one for each rebuild.
class SLClassFilter : public SLFilter
{
public:
    bool PassesFilter(const std::shared_ptr<ClassSpell>& spell) const override;
    void Zero() override;

    // The class short form ("Wiz"); empty passes every spell record.
    QString className;
    // -1 for any level of the class, else the exact level required.
    int level = -1;
};
